#pragma once
// The hand chart of the left hand, palm side.

#include "Forms/ChartForm.h"
#include "Forms/ui_Unit4.h"

class TForm4 : public TChartWindow<Ui::TForm4> {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
};

extern TForm4* Form4;
