#pragma once
// The hand chart of the left hand, palm side.

#include "ChartForm.h"
#include "ui_Unit4.h"

class TForm4 : public TChartForm, public Ui::TForm4 {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
};

extern TForm4* Form4;
