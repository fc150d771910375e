/*
 * Implements the mixer's colour model on one shared MixerVars. DeriveFromComponents turns red,
 * green and blue into brightness, white share, pure colour and hue. ComputePistons and MixFromHue
 * go the other way. HueFromPointer sets the hue from a click on the circle. The slider mappings,
 * the field colours and the ring and marker drawings through a Canvas round it out. Several fields
 * double as working variables (extremeValue, hue, ringRadius, markX, markY), so any call may leave
 * them changed.
 */
#include "mixer_model.h"

#include <cmath>

namespace zaphel {

using common::CInt;
using common::RGB;

// Every step below is a float operation on floats, so each intermediate
// result is rounded to single precision as the program's types demand.

float PrimaryShare(float& angle) {
    // One fold each way, written back: an angle above 720 stays above 360.
    if (angle > 360.0f) angle = angle - 360.0f;
    // Example: -30 folds to 330, which lies on the red plateau and gives 1.
    if (angle < 0.0f) angle = angle + 360.0f;
    const float a = angle;
    if (a >= 0.0f && a < 60.0f) return 1.0f;
    // Falling ramp: at 90 degrees the share is 1 - 30/60 = 0.5.
    if (a >= 60.0f && a < 120.0f) return 1.0f - (a - 60.0f) / 60.0f;
    if (a >= 120.0f && a < 240.0f) return 0.0f;
    if (a >= 240.0f && a < 300.0f) return (a - 240.0f) / 60.0f;
    if (a >= 300.0f && a <= 360.0f) return 1.0f;
    // Reached only by an angle still outside 0..360 after its single fold, e.g. 800 becomes 440.
    return 0.0f;
}

// Example: (255, 128, 0) matches only the rule b == 0 && r == 255, so hue = 128/255*60, about
// 30.1.
float HueFromRGB(MixerVars& v, float r, float g, float b) {
    // Every matching rule assigns; the later one wins (pure red gives 0, not 360).
    if (r == 0.0f && g == 255.0f) v.hue = 120.0f + (b / 255.0f) * 60.0f;
    if (r == 0.0f && b == 255.0f) v.hue = 240.0f - (g / 255.0f) * 60.0f;
    if (g == 0.0f && b == 255.0f) v.hue = 240.0f + (r / 255.0f) * 60.0f;
    if (g == 0.0f && r == 255.0f) v.hue = 360.0f - (b / 255.0f) * 60.0f;
    if (b == 0.0f && r == 255.0f) v.hue = (g / 255.0f) * 60.0f;
    if (b == 0.0f && g == 255.0f) v.hue = 120.0f - (r / 255.0f) * 60.0f;
    return v.hue;
}

float MaxComponent(MixerVars& v, float a, float b, float c) {
    // Ties move extremeValue to the later argument, which has the same value, so the result is
    // unchanged.
    v.extremeValue = a;
    if (b >= v.extremeValue) v.extremeValue = b;
    if (c >= v.extremeValue) v.extremeValue = c;
    return v.extremeValue;
}

float MinComponent(MixerVars& v, float a, float b, float c) {
    v.extremeValue = a;
    if (b <= v.extremeValue) v.extremeValue = b;
    if (c <= v.extremeValue) v.extremeValue = c;
    return v.extremeValue;
}

MixKind DeriveFromComponents(MixerVars& v) {
    auto maxOf = [&v] { return MaxComponent(v, v.mixRed, v.mixGreen, v.mixBlue); };
    auto minOf = [&v] { return MinComponent(v, v.mixRed, v.mixGreen, v.mixBlue); };
    v.brightness = maxOf();
    // Written as a negated test so a brightness of 0, or anything not above 0, counts as black.
    if (!(v.brightness > 0.0f)) return MixKind::Black;
    // Example (200, 100, 50): brightness 200, white share 50/200 = 0.25, stroke 150. Pure colour
    // is red 255, green 50/150*255 = 85, blue 0, and the hue is 85/255*60 = 20.
    v.whiteShare = minOf() / v.brightness;
    const float top = maxOf();
    v.pistonStroke = top - minOf();
    if (!(v.pistonStroke > 0.0f)) return MixKind::Grey;
    v.pureRed = ((v.mixRed - minOf()) / v.pistonStroke) * 255.0f;
    v.pureGreen = ((v.mixGreen - minOf()) / v.pistonStroke) * 255.0f;
    v.pureBlue = ((v.mixBlue - minOf()) / v.pistonStroke) * 255.0f;
    HueFromRGB(v, v.pureRed, v.pureGreen, v.pureBlue);
    return MixKind::Coloured;
}

void ComputePistons(MixerVars& v) {
    // Doubles throughout, each result stored as a float.
    const double brightness = v.brightness, whiteShare = v.whiteShare;
    // Reversing the example: stroke (1-0.25)*200 = 150, then red 255/255*150 + 200*0.25 = 200,
    // green 85/255*150 + 50 = 100, blue 50.
    v.pistonStroke = float((1.0 - whiteShare) * brightness);
    const double stroke = v.pistonStroke;
    v.mixRed = float(double(v.pureRed) / 255.0 * stroke + brightness * whiteShare);
    v.mixGreen = float(double(v.pureGreen) / 255.0 * stroke + brightness * whiteShare);
    v.mixBlue = float(double(v.pureBlue) / 255.0 * stroke + brightness * whiteShare);
}

bool HueFromPointer(MixerVars& v, int button, float x, float y) {
    if (button != 1) return false;
    const double X = x, Y = y;
    // A point exactly on radius 99 is rejected, and so is any button value other than 1.
    if (!(X * X + Y * Y < double(kPickRadius) * kPickRadius)) return false;
    const double pi = v.piValue;
    // Angles grow counter-clockwise on the screen, whose y grows downwards.
    if (X == 0 && Y < 0) {
        v.hue = 90.0f;
    } else if (X == 0 && Y > 0) {
        v.hue = 270.0f;
    } else if (X < 0 && Y != 0) {
        // Example: X = -10, Y = -10 (up-left): atan(-1) gives -45 degrees, plus 180 is 135.
        v.hue = float(std::atan(-Y / X) / pi * 180.0 + 180.0);
    } else if (X > 0 && Y > 0) {
        v.hue = float(std::atan(-Y / X) / pi * 180.0 + 360.0);
    } else if (X > 0 && Y < 0) {
        // Example: X = 10, Y = -10 (up-right): atan(1) gives 45 degrees.
        v.hue = float(std::atan(-Y / X) / pi * 180.0);
    } else if (X > 0) {
        v.hue = 0.0f;
    } else if (X < 0) {
        v.hue = 180.0f;
    }
    // The centre has no hue: the last one stays.
    return true;
}

void MixFromHue(MixerVars& v) {
    // Red passes `hue` itself, so its fold is kept; green and blue pass copies.
    v.mixRed = PrimaryShare(v.hue) * v.pistonStroke + v.whiteShare * v.brightness;
    float green = v.hue + 240.0f;
    v.mixGreen = PrimaryShare(green) * v.pistonStroke + v.whiteShare * v.brightness;
    float blue = v.hue + 120.0f;
    v.mixBlue = PrimaryShare(blue) * v.pistonStroke + v.whiteShare * v.brightness;
}

std::int16_t ComponentSliderValue(float component) {
    return CInt(255.0f - component);
}

void BrightnessFromSlider(MixerVars& v, common::Int16 value) {
    // Slider value 255 would give brightness 0, which MixKind treats as black, so 1 is used
    // instead.
    v.brightness = float(std::int16_t(common::Int16(255) - value));
    if (v.brightness == 0.0f) v.brightness = 1.0f;
}

void WhiteShareFromSlider(MixerVars& v, common::Int16 value) {
    v.whiteShare = float(double(std::int16_t(value)) / 100.0);
    // Value 100 would give a white share of 1, which makes the stroke 0 in ComputePistons; 0.99
    // keeps a stroke.
    if (v.whiteShare == 1.0f) v.whiteShare = 0.99f;
}

std::int16_t BrightnessSliderValue(const MixerVars& v) {
    return CInt(255.0f - v.brightness);
}

std::int16_t SaturationSliderValue(const MixerVars& v) {
    return CInt(v.whiteShare * 100.0f);
}

Colour MixColour(const MixerVars& v) {
    return RGB(CInt(v.mixRed), CInt(v.mixGreen), CInt(v.mixBlue));
}
Colour RedArmColour(const MixerVars& v) {
    return RGB(CInt(v.mixRed), 0, 0);
}
Colour GreenArmColour(const MixerVars& v) {
    return RGB(0, CInt(v.mixGreen), 0);
}
Colour BlueArmColour(const MixerVars& v) {
    return RGB(0, 0, CInt(v.mixBlue));
}

void SetStartValues(MixerVars& v) {
    v.mixRed = 0;
    v.mixGreen = 0;
    v.mixBlue = 0;
    v.brightness = 255;
    v.pistonStroke = 255;
    v.whiteShare = 0;
    // Pi computed as 4*atan(1), stored as a float.
    v.piValue = float(4.0 * std::atan(1.0));
}

void DrawHueRing(MixerVars& v, Canvas& canvas) {
    constexpr Colour white = 0xFFFFFF;
    canvas.Cls();
    canvas.setAutoRedraw(true);
    canvas.setDrawWidth(4);
    // Radii 105, 102, ... 30 (26 rings), each with hue stepping by 0.1 degree, about 3,600 dots
    // per ring.
    common::floatLoop(v.ringRadius, 105.0f, 30.0f, -3.0f, [&] {
        common::floatLoop(v.hue, 0.0f, 360.0f, 0.1f, [&] {
            const double angle = double(v.hue) * double(v.piValue) / 180.0;
            v.markX = float(double(v.ringRadius) * std::cos(angle));
            v.markY = float(-double(v.ringRadius) * std::sin(angle));
            v.mixRed = 255.0f * PrimaryShare(v.hue);
            float green = v.hue + 240.0f;
            v.mixGreen = 255.0f * PrimaryShare(green);
            float blue = v.hue + 120.0f;
            v.mixBlue = 255.0f * PrimaryShare(blue);
            canvas.PSet(v.markX, v.markY, MixColour(v));
        });
    });
    // Circles one unit apart merge into a white disc under the wide pen.
    common::floatLoop(v.ringRadius, 0.0f, 30.0f, 1.0f, [&] { canvas.Circle(0, 0, v.ringRadius, white); });
    // Components reset to black; hue and ringRadius keep the values the loops ended on.
    v.mixRed = 0;
    v.mixGreen = 0;
    v.mixBlue = 0;
    canvas.setAutoRedraw(false);
    canvas.setDrawWidth(1);
}

void DrawMarkerAtHue(MixerVars& v, Canvas& canvas, Colour foreColor) {
    canvas.Cls();
    const double angle = double(v.hue) * double(v.piValue) / 180.0;
    // Example: hue 90 puts the marker at (0, -80), the top of the circle because y grows
    // downwards.
    v.markX = float(double(kMarkerRadius) * std::cos(angle));
    v.markY = float(-double(kMarkerRadius) * std::sin(angle));
    canvas.Circle(v.markX, v.markY, 4, foreColor);
}

void DrawMarkerAtCentre(Canvas& canvas, Colour colour) {
    canvas.Cls();
    canvas.Circle(0, 0, 4, colour);
}

}  // namespace zaphel
