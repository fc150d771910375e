/*
 * Computes the receptor model. Each sensitivity function adds up Gaussian bells and writes their
 * centres and widths into ReceptorVars. LightIntensity is one more bell, centred on lightPeak.
 * UpdateExcitation sums light times sensitivity over 400 to 720 nm, divides by the norms and turns
 * the results into bars, percentage texts and ten colour tiles. The chart functions return lists
 * of draw operations instead of painting. All functions share one ReceptorVars, whose wavelength
 * field is every loop's counter, and DrawStartChart must follow SetStartAmplitudes because it only
 * adds to the norms.
 */
#include "receptor_model.h"

#include <cmath>

namespace durve {

namespace {

using common::Colour;
using common::RGB;

constexpr Colour kRed = 255;               // RGB(255, 0, 0)
constexpr Colour kDarkRed = 200;           // RGB(200, 0, 0), the buttons' red curve
constexpr Colour kGreen = 255 * 256;       // RGB(0, 255, 0)
constexpr Colour kBlue = 255 * 256 * 256;  // RGB(0, 0, 255)
constexpr float kSensitivityScale = -8;    // chart y of a sensitivity
constexpr float kIntensityScale = -100;    // chart y of a light intensity
constexpr int kChartDrawWidth = 4;

// Exp((-1 / w) * (lambda - c)^2) in this order. The difference and its square
// are whole numbers well inside double's exact range (at most 700^2), so they
// come out exactly as the window's wider integer arithmetic gives them.
double bell(std::int16_t lambda, double centre, double widthDivisor) {
    // When lambda equals the centre the square is 0 and the bell is exactly 1, so
    // BlueSensitivity(450) returns ampBlue unchanged.
    double quotient = -1.0 / widthDivisor;
    double difference = double(lambda) - centre;
    double square = difference * difference;
    return std::exp(quotient * square);
}

using common::draw::autoRedraw;
using common::draw::cls;
using common::draw::drawWidth;
using common::draw::line;

// A dot of a curve, its place computed in double.
DrawOp dot(double x, double y, std::optional<Colour> colour) {
    // The coordinates are narrowed to float only here, after all the double arithmetic.
    return common::draw::pset(float(x), float(y), colour);
}

double sensitivityY(double sensitivity) {
    // The scale is negative because the chart's y grows downwards: a sensitivity of 8 lands at y =
    // -64.
    return double(kSensitivityScale) * sensitivity;
}

// Adds the running norm in double and keeps it as a 32-bit float.
void addToNorm(float& norm, double sensitivity) {
    // Each addition is rounded to float, so the norm depends on the order of the 321 additions,
    // which is wavelength order.
    norm = float(double(norm) + sensitivity);
}

Colour tileColour(double red, double green, double blue, double divisor) {
    // Each component is divided before rounding. With CInt rounding to nearest, 255 divided by 1.1
    // is 231.8 and gives 232.
    return RGB(common::CInt(red / divisor), common::CInt(green / divisor), common::CInt(blue / divisor));
}

}  // namespace

double RedSensitivity(ReceptorVars& v, std::int16_t wavelength) {
    // The bell parameters are written on every call, so they are set after any first sensitivity
    // call. Worked example: at 650 nm the narrow bell is 1 and the broad one is exp(-1600 / 4000)
    // = 0.670, so the start amplitudes give 3.2 + 6.5 * 0.670 = 7.557.
    v.redCenter1 = 650;
    v.redWidth1 = 1000;
    v.redCenter2 = 610;
    v.redWidth2 = 4000;
    return double(v.ampRed2) * bell(wavelength, v.redCenter2, v.redWidth2) +
           double(v.ampRed1) * bell(wavelength, v.redCenter1, v.redWidth1);
}

double GreenSensitivity(ReceptorVars& v, std::int16_t wavelength) {
    v.greenCenter1 = 550;
    v.greenWidth1 = 4000;
    v.greenCenter2 = 580;
    v.greenWidth2 = 3000;
    return double(v.ampGreen2) * bell(wavelength, v.greenCenter2, v.greenWidth2) +
           double(v.ampGreen1) * bell(wavelength, v.greenCenter1, v.greenWidth1);
}

double BlueSensitivity(ReceptorVars& v, std::int16_t wavelength) {
    v.blueCenter = 450;
    v.blueWidth = 3000;
    return double(v.ampBlue) * bell(wavelength, v.blueCenter, v.blueWidth);
}

double LightIntensity(const ReceptorVars& v, std::int16_t wavelength) {
    // A lightWidth of 0 divides by zero inside bell, so SetStartLight or SetLightWidth must run
    // first.
    return bell(wavelength, v.lightPeak, v.lightWidth);
}

ExcitationReadout UpdateExcitation(ReceptorVars& v) {
    ExcitationReadout out;

    // The sums restart at 0; otherwise the previous update's scaled values would be added to.
    v.excitationRed = 0;
    v.excitationGreen = 0;
    v.excitationBlue = 0;
    // This sums in 1 nm steps over the same 321 wavelengths that DrawStartChart uses for the
    // norms. A light of 1 everywhere at the start amplitudes would therefore give about 255 for
    // each kind.
    for (v.wavelength = 400; v.wavelength <= 720; ++v.wavelength) {
        v.excitationRed = v.excitationRed + LightIntensity(v, v.wavelength) * RedSensitivity(v, v.wavelength);
        v.excitationGreen =
            v.excitationGreen + LightIntensity(v, v.wavelength) * GreenSensitivity(v, v.wavelength);
        v.excitationBlue =
            v.excitationBlue + LightIntensity(v, v.wavelength) * BlueSensitivity(v, v.wavelength);
    }

    // The norms are those of the start amplitudes even while a kind is adapted. Halving a kind's
    // amplitudes therefore halves its value; red's 99 percent becomes 49.
    v.excitationRed = v.excitationRed / double(v.normRed) * 255;
    v.excitationGreen = v.excitationGreen / double(v.normGreen) * 255;
    v.excitationBlue = v.excitationBlue / double(v.normBlue) * 255;

    // The bars show the heights before the darkness rule below.
    out.bars = {cls(), line(25, 0, 25, float(v.excitationBlue), kBlue),
                line(125, 0, 125, float(v.excitationGreen), kGreen),
                line(225, 0, 225, float(v.excitationRed), kRed)};

    // Compared in double against the float maximum; only a strictly greater
    // value replaces it.
    v.maxExcitation = float(v.excitationRed);
    if (v.excitationGreen > double(v.maxExcitation)) v.maxExcitation = float(v.excitationGreen);
    if (v.excitationBlue > double(v.maxExcitation)) v.maxExcitation = float(v.excitationBlue);

    // Darkness: too weak to be seen, and keeps the factor below finite.
    if (v.maxExcitation < 1.0f) {
        v.excitationRed = 0;
        v.excitationGreen = 0;
        v.excitationBlue = 0;
        v.maxExcitation = 1;
    }

    // Int drops the fraction: a blue bar of 97.124 divided by 2.55 is 38.09 and shows 38.
    out.blueText = common::Str(common::Int(v.excitationBlue / 2.55));
    out.greenText = common::Str(common::Int(v.excitationGreen / 2.55));
    out.redText = common::Str(common::Int(v.excitationRed / 2.55));

    // Full brightness: the factor is a 32-bit float, so the largest component
    // may come out at 254 instead of 255.
    float factor = 255.0f / v.maxExcitation;
    // The largest component becomes about 255 and the others keep their ratio to it. The whole
    // numbers are stored back in the excitation fields.
    v.excitationRed = common::Int(v.excitationRed * double(factor));
    v.excitationGreen = common::Int(v.excitationGreen * double(factor));
    v.excitationBlue = common::Int(v.excitationBlue * double(factor));

    // Tile k is divided by 1.1 to the power k, for k from 0 to 9, so the last tile is about 2.36
    // times darker than the first.
    v.tileStep = 1.1f;
    out.tiles[0] = tileColour(v.excitationRed, v.excitationGreen, v.excitationBlue, 1.0);
    for (int k = 1; k <= 9; ++k) {
        out.tiles[k] =
            tileColour(v.excitationRed, v.excitationGreen, v.excitationBlue, std::pow(double(v.tileStep), k));
    }
    return out;
}

void SetStartAmplitudes(ReceptorVars& v) {
    v.ampRed1 = 3.2f;
    v.ampRed2 = 6.5f;
    v.ampGreen1 = 4.8f;
    v.ampGreen2 = 4.0f;
    v.ampBlue = 8.0f;
    v.normRed = 0;
    v.normGreen = 0;
    v.normBlue = 0;
}

Drawing DrawStartChart(ReceptorVars& v) {
    Drawing d;
    // Room for 321 wavelengths of three dots each plus the fixed operations; 973 are pushed.
    d.reserve(3 * 321 + 12);
    // The autoRedraw pair around the operations puts them into the picture box's kept image.
    d.push_back(autoRedraw(true));
    d.push_back(drawWidth(kChartDrawWidth));
    // Tick marks at 300, 400 and so on up to 800 nm; the axis that follows runs on to 900.
    for (int x = 300; x <= 800; x += 100) d.push_back(line(float(x), -1, float(x), 1));
    d.push_back(line(300, 0, 900, 0));
    for (v.wavelength = 400; v.wavelength <= 720; ++v.wavelength) {
        v.sensRed = RedSensitivity(v, v.wavelength);
        // Each norm is summed from the same value that is plotted for that kind.
        addToNorm(v.normRed, v.sensRed);
        d.push_back(dot(v.wavelength, sensitivityY(v.sensRed), kRed));
        v.sensGreen = GreenSensitivity(v, v.wavelength);
        addToNorm(v.normGreen, v.sensGreen);
        d.push_back(dot(v.wavelength, sensitivityY(v.sensGreen), kGreen));
        v.sensBlue = BlueSensitivity(v, v.wavelength);
        addToNorm(v.normBlue, v.sensBlue);
        d.push_back(dot(v.wavelength, sensitivityY(v.sensBlue), kBlue));
    }
    d.push_back(autoRedraw(false));
    return d;
}

void SetStartLight(ReceptorVars& v) {
    // This is what SetLightWidth gives for a scroll value of 60. With the peak at 850 the light
    // hardly reaches the 720 nm end of the excitation sum, which gives darkness.
    v.lightWidth = std::exp(6.0);
    v.lightPeak = 850;
}

Drawing DrawLightCurve(ReceptorVars& v) {
    Drawing d;
    d.reserve(601);
    // No Cls, so the dots draw over what the box shows. Their colour is empty, so they use its
    // ForeColor.
    for (v.wavelength = 300; v.wavelength <= 900; ++v.wavelength) {
        d.push_back(
            dot(v.wavelength, double(kIntensityScale) * LightIntensity(v, v.wavelength), std::nullopt));
    }
    return d;
}

void SetLightPeak(ReceptorVars& v, std::int16_t scrollValue) {
    // The scroll value is stored as nm with no range check.
    v.lightPeak = scrollValue;
}

void SetLightWidth(ReceptorVars& v, std::int16_t scrollValue) {
    // A value of 30 gives e^3 (about 20.1). A value of 140 gives e^14 (about 1.2 million), which
    // is nearly flat over the visible range.
    v.lightWidth = std::exp(double(scrollValue) / 10.0);
}

std::string PeakText(const ReceptorVars& v) {
    return common::Str(v.lightPeak);
}

float CaptionLeft(const ReceptorVars& v, float captionWidth) {
    // Computed in float: a peak of 850 and a width of 101.4 give 799.3.
    return float(v.lightPeak) - captionWidth / 2.0f;
}

void ToggleAdaptation(ReceptorVars& v, Receptor kind) {
    switch (kind) {
        case Receptor::Red:
            // A flag of 0 means start amplitudes, and adapting halves both red bells (6.5 to 3.2,
            // 3.2 to 1.6). SetStartAmplitudes keeps the flag. So after a repaint the flag can be 1
            // with start amplitudes, and the next press then keeps them and clears the flag.
            if (v.adaptedRed == 0) {
                v.adaptedRed = 1;
                v.ampRed1 = 1.6f;
                v.ampRed2 = 3.2f;
            } else {
                v.adaptedRed = 0;
                v.ampRed1 = 3.2f;
                v.ampRed2 = 6.5f;
            }
            break;
        case Receptor::Green:
            if (v.adaptedGreen == 0) {
                v.adaptedGreen = 1;
                v.ampGreen1 = 2.4f;
                v.ampGreen2 = 2.0f;
            } else {
                v.adaptedGreen = 0;
                v.ampGreen1 = 4.8f;
                v.ampGreen2 = 4.0f;
            }
            break;
        case Receptor::Blue:
            if (v.adaptedBlue == 0) {
                v.adaptedBlue = 1;
                v.ampBlue = 4.0f;
            } else {
                v.adaptedBlue = 0;
                v.ampBlue = 8.0f;
            }
            break;
    }
}

Drawing DrawAdaptationChart(ReceptorVars& v) {
    Drawing d;
    // Room for 301 wavelengths of three dots each plus six fixed operations.
    d.reserve(3 * 301 + 6);
    d.push_back(autoRedraw(true));
    // Clears the kept image, which replaces the start chart. No pen width is set, so width 4 from
    // DrawStartChart stays.
    d.push_back(cls());
    d.push_back(line(400, -10, 400, 100));
    d.push_back(line(700, -10, 700, 100));
    d.push_back(line(340, 0, 840, 0));
    // Unlike DrawStartChart this loop does not touch the norms, so the excitation scale stays that
    // of the start amplitudes.
    for (v.wavelength = 400; v.wavelength <= 700; ++v.wavelength) {
        v.sensRed = RedSensitivity(v, v.wavelength);
        d.push_back(dot(v.wavelength, sensitivityY(v.sensRed), kDarkRed));
        v.sensGreen = GreenSensitivity(v, v.wavelength);
        d.push_back(dot(v.wavelength, sensitivityY(v.sensGreen), kGreen));
        v.sensBlue = BlueSensitivity(v, v.wavelength);
        d.push_back(dot(v.wavelength, sensitivityY(v.sensBlue), kBlue));
    }
    d.push_back(autoRedraw(false));
    return d;
}

}  // namespace durve
