// The computations of the filter window: four filters in series, each set by
// three transmissions in percent, the colours of the filters and of the beam
// after each of them, the probes of the beam segments, the step-curve spectra,
// the palette clicks, the presets and the typed entry. No Qt: the window holds
// these variables (it derives from FilterVars), calls these functions and puts
// their results into its controls in the order documented below.
#pragma once

#include <basic.h>
#include <common/drawing.h>
#include <common/variant.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trova {

using common::Drawing;
using common::DrawKind;
using common::DrawOp;
using common::Int;
using common::Variant;

// ---- State of the window ----

struct FilterVars {
    // Transmissions in percent, 0 to 100 (100 passes everything).
    Variant transR1, transG1, transB1;
    Variant transR2, transG2, transB2;
    Variant transR3, transG3, transB3;
    Variant transR4, transG4, transB4;

    // Display colour components of the filters, 0 to 254; empty until the
    // filter's colour is first computed.
    Variant filterR1, filterG1, filterB1;
    Variant filterR2, filterG2, filterB2;
    Variant filterR3, filterG3, filterB3;
    Variant filterR4, filterG4;
    float filterB4 = 0;

    // Intensities of the segment last probed (incoming, after filter 2 or 3).
    Variant probeR, probeG, probeB;

    // Intensities of the light emerging from filter 4, in percent.
    Variant outR, outG;
    float outB = 0;

    // The last palette click.
    double pickedColour = 0;
    std::string pickedHex, pickedHexR, pickedHexG, pickedHexB;
    common::Int16 pickedR, pickedG, pickedB;
};

enum class Band { Red, Green, Blue };

// Filter 1 to 4; anything else throws std::out_of_range.
Variant& transmission(FilterVars& vars, int filter, Band band);
const Variant& transmission(const FilterVars& vars, int filter, Band band);

// The window's Load: all twelve transmissions become the whole number 100.
void loadTransmissions(FilterVars& vars);

// ---- Drawing operations for the spectrum boxes ----

// Every spectrum box uses this user scale and pen; lines are drawn in the
// box's ForeColor (no colour of their own).
struct SpectrumScale {
    float left, top, width, height;
};
inline constexpr SpectrumScale kSpectrumScale{-20, 110, 180, -120};
inline constexpr int kSpectrumDrawWidth = 3;

// DrawFilterSpectrum k: Cls, then the step curve of the filter's three
// transmissions (blue 0-50, green 50-100, red 100-150).
Drawing drawFilterSpectrum(const FilterVars& vars, int filter);
// DrawFilterAxes k: axes from -10 to 150 and from -10 to 105.
Drawing drawFilterAxes();
// DrawBeamSpectrum: Cls, the step curve, then the beam axes.
Drawing drawBeamSpectrum(float red, float green, float blue);
// DrawBeamAxes: axes from -5 to 150 and from -5 to 105.
Drawing drawBeamAxes();

// ---- Filter colours and the beam ----

// What UpdateFilterColour k shows: the filter's red, green and blue boxes
// (Text(3k-2), Text(3k-1), Text(3k)) in this order, then `colour` as BackColor
// of the filter's picture box and then of its filter strip.
struct FilterDisplay {
    std::string redText, greenText, blueText;
    common::Colour colour = 0;
};
FilterDisplay updateFilterColour(FilterVars& vars, int filter);

// The probed light: Text13 (red), Text14 (green), Text15 (blue) in this
// order, then `spectrum` replayed on Picture5.
struct Readout {
    std::string redText, greenText, blueText;
    Drawing spectrum;
};

// What UpdateBeam shows: the BackColor of Label18, Label19, Label20 and
// Label23 in this order, then the readout of the emerging light.
struct BeamDisplay {
    std::array<common::Colour, 4> segments{};
    Readout readout;
};
BeamDisplay updateBeam(FilterVars& vars);

// The probes of Label17 (incoming light), Label18, Label19 and Label20 (after
// filter 1, 2, 3). The probe of Label23 is updateBeam.
enum class Segment { Incoming, AfterFilter1, AfterFilter2, AfterFilter3 };
Readout probe(FilterVars& vars, Segment segment);

// ---- Palette ----

struct Swatch {
    std::string_view label;
    int red, green, blue;
};
// The 24 swatches in the order the window colours them at load.
extern const std::array<Swatch, 24> kPalette;

// The filter whose option button is selected, testing Option1 to Option4 in
// this order; 0 when none is.
int selectedFilter(bool option1, bool option2, bool option3, bool option4);

// A click on a swatch of colour `swatch`: records the picked colour and its hex
// split and, when `filter` is 1 to 4, sets that filter's transmissions.
void pickSwatch(FilterVars& vars, int filter, common::Colour swatch);
// The picked colour as a BackColor.
common::Colour pickedBackColor(const FilterVars& vars);

// ---- Presets ----

struct Preset {
    std::string_view button, caption;
    std::array<std::array<std::int16_t, 3>, 4> filters;  // red, green, blue of filters 1 to 4
};
extern const std::array<Preset, 4> kPresets;

// Sets one filter's three transmissions to preset `preset` (1 to 4).
void setPresetFilter(FilterVars& vars, int preset, int filter);

// ---- Typed entry ----

inline constexpr std::int16_t kEnterKey = 13;

struct BoxRole {
    int filter;
    Band band;
};
// Text1 to Text12: filter k has Text(3k-2) red, Text(3k-1) green, Text(3k) blue.
BoxRole transmissionBox(int box);

// The transmission that a box's text gives on Enter. The text is read as a
// number with "." or the displayed decimal sign as its decimal point, or as
// "&H" hexadecimal; text without a number gives 0, a negative number 0, and a
// number above 100 (also one too large for a 64-bit float) 100. Text equal to
// what the box shows for `current` keeps `current` exactly.
Variant readTransmission(std::string_view text, const Variant& current);

// The KeyPress of Text1 to Text12. On Enter, stores the box's transmission
// and returns the filter to refresh; otherwise changes nothing and returns 0.
int enterTransmission(FilterVars& vars, int box, std::int16_t keyAscii, std::string_view text);

}  // namespace trova
