// Computations of the colour triangle program, free of any window code: the
// dots of the triangle r + g + b = 255 with their colours, and the colour
// probe (shares, components and brightness bands of a colour read back).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "basic.h"

namespace kelmora {

// State variables of the main window, in the window's order; all 0 at load.
// The window inherits them so that its handlers share them. The loop counters
// of the drawing are among them on purpose: they stay visible after a drawing.
struct TriangleVars {
    float shareRed = 0;    // red share a; outer loop counter
    float shareGreen = 0;  // green share b; inner loop counter
    float shareBlue = 0;   // blue share 1 - a - b
    float plotX = 0;       // dot position in Picture1's scale (0..300, y up)
    float plotY = 0;
    float gainFactor = 0;  // shares -> components; also the probe's band gain
    float largestShare = 0;
    common::Int16 brightenMode = 0;  // 0 plain, 1 brightened
};

// Share step of both loops: the float nearest 0.002.
inline constexpr float kShareStep = 0.002f;
// Pen width of the triangle's dots, in pixels.
inline constexpr int kDotWidth = 5;

// Draws the triangle dot by dot: calls plot(plotX, plotY, colour) once per
// dot, in drawing order (later dots cover earlier ones). All counters and
// intermediates are the window's floats, so the pass counts follow single
// precision: 87 dots fewer than 501 + 500 + ... + 1. Never throws.
template <class Plot>
void drawTriangleDots(TriangleVars& v, Plot&& plot) {
    common::floatLoop(v.shareRed, 0.0f, 1.0f, kShareStep, [&] {
        // The limit is rounded on its own, apart from the counter, which is
        // what costs some passes their last dot.
        const float innerLimit = float(1.0 - double(v.shareRed));
        common::floatLoop(v.shareGreen, 0.0f, innerLimit, kShareStep, [&] {
            // 1 - a - b is exact in double; rounded once into the float.
            v.shareBlue = float(1.0 - double(v.shareRed) - double(v.shareGreen));
            v.plotX = float(275.0 * v.shareRed + 148.0 * v.shareGreen + 20.0 * v.shareBlue);
            v.plotY = float(30.0 * v.shareRed + 260.0 * v.shareGreen + 30.0 * v.shareBlue);

            v.largestShare = v.shareRed;
            if (v.shareGreen > v.largestShare) v.largestShare = v.shareGreen;
            if (v.shareBlue > v.largestShare) v.largestShare = v.shareBlue;

            if (v.brightenMode == 1) {
                v.gainFactor = float(255.0 / double(v.largestShare));
            } else {
                v.gainFactor = 255.0f;
            }
            // A product of two floats is exact in double, so CInt sees the
            // true value and its ties go to even.
            const double gain = v.gainFactor;
            const common::Colour colour =
                common::RGB(common::CInt(gain * v.shareRed), common::CInt(gain * v.shareGreen),
                            common::CInt(gain * v.shareBlue));
            plot(v.plotX, v.plotY, colour);
        });
    });
}

// ---- Colour probe ----

inline constexpr int kBandCount = 20;
inline constexpr int kLinesPerBand = 10;
// Pen width of the band lines in Picture2, in pixels.
inline constexpr int kBandLineWidth = 10;

// Band counter of band k (0..19): 1, 11, ..., 191. Band k is drawn as the
// horizontal lines (0, y)-(100, y) for y = counter .. counter + 9 in
// Picture2's scale (y 0..200 downwards), band 0 first.
constexpr std::int16_t bandCounter(int band) {
    return std::int16_t(10 * band + 1);
}

// What one mouse move over the triangle shows.
struct ProbeReading {
    std::string redShareText;                              // txtRot, e.g. "100%"
    std::string greenShareText;                            // txtGrün
    std::string blueShareText;                             // txtBlau
    std::string redCaption;                                // Label2, e.g. "r = 255"
    std::string greenCaption;                              // Label3
    std::string blueCaption;                               // Label4
    std::array<common::Colour, kBandCount> bandColours{};  // brightest first
};

// Reads a colour as the probe does. colour is what Point returned; where it
// gave no colour (outside the picture) there is no reading and gainFactor
// stays as it was. gainFactor is the window's state variable: it holds each
// band's gain in turn and keeps the value after the last band.
std::optional<ProbeReading> probeColour(common::Colour colour, float& gainFactor);

}  // namespace kelmora
