#include "Wording/Points.h"

#include "Cycles/PointText.h"
#include "Wording/Messages.h"
#include "Wording/Names.h"

namespace Wording {

std::string HandName(char chartSide) { return Say(chartSide == 'L' ? Message::LeftHand : Message::RightHand); }
std::string HandName(const Cycles::ActivePoint& point) { return HandName(point.ChartSide); }

std::string ViewName(const Cycles::ActivePoint& point) {
    return Say(point.ChartView == 'd' ? Message::BackOfTheFingers : Message::PalmSide);
}

std::string ChartPlace(const Cycles::ActivePoint& point) { return Say(Message::ChartPlace, {HandName(point), ViewName(point)}); }

std::string TablePlace(const Cycles::ActivePoint& point) {
    return Say(point.ChartView == 'd' ? Message::TableBack : Message::TablePalm, {HandName(point)});
}

std::string SpokenPlace(const Cycles::ActivePoint& point) {
    return Say(point.ChartView == 'd' ? Message::SpokenBack : Message::SpokenPalm, {HandName(point)});
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string AsSentence(const std::string& text) { return Say(Message::Sentence, {Capitalised(text)}); }

std::string DescribeChart(const Cycles::ActivePoint& point) {
    return Say(Message::ChartDescription,
               {Capitalised(HandName(point)), ViewName(point), Cycles::TrimmedCode(point), MeridianOfPoint(point)});
}

}  // namespace Wording
