/*
 * Builds three palettes as plain values and applies none of them; installing one is left to the
 * caller. The light one is asked of Qt's Fusion style, while the dark and high-contrast ones are
 * tables of role colours passed through one helper, which gives disabled text a colour of its own.
 */
#include "tools/ThemePalettes.h"

#include <QStyle>
#include <QStyleFactory>

#include <map>
#include <memory>

namespace Themes {
namespace {

// Colours are written 0xRRGGBB with no alpha byte; QColor::fromRgb ignores alpha, so they come out
// opaque.
QPalette PaletteOf(const std::map<QPalette::ColorRole, QRgb>& colours, QRgb disabledText) {
    QPalette palette;
    // Without a group, setColor fills the active, inactive and disabled groups alike, so this loop
    // must run before the next one or it would overwrite the disabled text colours.
    for (const auto& [role, colour] : colours) palette.setColor(role, QColor::fromRgb(colour));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, QColor::fromRgb(disabledText));
    return palette;
}

}  // namespace

// The factory hands over ownership of the style, so the unique_ptr deletes it here; the palette is
// returned by value and outlives it.
QPalette Light() { return std::unique_ptr<QStyle>(QStyleFactory::create("Fusion"))->standardPalette(); }

// A dark desktop: the colours of qt6ct's "darker" scheme.
QPalette Dark() {
    // Text that is 0xffffff when enabled turns to the grey 0x808080 when disabled.
    return PaletteOf({{QPalette::WindowText, 0xffffff}, {QPalette::Button, 0x424245},
                      {QPalette::Light, 0x979797},      {QPalette::Midlight, 0x5e5c5b},
                      {QPalette::Dark, 0x302f2e},       {QPalette::Mid, 0x4a4947},
                      {QPalette::Text, 0xffffff},       {QPalette::BrightText, 0xffffff},
                      {QPalette::ButtonText, 0xffffff}, {QPalette::Base, 0x3d3d3d},
                      {QPalette::Window, 0x222020},     {QPalette::Shadow, 0xe7e4e0},
                      {QPalette::Highlight, 0x12608a},  {QPalette::HighlightedText, 0xf9f9f9},
                      {QPalette::Link, 0x0986d3},       {QPalette::LinkVisited, 0xa70b06},
                      {QPalette::AlternateBase, 0x5c5b5a}, {QPalette::ToolTipBase, 0x3f3f36},
                      {QPalette::ToolTipText, 0xffffff},   {QPalette::PlaceholderText, 0xb0b0b0}},
                     0x808080);
}

// A high-contrast desktop: the system colours of Windows' "High Contrast Black".
QPalette HighContrast() {
    // Window, Base, AlternateBase and Button are all black, so alternate rows look the same and
    // edges must come from the lighter roles. Disabled text differs by hue, green 0x3ff23f against
    // white.
    return PaletteOf({{QPalette::WindowText, 0xffffff}, {QPalette::Button, 0x000000},
                      {QPalette::Light, 0xffffff},      {QPalette::Midlight, 0x808080},
                      {QPalette::Dark, 0x808080},       {QPalette::Mid, 0x808080},
                      {QPalette::Text, 0xffffff},       {QPalette::BrightText, 0xffffff},
                      {QPalette::ButtonText, 0xffffff}, {QPalette::Base, 0x000000},
                      {QPalette::Window, 0x000000},     {QPalette::Shadow, 0xffffff},
                      {QPalette::Highlight, 0x1aebff},  {QPalette::HighlightedText, 0x000000},
                      {QPalette::Link, 0xffff00},       {QPalette::LinkVisited, 0xffff00},
                      {QPalette::AlternateBase, 0x000000}, {QPalette::ToolTipBase, 0x000000},
                      {QPalette::ToolTipText, 0xffffff},   {QPalette::PlaceholderText, 0xc0c0c0}},
                     0x3ff23f);
}

}  // namespace Themes
