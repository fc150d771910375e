// Receptor model of the perception program: three receptor kinds with
// sensitivity curves made of Gaussian bells, a bell-shaped light spectrum,
// the excitations with their bars, percentages and colour tiles, and the
// chart drawings. Plain C++ without Qt: the window replays the drawings on its
// picture boxes and copies the texts and colours into its controls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "basic.h"
#include "drawing.h"

namespace durve {

// The window's state variables. The window inherits them, so every handler
// shares them for the window's lifetime. All start empty (0); the first
// repaint sets them before the user can act.
//
// Several of them are variants in the window. Each holds one kind of number
// here; the arithmetic on them is done with the variant's rules where it
// matters (the squares in the bells widen instead of overflowing, a division
// always gives a double).
struct ReceptorVars {
    // Amplitudes of the bells; halved while a kind is adapted.
    float ampRed1 = 0;    // narrow red bell (650 nm)
    float ampRed2 = 0;    // broad red bell (610 nm)
    float ampGreen1 = 0;  // first green bell (550 nm)
    float ampGreen2 = 0;  // second green bell (580 nm)
    float ampBlue = 0;    // blue bell (450 nm)

    // Sensitivity of each kind summed over 400 to 720 nm at the start
    // amplitudes; only the repaint computes them.
    float normRed = 0;
    float normGreen = 0;
    float normBlue = 0;

    // Centres (nm) and width divisors of the bells (variants holding 16-bit
    // integers); each sensitivity function sets its own at every call.
    std::int16_t redCenter1 = 0;
    std::int16_t redWidth1 = 0;
    std::int16_t redCenter2 = 0;
    std::int16_t redWidth2 = 0;
    std::int16_t greenCenter1 = 0;
    std::int16_t greenWidth1 = 0;
    std::int16_t greenCenter2 = 0;
    std::int16_t greenWidth2 = 0;
    float blueCenter = 0;
    std::int16_t blueWidth = 0;

    std::int16_t lightPeak = 0;  // peak wavelength of the light (variant, 16-bit integer)
    double lightWidth = 0;       // divisor in the light bell's exponent (variant, double)

    // Counter of every wavelength loop of the window (variant, 16-bit integer).
    std::int16_t wavelength = 0;

    // Excitation of each kind (variant): running sum, then scaled to 0..255,
    // last the whole-valued component of the first tile.
    double excitationRed = 0;
    double excitationGreen = 0;
    double excitationBlue = 0;

    float maxExcitation = 0;  // largest excitation of the last update, at least 1
    float tileStep = 0;       // brightness divisor from one tile to the next

    // Sensitivity last computed for a dot of the chart (variants, double).
    double sensRed = 0;
    double sensGreen = 0;
    double sensBlue = 0;

    // 1 while the kind is adapted; only its own button changes it.
    std::int16_t adaptedRed = 0;
    std::int16_t adaptedGreen = 0;
    std::int16_t adaptedBlue = 0;
};

// ---- Drawings as data, replayed in order on a picture box in its user scale.
using common::Drawing;
using common::DrawKind;
using common::DrawOp;

// Pen width of the bar box, which the repaint sets after its update.
inline constexpr int kBarDrawWidth = 10;

// ---- Curves. Each takes a wavelength in nm.
double RedSensitivity(ReceptorVars& v, std::int16_t wavelength);
double GreenSensitivity(ReceptorVars& v, std::int16_t wavelength);
double BlueSensitivity(ReceptorVars& v, std::int16_t wavelength);
// 1 at the peak, above 0 elsewhere. Needs lightWidth other than 0.
double LightIntensity(const ReceptorVars& v, std::int16_t wavelength);

// ---- Excitation read-out.
enum class Receptor { Red, Green, Blue };

struct ExcitationReadout {
    Drawing bars;           // Picture2: Cls, then the blue, green and red bar
    std::string blueText;   // Text2
    std::string greenText;  // Text3
    std::string redText;    // Text4
    // Label1, then Label20 to Label28.
    std::array<common::Colour, 10> tiles{};
};

// Recomputes the excitations from the amplitudes, norms and light. Needs the
// norms and lightWidth other than 0. Apply in order: bars, Text2, Text3,
// Text4, Label1, Label20..Label28.
ExcitationReadout UpdateExcitation(ReceptorVars& v);

// ---- Repaint.
// Start amplitudes, norms back to 0; the adaptation flags stay.
void SetStartAmplitudes(ReceptorVars& v);
// The start chart into Picture1's kept image (marks, axis 300..900, curves
// 400..720 nm); sums the norms on the way. Call after SetStartAmplitudes.
Drawing DrawStartChart(ReceptorVars& v);
// Start light: peak 850 nm, width divisor e^6.
void SetStartLight(ReceptorVars& v);

// ---- Light curve: 601 dots over 300..900 nm in ForeColor; clears nothing.
Drawing DrawLightCurve(ReceptorVars& v);

// ---- Scroll bars.
// HScroll1: the peak is the Value in nm.
void SetLightPeak(ReceptorVars& v, std::int16_t scrollValue);
// HScroll2: the width divisor is Exp(Value / 10).
void SetLightWidth(ReceptorVars& v, std::int16_t scrollValue);
// Text1: the peak in decimal digits.
std::string PeakText(const ReceptorVars& v);
// Label7.Left in the chart's scale, so that the caption stands centred over
// the peak; captionWidth is Label7.Width in the same scale.
float CaptionLeft(const ReceptorVars& v, float captionWidth);

// ---- Adaptation buttons (Command1 red, Command2 green, Command3 blue).
// Flips the kind's flag and sets its amplitudes to the adapted or start values.
void ToggleAdaptation(ReceptorVars& v, Receptor kind);
// The buttons' chart: Cls of the kept image, markers at 400 and 700 nm, axis
// 340..840, curves 400..700 nm with red in RGB(200, 0, 0).
Drawing DrawAdaptationChart(ReceptorVars& v);

}  // namespace durve
