#include "ChartForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "Desktop.h"
#include "Dialogs.h"
#include "IntegerConversion.h"
#include "PictureBox.h"
#include "Pictures.h"
#include "PointText.h"
#include "Tables.h"

namespace {

constexpr Platform::TColor ChartColour = 12897243;
constexpr int PointerLength = 50;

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
        const double scale = chart_.controls_.Image1->width() / double(Cycles::ChartWidth);
        const int pointer = static_cast<int>(std::lround(PointerLength * scale));
        painter.setPen(QPen(Platform::ToQColor(Platform::clYellow), 3 * scale, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at + QPoint(chart_.pointerFromRight_ ? pointer : -pointer, 0), at);
        painter.setPen(QPen(Platform::ToQColor(chart_.blinkColour_), 4 * scale, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at, at + QPoint(1, 1));
    }

private:
    TChartForm& chart_;
};

TChartForm::TChartForm(QWidget* parent, Platform::TColor designColour, QString handLabel, QString picturePath)
    : QDialog(parent), Timer1(new QTimer(this)), handLabel_(std::move(handLabel)), picturePath_(std::move(picturePath)) {
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, [this] { Platform::RunHandler([this] { Timer1Timer(); }); });
    Platform::SetControlColour(*this, designColour);
}

TChartForm::~TChartForm() = default;

void TChartForm::Bind(const Controls& controls) {
    controls_ = controls;
    Platform::UseDesignFontHeights(*this);
    setFixedSize(size());
    pictureOrigin_ = controls_.Image1->pos();
    marks_ = new ChartMarks(*this);
    marks_->setGeometry(rect());
    marks_->raise();
    connect(controls_.Image1, &Platform::PictureBox::MouseDown, this, [this](Qt::MouseButton button, int x, int y) {
        Platform::RunHandler([&] { Image1MouseDown(button, x, y); });
    });
    connect(controls_.Button1, &QPushButton::clicked, this, [this] { Platform::RunHandler([this] { Button1Click(); }); });
}

void TChartForm::ShowPoint(const Cycles::ActivePoint& point) {
    controls_.Edit1->setText(QString::number(point.x));
    controls_.Edit2->setText(QString::number(point.y));
    Platform::SetCaption(*controls_.StaticText3, Platform::ToQString(point.pointLabel.View()));
    Platform::SetCaption(*controls_.StaticText2, Platform::ToQString(point.meridianLabel.View()));
    // Set both ways, so that a point without the flag never inherits the last one's pointer.
    controls_.Edit3->setText(point.PointerFromRight ? "1" : "0");
    // What the picture shows, for a screen reader: the window and the picture both say it.
    const QString description = QString::fromStdString(Cycles::DescribeChart(point));
    setAccessibleName(description);
    controls_.Image1->setAccessibleName(description);
    exec();
}

QPoint TChartForm::PointInWindow() const {
    // The picture may be shown larger than designed: the point follows the picture.
    const QSize shown = controls_.Image1->size();
    return pictureOrigin_ + QPoint(static_cast<int>(std::lround(pointX_ * shown.width() / double(Cycles::ChartWidth))),
                                            static_cast<int>(std::lround(pointY_ * shown.height() / double(Cycles::ChartHeight))));
}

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

void TChartForm::FormActivate() {
    Platform::CentreOnScreen(*this);
    Platform::SetControlColour(*this, ChartColour);
    if (controls_.Image1->Picture().isNull()) controls_.Image1->SetPicture(Platform::LoadBuiltInPicture(picturePath_));
    marksDrawn_ = false;
    marks_->update();
    pointX_ = Platform::StrToInt(controls_.Edit1->text().toStdU16String());
    pointY_ = Platform::StrToInt(controls_.Edit2->text().toStdU16String());
    Platform::SetCaption(*controls_.StaticText1, handLabel_);
    Timer1->start();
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
