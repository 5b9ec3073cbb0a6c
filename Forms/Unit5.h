#pragma once
// The hand chart of the right hand, palm side.

#include "Forms/ChartForm.h"
#include "Forms/ui_Unit5.h"

class TForm5 : public TChartWindow<Ui::TForm5> {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);
};

extern TForm5* Form5;
