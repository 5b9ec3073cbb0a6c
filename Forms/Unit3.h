#pragma once
// The hand chart of the right hand, back of the fingers.

#include "Forms/ChartForm.h"
#include "Forms/ui_Unit3.h"

class TForm3 : public TChartWindow<Ui::TForm3> {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
};

extern TForm3* Form3;
