#pragma once
// The hand chart of the right hand, palm side.

#include "ChartForm.h"
#include "ui_Unit5.h"

class TForm5 : public TChartForm, public Ui::TForm5 {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);
};

extern TForm5* Form5;
