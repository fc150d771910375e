/*
 * Models four colour filters in a beam of light. Each filter holds red, green and blue
 * transmission percentages as Variants in FilterVars, and transmissions() maps filter numbers 1 to
 * 4 to references to those fields. Typed entry, presets and palette picks write the percentages.
 * updateFilterColour derives each filter's display colour, and updateBeam and probe multiply the
 * percentages along the beam. Spectra come back as Drawing steps for a window to replay. Segment 0
 * of the beam reads the filter-1 display components that updateFilterColour(…, 1) stores, so those
 * should be current before updateBeam runs.
 */
#include "filter_model.h"

#include <cmath>
#include <stdexcept>

namespace trova {

namespace {

// The members are references into one FilterVars and are valid only while that object lives.
struct Transmissions {
    Variant& r;
    Variant& g;
    Variant& b;
};

// Any filter number outside 1 to 4 throws out_of_range before a field is touched.
Transmissions transmissions(FilterVars& v, int filter) {
    switch (filter) {
        case 1:
            return {v.transR1, v.transG1, v.transB1};
        case 2:
            return {v.transR2, v.transG2, v.transB2};
        case 3:
            return {v.transR3, v.transG3, v.transB3};
        case 4:
            return {v.transR4, v.transG4, v.transB4};
    }
    throw std::out_of_range("filter " + std::to_string(filter));
}

// Each component goes through toInteger (ties to even, raises beyond 16 bits) and then RGB, which
// caps values above 255.
common::Colour rgb(const Variant& r, const Variant& g, const Variant& b) {
    return common::RGB(r.toInteger(), g.toInteger(), b.toInteger());
}

using common::draw::cls;
using common::draw::line;
using common::draw::lineTo;

// Blue is drawn over x 0 to 50, green over 50 to 100 and red over 100 to 150, each at its
// percentage height. The LineTo steps draw the vertical joins from the current point. Example:
// with r=90, g=30 and b=95, the curve runs across at 95, drops to 30 at x=50, and rises to 90 at
// x=100.
void appendStepCurve(Drawing& ops, float r, float g, float b) {
    ops.push_back(line(0, b, 50, b));
    ops.push_back(lineTo(50, g));
    ops.push_back(lineTo(100, g));
    ops.push_back(lineTo(100, r));
    ops.push_back(lineTo(150, r));
}

}  // namespace

// Any band other than Red or Green selects Blue.
Variant& transmission(FilterVars& vars, int filter, Band band) {
    Transmissions t = transmissions(vars, filter);
    return band == Band::Red ? t.r : band == Band::Green ? t.g : t.b;
}

// The const is cast away only to reuse the lookup. The reference comes back const, so vars is not
// written through it.
const Variant& transmission(const FilterVars& vars, int filter, Band band) {
    return transmission(const_cast<FilterVars&>(vars), filter, band);
}

void loadTransmissions(FilterVars& v) {
    for (int filter = 1; filter <= 4; ++filter) {
        Transmissions t = transmissions(v, filter);
        t.r = t.g = t.b = Variant(100);
    }
}

// ---- Spectra ----

Drawing drawFilterSpectrum(const FilterVars& vars, int filter) {
    // Cls first wipes the previous curve. The filter axes are not included and come from
    // drawFilterAxes.
    Drawing ops{cls()};
    appendStepCurve(ops, transmission(vars, filter, Band::Red).toSingle(),
                    transmission(vars, filter, Band::Green).toSingle(),
                    transmission(vars, filter, Band::Blue).toSingle());
    return ops;
}

Drawing drawFilterAxes() {
    // The vertical axis reaches down to the box's bottom edge.
    return {line(-10, 0, 150, 0), line(0, -10, 0, 105)};
}

// The axes are appended after the curve, so they are drawn over it.
Drawing drawBeamSpectrum(float red, float green, float blue) {
    Drawing ops{cls()};
    appendStepCurve(ops, red, green, blue);
    Drawing axes = drawBeamAxes();
    ops.insert(ops.end(), axes.begin(), axes.end());
    return ops;
}

Drawing drawBeamAxes() {
    return {line(-5, 0, 150, 0), line(0, -5, 0, 105)};
}

// ---- Filter colours and the beam ----

FilterDisplay updateFilterColour(FilterVars& v, int filter) {
    // Example: 50 % gives 127.5, which rounds down to 127, and 100 % gives 254.99999999999997,
    // which rounds down to 254.
    Transmissions t = transmissions(v, filter);
    // 2.55 is not exact in binary, so 100 % gives 254.
    Variant red = Int(t.r * 2.55);
    Variant green = Int(t.g * 2.55);
    Variant blue = Int(t.b * 2.55);
    // An invalid filter has already thrown in transmissions(), so one case below always sets the
    // colour.
    common::Colour colour = 0;
    switch (filter) {
        case 1:
            v.filterR1 = red;
            v.filterG1 = green;
            v.filterB1 = blue;
            colour = rgb(v.filterR1, v.filterG1, v.filterB1);
            break;
        case 2:
            v.filterR2 = red;
            v.filterG2 = green;
            v.filterB2 = blue;
            colour = rgb(v.filterR2, v.filterG2, v.filterB2);
            break;
        case 3:
            v.filterR3 = red;
            v.filterG3 = green;
            v.filterB3 = blue;
            colour = rgb(v.filterR3, v.filterG3, v.filterB3);
            break;
        case 4:
            v.filterR4 = red;
            v.filterG4 = green;
            // Filter 4's blue is stored as the single-precision value and converted with CInt. A
            // value already rounded down to 0 to 254 converts unchanged.
            v.filterB4 = blue.toSingle();
            colour = common::RGB(v.filterR4.toInteger(), v.filterG4.toInteger(), common::CInt(v.filterB4));
            break;
    }
    return {t.r.text(), t.g.text(), t.b.text(), colour};
}

BeamDisplay updateBeam(FilterVars& v) {
    const Variant &R1 = v.transR1, &R2 = v.transR2, &R3 = v.transR3, &R4 = v.transR4;
    const Variant &G1 = v.transG1, &G2 = v.transG2, &G3 = v.transG3, &G4 = v.transG4;
    const Variant &B1 = v.transB1, &B2 = v.transB2, &B3 = v.transB3, &B4 = v.transB4;
    BeamDisplay d;
    // After filter 1 the beam takes the filter's display colour (254 at 100 %);
    // later segments come from the percentages (255 at 100 %).
    d.segments[0] = rgb(v.filterR1, v.filterG1, v.filterB1);
    // Example for red with 90 and 90: 8100 / 10000 is 0.81, and 0.81 * 255 = 206.55, which
    // toInteger rounds to 207.
    d.segments[1] = rgb(R1 * R2 / 10000 * 255, G1 * G2 / 10000 * 255, B1 * B2 / 10000 * 255);
    d.segments[2] =
        rgb(R1 * R2 * R3 / 1000000 * 255, G1 * G2 * G3 / 1000000 * 255, B1 * B2 * B3 / 1000000 * 255);
    d.segments[3] = rgb(R1 * R2 / 10000 * R3 * R4 / 10000 * 255, G1 * G2 / 10000 * G3 * G4 / 10000 * 255,
                        B1 * B2 * B3 / 10000 * B4 / 10000 * 255);
    // Adding 0.5 before rounding down rounds half up. Example: 90^4 / 1000000 = 65.61, which gives
    // 66. 100^4 = 1e8 stays a Long because it fits 32 bits.
    v.outR = Int(R1 * R2 * R3 * R4 / 1000000 + 0.5);
    v.outG = Int(G1 * G2 * G3 * G4 / 1000000 + 0.5);
    // Blue is kept as a single-precision value, so its display goes through Str of a float.
    v.outB = Int(B1 * B2 * B3 * B4 / 1000000 + 0.5).toSingle();
    d.readout = {v.outR.text(), v.outG.text(), common::Str(v.outB),
                 drawBeamSpectrum(v.outR.toSingle(), v.outG.toSingle(), v.outB)};
    return d;
}

// The incoming beam is a flat 100 % line. After filter 1 the raw percentages show without
// rounding, and the probe fields keep their old values.
Readout probe(FilterVars& v, Segment segment) {
    switch (segment) {
        case Segment::Incoming: {
            v.probeR = v.probeG = v.probeB = Variant(100);
            Drawing ops{cls(), line(0, 100, 150, 100)};
            Drawing axes = drawBeamAxes();
            ops.insert(ops.end(), axes.begin(), axes.end());
            return {v.probeR.text(), v.probeG.text(), v.probeB.text(), ops};
        }
        case Segment::AfterFilter1:
            return {v.transR1.text(), v.transG1.text(), v.transB1.text(),
                    drawBeamSpectrum(v.transR1.toSingle(), v.transG1.toSingle(), v.transB1.toSingle())};
        case Segment::AfterFilter2:
            // Example: 95 * 90 / 100 = 85.5, and adding 0.5 before rounding down gives 86.
            v.probeR = Int(v.transR1 * v.transR2 / 100 + 0.5);
            v.probeG = Int(v.transG1 * v.transG2 / 100 + 0.5);
            v.probeB = Int(v.transB1 * v.transB2 / 100 + 0.5);
            break;
        case Segment::AfterFilter3:
            v.probeR = Int(v.transR1 * v.transR2 * v.transR3 / 10000 + 0.5);
            v.probeG = Int(v.transG1 * v.transG2 * v.transG3 / 10000 + 0.5);
            v.probeB = Int(v.transB1 * v.transB2 * v.transB3 / 10000 + 0.5);
            break;
    }
    return {v.probeR.text(), v.probeG.text(), v.probeB.text(),
            drawBeamSpectrum(v.probeR.toSingle(), v.probeG.toSingle(), v.probeB.toSingle())};
}

// ---- Palette ----

const std::array<Swatch, 24> kPalette{{
    {"Label35", 242, 25, 242},  {"Label36", 242, 122, 242}, {"Label37", 242, 204, 242},
    {"Label38", 25, 242, 242},  {"Label39", 122, 242, 242}, {"Label40", 204, 242, 242},
    {"Label41", 242, 242, 25},  {"Label42", 242, 242, 122}, {"Label43", 242, 242, 204},
    {"Label44", 114, 120, 126}, {"Label45", 154, 160, 166}, {"Label46", 204, 210, 216},
    {"Label47", 25, 242, 25},   {"Label48", 122, 242, 122}, {"Label49", 204, 242, 204},
    {"Label50", 25, 25, 242},   {"Label51", 122, 122, 242}, {"Label52", 204, 204, 242},
    {"Label53", 242, 25, 25},   {"Label54", 242, 122, 122}, {"Label55", 242, 204, 204},
    {"Label57", 114, 120, 126}, {"Label58", 166, 160, 154}, {"Label59", 216, 210, 204},
}};

// The first selected option wins. With none selected the result is 0, which pickSwatch takes as
// "no filter".
int selectedFilter(bool option1, bool option2, bool option3, bool option4) {
    if (option1) return 1;
    if (option2) return 2;
    if (option3) return 3;
    if (option4) return 4;
    return 0;
}

void pickSwatch(FilterVars& v, int filter, common::Colour swatch) {
    v.pickedColour = swatch;
    v.pickedHex = common::hexColourCode(common::CLng(v.pickedColour));
    // The pairs are taken as blue, green and red from the left. With six digits, RGB(31, 63, 127)
    // reads "7F3F1F", so red is the rightmost pair "1F".
    v.pickedHexR = common::Right(v.pickedHex, 2);
    v.pickedHexG = common::Mid(v.pickedHex, 3, 2);
    v.pickedHexB = common::Left(v.pickedHex, 2);
    // Each pair is read as hex, giving 0 to 255.
    v.pickedR = common::Int16::fromDouble(common::Val("&H" + v.pickedHexR));
    v.pickedG = common::Int16::fromDouble(common::Val("&H" + v.pickedHexG));
    v.pickedB = common::Int16::fromDouble(common::Val("&H" + v.pickedHexB));
    // With filter 0 only the picked-colour fields change.
    if (filter == 0) return;
    Transmissions t = transmissions(v, filter);
    // The Integer divided by 255 becomes a Double, so the fraction survives. Example: 242 gives
    // 94.9, which rounds down to 94, and 255 gives exactly 100.
    t.r = Int(Variant(int(v.pickedR)) / 255 * 100);
    t.g = Int(Variant(int(v.pickedG)) / 255 * 100);
    t.b = Int(Variant(int(v.pickedB)) / 255 * 100);
}

common::Colour pickedBackColor(const FilterVars& vars) {
    return common::CLng(vars.pickedColour);
}

// ---- Presets ----

const std::array<Preset, 4> kPresets{{
    {"Wahl1Button", "AUSWAHL 1", {{{10, 100, 100}, {100, 10, 100}, {100, 100, 10}, {100, 100, 100}}}},
    {"WAhl2Button", "AUSWAHL 2", {{{95, 90, 30}, {95, 90, 30}, {95, 90, 30}, {95, 90, 30}}}},
    {"Wahl3Button", "AUSWAHL 3", {{{95, 30, 90}, {95, 30, 90}, {95, 30, 90}, {95, 30, 90}}}},
    {"Wahl4Button", "AUSWAHL 4", {{{90, 30, 95}, {90, 30, 95}, {90, 30, 95}, {90, 30, 95}}}},
}};

// transmissions() validates the filter before filters[filter - 1] is indexed, so a bad filter
// throws instead of reading outside the array.
void setPresetFilter(FilterVars& v, int preset, int filter) {
    if (preset < 1 || preset > 4) throw std::out_of_range("preset " + std::to_string(preset));
    Transmissions t = transmissions(v, filter);
    const auto& values = kPresets[preset - 1].filters[filter - 1];
    t.r = Variant::integer(values[0]);
    t.g = Variant::integer(values[1]);
    t.b = Variant::integer(values[2]);
}

// ---- Typed entry ----

BoxRole transmissionBox(int box) {
    // Boxes come in threes per filter, in red, green, blue order. Example: box 5 gives filter 4 /
    // 3 + 1 = 2 and band 4 % 3 = 1, which is green.
    if (box < 1 || box > 12) throw std::out_of_range("box " + std::to_string(box));
    static constexpr Band bands[] = {Band::Red, Band::Green, Band::Blue};
    return {(box - 1) / 3 + 1, bands[(box - 1) % 3]};
}

Variant readTransmission(std::string_view text, const Variant& current) {
    // Confirming what the box already shows must not change the value, even
    // where the display has rounded it to 15 digits.
    if (!current.isEmpty() && text == current.text()) return current;

    // The box displays fractions with the locale's decimal sign; read that
    // sign back as the decimal point too.
    std::string number(text);
    // Example: under German the sign is ",", so "12,5" becomes "12.5" and reads as 12.5. Every
    // occurrence is replaced, so "1,2,3" reads as 1.2.
    const std::string sign = common::decimalSign();
    // A sign that Val reads otherwise (a digit, "&", a sign, a blank) stays.
    const bool usableSign =
        sign != "." && sign.find_first_of("0123456789&+-eEdD \t\r\n") == std::string::npos;
    if (usableSign)
        for (size_t at = number.find(sign); at != std::string::npos; at = number.find(sign, at + 1))
            number.replace(at, sign.size(), ".");

    double value = 0;
    try {
        value = common::Val(number);
    } catch (const common::RuntimeError& e) {
        // Errors other than overflow propagate unchanged.
        if (e.number() != common::Overflow) throw;
        // Too large for a 64-bit float: the sign decides the bound.
        size_t first = number.find_first_not_of(" \t\r\n");
        // Example: "-1" followed by 400 zeros overflows and gives 0, while the same number without
        // the minus gives 100.
        return Variant(first != std::string::npos && number[first] == '-' ? 0 : 100);
    }
    // The two bounds return the Integer kind, while values in range come back as Double, such as
    // 50.0 for "50". signbit also sends -0.0 to 0.
    if (value > 100) return Variant(100);
    if (std::signbit(value)) return Variant(0);
    return Variant(value);
}

// Keys other than Enter change nothing and return 0. Otherwise the result is the filter that
// changed, for the caller to redraw.
int enterTransmission(FilterVars& vars, int box, std::int16_t keyAscii, std::string_view text) {
    if (keyAscii != kEnterKey) return 0;
    BoxRole role = transmissionBox(box);
    Variant& t = transmission(vars, role.filter, role.band);
    t = readTransmission(text, t);
    return role.filter;
}

}  // namespace trova
