#pragma once
// The about window: what the method is, in a read-only text, and OK.

#include <QDialog>

#include "Forms/ui_Unit6.h"

class TForm6 : public QDialog, public Ui::TForm6 {
    Q_OBJECT

public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormActivate();
    void Button1Click();  // OK

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text wrapped at the box's edge where a line of it is wider than the box.
    void WrapLongLines();
};

extern TForm6* Form6;
