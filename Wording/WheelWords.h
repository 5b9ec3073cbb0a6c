#pragma once
// What the day's wheel says (Wheel/Words.h), in the catalogue's words: the geometry asks, by the
// fact a text stands for, and these say it through Wording::Say.

#include "Wheel/Words.h"

namespace Wording {

class WheelWords final : public Wheel::Words {
public:
    std::string Picture(std::string_view heading) const override;
    std::string Hour(int hour) const override;
    std::string Rim(const std::vector<Wheel::ClockChange>& changes, const Cycles::ClockZone& zone, std::int64_t dayMinutes) const override;
    std::string Stretch(const Cycles::StretchSearch& day, std::size_t row, const Cycles::CivilDate& date, bool now) const override;
    std::vector<Wheel::RowCells> Rows(const Cycles::StretchSearch& day) const override;
    std::string StretchMethod(const Classical::MethodAnswer& answer, const Classical::ClassicalHour& hour) const override;
    std::string Branch(int branch) const override;
    std::string Meridian(const Cycles::OpenStretch& stretch) const override;
    Wheel::PlaceWords Place(const Cycles::ActivePoint& point) const override;
    Wheel::MethodWords MethodPoints(const Classical::MethodAnswer& answer) const override;
    std::string Codes(const Classical::MethodAnswer& answer) const override;
    std::string InnerNote(Wheel::InnerPass pass, std::int32_t offset) const override;
    std::string Between() const override;
    std::string Date(const Cycles::CivilDate& date) const override;
    std::string DayLength(std::int64_t minutes) const override;
    std::string CentreChange(const Wheel::ClockChange& change) const override;
    std::string InnerLegend(Wheel::InnerPass pass) const override;
    std::string Centre(const std::vector<std::string>& lines) const override;
    std::string Hand(std::int64_t dialMinute, std::int32_t offset) const override;
};

// The one the front ends hand to Wheel::DayRequest::words.
const Wheel::Words& WheelWording();

}  // namespace Wording
