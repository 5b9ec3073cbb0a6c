#include "Formats/Svg.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Formats {

// The wheel's shapes, inks and groups, written as they are.
using namespace Wheel;

namespace {

// Two decimals at most, no trailing zeros, never "-0", and the same text for the same number on every
// platform: sines from different C libraries may differ in their last bit, which at a number lying
// on a half hundredth (a label at 30 degrees) would round it either way. Rounded to millionths
// first, such a difference is gone; the hundredths are then rounded from that whole number, half
// away from zero.
std::string Number(double value) {
    const long long millionths = std::llround(value * 1e6);
    const unsigned long long size = (static_cast<unsigned long long>(millionths < 0 ? -millionths : millionths) + 5000) / 10000;
    std::string out = millionths < 0 && size != 0 ? "-" : "";
    out += std::to_string(size / 100);
    if (const unsigned long long fraction = size % 100; fraction != 0) {
        out += '.';
        out += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
    }
    return out;
}

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Point(double radius, double angle) {
    const DialPoint at = PointAt(radius, angle);
    return Number(at.x) + " " + Number(at.y);
}

// A ring's part, clockwise along the outer edge and back along the inner one.
std::string SectorPath(const Shape& shape) {
    const std::string_view large = shape.to - shape.from > 180 ? "1" : "0";
    const std::string outer = Number(shape.outer), inner = Number(shape.inner);
    std::string path;
    const auto add = [&path](std::initializer_list<std::string_view> parts) {
        for (const auto part : parts) path += part;
    };
    add({"M", Point(shape.outer, shape.from), " A", outer, " ", outer, " 0 ", large, " 1 ", Point(shape.outer, shape.to)});
    if (shape.inner > 0)
        add({" L", Point(shape.inner, shape.to), " A", inner, " ", inner, " 0 ", large, " 0 ", Point(shape.inner, shape.from)});
    else
        add({" L0 0"});
    add({" Z"});
    return path;
}

std::string DataAttributes(const std::vector<std::pair<std::string, std::string>>& data) {
    std::string out;
    for (const auto& [key, value] : data) out += " data-" + key + "=\"" + Escaped(value) + "\"";
    return out;
}

std::string Paint(const Shape& shape, const Palette& palette, bool filled) {
    std::string out = " fill=\"" + (filled ? std::string(palette[static_cast<std::size_t>(shape.fill)]) : std::string("none")) + "\"";
    if (shape.strokeWidth > 0)
        out += " stroke=\"" + std::string(palette[static_cast<std::size_t>(shape.stroke)]) + "\" stroke-width=\"" + Number(shape.strokeWidth) + "\"";
    return out;
}

std::string ShapeElement(const Shape& shape, const Palette& palette) {
    switch (shape.kind) {
        case Shape::Kind::Sector:
            return "<path d=\"" + SectorPath(shape) + "\"" + Paint(shape, palette, true) + DataAttributes(shape.data) + "/>";
        case Shape::Kind::Circle:
            return "<circle cx=\"" + Number(shape.x1) + "\" cy=\"" + Number(shape.y1) + "\" r=\"" + Number(shape.outer) + "\"" +
                   Paint(shape, palette, true) + DataAttributes(shape.data) + "/>";
        case Shape::Kind::Line:
            return "<line x1=\"" + Number(shape.x1) + "\" y1=\"" + Number(shape.y1) + "\" x2=\"" + Number(shape.x2) + "\" y2=\"" +
                   Number(shape.y2) + "\"" + Paint(shape, palette, false) + " stroke-linecap=\"round\"/>";
        case Shape::Kind::Text: {
            std::string out = "<text x=\"" + Number(shape.x1) + "\" y=\"" + Number(shape.y1) + "\" font-size=\"" + Number(shape.size) + "\"";
            if (shape.bold) out += " font-weight=\"bold\"";
            out += " text-anchor=\"middle\" fill=\"" + std::string(palette[static_cast<std::size_t>(shape.fill)]) + "\"";
            if (shape.turn != 0)
                out += " transform=\"rotate(" + Number(shape.turn) + " " + Number(shape.x1) + " " + Number(shape.y1) + ")\"";
            return out + ">" + Escaped(shape.text) + "</text>";
        }
    }
    return {};
}

}  // namespace

std::string WriteSvg(const Picture& picture, const Palette& palette) {
    const std::string r = Number(picture.radius), size = Number(2 * picture.radius);
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-" + r + " -" + r + " " +
                      size + " " + size + "\" width=\"" + size + "\" height=\"" + size + "\" role=\"group\" aria-label=\"" +
                      Escaped(picture.name) + "\" font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\">\n";
    out += "<rect x=\"-" + r + "\" y=\"-" + r + "\" width=\"" + size + "\" height=\"" + size + "\" fill=\"" +
           std::string(palette[static_cast<std::size_t>(Ink::Paper)]) + "\"/>\n";
    for (const auto& group : picture.groups) {
        // A part the reader presses is a button, reached by the keyboard; the others are pictures.
        const std::string role = group.action ? "button\" tabindex=\"0" : "img";
        out += "<g class=\"" + group.role + "\" role=\"" + role + "\" aria-label=\"" + Escaped(group.name) + "\"" + DataAttributes(group.data) + ">";
        // Each part named once, by its label: a <title> beside it would be heard again as its
        // description. Only what the name does not say is described.
        if (!group.description.empty()) out += "<desc>" + Escaped(group.description) + "</desc>";
        out += "\n";
        for (const auto& shape : group.shapes) out += ShapeElement(shape, palette) + "\n";
        out += "</g>\n";
    }
    return out + "</svg>\n";
}

}  // namespace Formats
