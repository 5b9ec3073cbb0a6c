#include "Forms/ChartForm.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "Platform/Controls.h"
#include "Platform/Desktop.h"
#include "Platform/Handlers.h"
#include "Platform/IntegerConversion.h"
#include "Platform/PictureBox.h"
#include "Platform/Pictures.h"
#include "Wording/Points.h"

namespace {

constexpr Platform::TColor ChartColour = 12897243;
constexpr int PointerLength = 50;
// The least room between two captions, and between a caption and the window's edge.
constexpr int CaptionGap = 8;

// A chart window is heard as it is seen: the fields that keep its point's place and its blink are
// never shown, and are no parts of it for assistive technology either.
class ShownParts : public QAccessibleWidget {
public:
    explicit ShownParts(QWidget* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto parts = Parts();
        if (index < 0 || index >= static_cast<int>(parts.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(parts[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* part) const override {
        const auto parts = Parts();
        const auto found = std::find(parts.begin(), parts.end(), part ? part->object() : nullptr);
        return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
    }

private:
    std::vector<QObject*> Parts() const {
        std::vector<QObject*> parts;
        for (QObject* part : widget()->children())
            if (auto* shown = qobject_cast<QWidget*>(part); shown && !shown->isWindow() && !shown->isHidden()) parts.push_back(shown);
        return parts;
    }
};

QAccessibleInterface* ChartAccessibility(const QString&, QObject* object) {
    if (auto* chart = qobject_cast<TChartForm*>(object)) return new ShownParts(chart);
    return nullptr;
}

}  // namespace

// The marks live on a layer over the whole window, painted from the chart's state, so a repaint
// of the window or the picture never loses them or leaves them behind.
class ChartMarks : public QWidget {
public:
    explicit ChartMarks(TChartForm& chart) : QWidget(&chart), chart_(chart) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!chart_.marksDrawn_) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QPoint at = chart_.PointInWindow();
        painter.setPen(QPen(Platform::ToQColor(Platform::clYellow), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at + QPoint(chart_.pointerFromRight_ ? PointerLength : -PointerLength, 0), at);
        painter.setPen(QPen(Platform::ToQColor(chart_.blinkColour_), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at, at + QPoint(1, 1));
    }

private:
    TChartForm& chart_;
};

TChartForm::TChartForm(QWidget* parent, Platform::TColor designColour, char chartSide, QString picturePath)
    : QDialog(parent), Timer1(new QTimer(this)), chartSide_(chartSide), picturePath_(std::move(picturePath)) {
    static const bool accessible = (QAccessible::installFactory(&ChartAccessibility), true);
    (void)accessible;
    Timer1->setInterval(250);
    Platform::ConnectHandler(Timer1, &QTimer::timeout, this, &TChartForm::Timer1Timer);
    Platform::SetControlColour(*this, designColour);
}

TChartForm::~TChartForm() = default;

void TChartForm::Bind(const Controls& controls) {
    controls_ = controls;
    Platform::UseDesignFontHeights(*this);
    setFixedSize(size());
    pictureOrigin_ = controls_.Image1->pos();
    designedWidth_ = width();
    designedBack_ = controls_.Button1->geometry();
    for (QLabel* caption : {controls_.StaticText1, controls_.StaticText3, controls_.StaticText2})
        designedCaptions_.push_back(caption->geometry());
    marks_ = new ChartMarks(*this);
    marks_->setGeometry(rect());
    marks_->raise();
    Platform::ConnectHandler(controls_.Image1, &Platform::PictureBox::MouseDown, this, &TChartForm::Image1MouseDown);
    Platform::ConnectHandler(controls_.Button1, &QPushButton::clicked, this, &TChartForm::Button1Click);
}

void TChartForm::ShowPoint(const Views::PointShown& shown) {
    const Cycles::ActivePoint& point = shown.point;
    shown_ = shown;
    controls_.Edit1->setText(QString::number(point.x));
    controls_.Edit2->setText(QString::number(point.y));
    Platform::SetCaption(*controls_.StaticText3, Platform::ToQString(shown.Label()));
    Platform::SetCaption(*controls_.StaticText2, Platform::ToQString(shown.MeridianLabel()));
    // Set both ways, so that a point without the flag never inherits the last one's pointer.
    controls_.Edit3->setText(point.PointerFromRight ? "1" : "0");
    // What the picture shows, for a screen reader: the window and the picture both say it.
    const QString description = QString::fromStdString(shown.Description());
    setAccessibleName(description);
    controls_.Image1->setAccessibleName(description);
    exec();
}

// The window has a fixed size and the picture fills its designed 490 x 418 area, so a point's
// picture coordinates are its offset from the picture's corner; a click reports them the same way.
QPoint TChartForm::PointInWindow() const { return pictureOrigin_ + QPoint(pointX_, pointY_); }

void TChartForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each display is one activation.
    Platform::RunHandler([this] { FormActivate(); });
}

void TChartForm::hideEvent(QHideEvent* event) {
    // However the chart was closed (BACK, the close box, Escape), nothing draws into it now.
    Timer1->stop();
    QDialog::hideEvent(event);
}

void TChartForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && controls_.Button1) {
        // The hidden fields keep the point's place and pointer: the form's texts must not reset them.
        const QString kept[] = {controls_.Edit1->text(), controls_.Edit2->text(), controls_.Edit3->text()};
        RetranslateForm();
        controls_.Edit1->setText(kept[0]);
        controls_.Edit2->setText(kept[1]);
        controls_.Edit3->setText(kept[2]);
        if (shown_) {
            Platform::SetCaption(*controls_.StaticText3, Platform::ToQString(shown_->Label()));
            Platform::SetCaption(*controls_.StaticText2, Platform::ToQString(shown_->MeridianLabel()));
            const QString description = QString::fromStdString(shown_->Description());
            setAccessibleName(description);
            controls_.Image1->setAccessibleName(description);
        }
        ShowHand();
    }
    QDialog::changeEvent(event);
}

void TChartForm::ShowHand() {
    Platform::SetCaption(*controls_.StaticText1, QString::fromStdString(Wording::HandName(chartSide_)));
    // The captions and BACK take the room their texts need; a smaller font only for what still
    // would be cut.
    FitCaptions();
    Platform::FitTexts(*this);
}

void TChartForm::FormActivate() {
    Platform::CentreOnScreen(*this);
    Platform::SetControlColour(*this, ChartColour);
    if (controls_.Image1->Picture().isNull()) controls_.Image1->SetPicture(Platform::LoadBuiltInPicture(picturePath_));
    marksDrawn_ = false;
    marks_->update();
    pointX_ = Platform::StrToInt(controls_.Edit1->text().toStdU16String());
    pointY_ = Platform::StrToInt(controls_.Edit2->text().toStdU16String());
    ShowHand();
    Timer1->start();
}

void TChartForm::FitCaptions() {
    // The hand and the point share the row right of BACK, the meridian has the row under it. A
    // button or caption longer than its designed place (a language longer than English) grows,
    // what follows it in the row moving right; the meridian's starts under BACK where it needs that
    // room; the window widens for what still passes its edge. What fits keeps its designed place.
    QPushButton* const back = controls_.Button1;
    QLabel* const hand = controls_.StaticText1;
    QLabel* const label = controls_.StaticText3;
    QLabel* const meridian = controls_.StaticText2;
    const QRect handDesigned = designedCaptions_[0], labelDesigned = designedCaptions_[1], meridianDesigned = designedCaptions_[2];
    const auto grown = [](QLabel* caption, QRect designed) {
        // A caption that sizes itself has its text's width already.
        designed.setWidth(caption->property("autoSize").toBool() ? caption->width() : std::max(designed.width(), caption->sizeHint().width()));
        return designed;
    };
    QRect backAt = designedBack_;
    backAt.setWidth(Platform::WidthForText(*back, designedBack_.width()));
    backAt.setHeight(Platform::HeightForText(*back, designedBack_.height()));
    back->setGeometry(backAt);
    QRect handAt = grown(hand, handDesigned);
    handAt.moveLeft(std::max(handDesigned.left(), backAt.right() + 1 + CaptionGap));
    QRect labelAt = grown(label, labelDesigned);
    labelAt.moveLeft(std::max(labelDesigned.left(), handAt.right() + 1 + CaptionGap));
    QRect meridianAt = meridian->geometry();
    meridianAt.moveLeft(meridianDesigned.left());
    const int room = designedWidth_ - CaptionGap;
    if (meridianAt.right() >= room) meridianAt.moveLeft(std::max(controls_.Button1->x(), room - meridianAt.width()));
    hand->setGeometry(handAt);
    label->setGeometry(labelAt);
    meridian->setGeometry(meridianAt);
    const int needed = std::max({designedWidth_, labelAt.right() + 1 + CaptionGap, meridianAt.right() + 1 + CaptionGap});
    if (needed != width()) {
        setFixedWidth(needed);
        marks_->setGeometry(rect());
    }
}

void TChartForm::Timer1Timer() {
    pointerFromRight_ = Platform::StrToInt(controls_.Edit3->text().toStdU16String()) == 1;
    blinkColour_ = blinkColour_ == Platform::clRed ? Platform::clWhite : Platform::clRed;
    marksDrawn_ = true;
    marks_->update();
}

void TChartForm::Image1MouseDown(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton) return;
    controls_.Edit1->setText(QString::number(x));
    controls_.Edit2->setText(QString::number(y));
}

void TChartForm::Button1Click() {
    Timer1->stop();
    close();
}
