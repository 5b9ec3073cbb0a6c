#pragma once
// The points the classical opening-point methods name, by their WHO standard codes (their names
// are the wording's, Wording/Names.h):
// the five transporting points of the twelve meridians, their source and connecting points, and
// the eight confluent points of the extraordinary vessels.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Classical {

// The five phases in the order each generates the next: wood, fire, earth, metal, water.
enum class Phase : std::uint8_t { Wood, Fire, Earth, Metal, Water };
constexpr Phase Generated(Phase phase) { return static_cast<Phase>((static_cast<int>(phase) + 1) % 5); }
constexpr Phase Generating(Phase phase) { return static_cast<Phase>((static_cast<int>(phase) + 4) % 5); }

// The twelve meridians, by the order of their peaks on the meridian clock from Yin (03:00).
enum class Meridian : std::uint8_t { LU, LI, ST, SP, HT, SI, BL, KI, PC, TE, GB, LR };
inline constexpr int MeridianCount = 12;

// The transporting points, from the fingers and toes inwards.
enum class Transporting : std::uint8_t { Well, Spring, Stream, River, Sea };

struct MeridianPoints {
    std::string_view abbreviation;  // "LU": the WHO code's letters
    Phase phase;
    bool yin;
    std::array<std::string_view, 5> transporting;  // well, spring, stream, river, sea
    std::string_view source;
    std::string_view connecting;
};
const MeridianPoints& PointsOf(Meridian meridian);

// The phase of a transporting point: on yin meridians the well is wood, on yang meridians metal,
// and each next point is the phase the one before it generates.
constexpr Phase PhaseOfTransporting(bool yinMeridian, Transporting step) {
    const int first = yinMeridian ? static_cast<int>(Phase::Wood) : static_cast<int>(Phase::Metal);
    return static_cast<Phase>((first + static_cast<int>(step)) % 5);
}
// The transporting point of a meridian that carries a phase.
std::string_view PointOfPhase(Meridian meridian, Phase phase);

// Whether the methods name a code ("LU11"), as WHO writes it.
bool IsNamedCode(std::string_view code);

// Every code the methods name, each once: for the tests and for the lists a user picks from.
const std::array<std::string_view, 80>& NamedCodes();

// A code typed by a user ("lu7", " LU 7 ") as the table writes it ("LU7"), or empty when the
// methods name no such point.
std::string NormalCode(std::string_view text);

}  // namespace Classical
