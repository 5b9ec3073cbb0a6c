#pragma once
// What the four hand charts share: the main window fills the hidden fields and labels and shows
// the chart; the chart draws a pointer to the point and blinks a dot on it until BACK.

#include <QDialog>
#include <QTimer>

#include <optional>
#include <vector>

#include "Cycles/Types.h"
#include "Platform/Colours.h"
#include "Views/Moment.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace Platform {
class PictureBox;
}

class ChartMarks;

class TChartForm : public QDialog {
    Q_OBJECT

public:
    ~TChartForm() override;

    // The main window's hand-over: the point's position, labels and pointer side into the hidden
    // fields and labels, then the chart shown modally until it closes.
    void ShowPoint(const Views::PointShown& shown);

    void FormActivate();
    void Timer1Timer();
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Button1Click();  // BACK

    QTimer* const Timer1;

    // Where the marks are drawn, in window coordinates, and the pointer's side at the last tick.
    QPoint PointInWindow() const;
    bool PointerFromRight() const { return pointerFromRight_; }

protected:
    struct Controls {
        Platform::PictureBox* Image1;
        QPushButton* Button1;
        QLabel* StaticText1;
        QLabel* StaticText2;
        QLabel* StaticText3;
        QLineEdit* Edit1;
        QLineEdit* Edit2;
        QLineEdit* Edit3;
    };
    // `chartSide` is the hand's, 'L' or 'R', whose name the chart's first label says.
    TChartForm(QWidget* parent, Platform::TColor designColour, char chartSide, QString picturePath);
    // Called once the window's form is built.
    void Bind(const Controls& controls);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The designed texts in the language spoken now.
    virtual void RetranslateForm() = 0;

private:
    friend class ChartMarks;

    Controls controls_{};
    ChartMarks* marks_ = nullptr;
    const char chartSide_;
    // The hand's name in its label, fitted beside the point's.
    void ShowHand();
    // The point on show, its labels said again in the language spoken when that changes.
    std::optional<Views::PointShown> shown_;
    const QString picturePath_;
    QPoint pictureOrigin_;
    std::int32_t pointX_ = 0;
    std::int32_t pointY_ = 0;
    Platform::TColor blinkColour_ = 0;
    bool pointerFromRight_ = false;
    bool marksDrawn_ = false;
    // The captions' designed places (hand, point, meridian), BACK's and the window's width, which
    // FitCaptions starts from at each display.
    std::vector<QRect> designedCaptions_;
    QRect designedBack_;
    int designedWidth_ = 0;
    void FitCaptions();
};

// One hand chart over its generated form (Ui::TForm2 .. Ui::TForm5, alike but for their design
// colour): builds the form and hands its controls to the chart.
template <typename Form>
class TChartWindow : public TChartForm, public Form {
protected:
    TChartWindow(QWidget* parent, Platform::TColor designColour, char chartSide, QString picturePath)
        : TChartForm(parent, designColour, chartSide, std::move(picturePath)) {
        this->setupUi(this);
        Bind({this->Image1, this->Button1, this->StaticText1, this->StaticText2, this->StaticText3, this->Edit1,
              this->Edit2, this->Edit3});
    }
    void RetranslateForm() override { this->retranslateUi(this); }
};
