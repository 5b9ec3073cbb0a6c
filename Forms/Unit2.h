#pragma once
// The hand chart of the left hand, back of the fingers.

#include "Forms/ChartForm.h"
#include "Forms/ui_Unit2.h"

class TForm2 : public TChartWindow<Ui::TForm2> {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;
