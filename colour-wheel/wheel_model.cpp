/*
 * Computes the colour wheel's dots and draws three pictures of them onto an abstract canvas.
 * setAngles must run first: it fills piValue and angleStep, which placeDot reads to turn
 * pointIndex into an angle, a position on the ring ringRadius, and three HueChannel values a third
 * of a turn apart. The drawings step ringRadius inward and pointIndex round each ring, turn the
 * channel values into components (bare, mixed with white by radius, or mixed and then dimmed) and
 * PSet each dot. All their state lives in the shared WheelVars, so a handler run inside a
 * drawing's DoEvents reads and changes the same counters and pause flag.
 */
#include "wheel_model.h"

#include <cmath>
#include <ostream>

namespace pastrevo {

void setAngles(WheelVars& vars) {
    // 4 atan(1) is pi in double; the cast leaves the float 3.14159274 that every later angle uses.
    vars.piValue = float(4.0 * std::atan(1.0));
    // 500 steps make one full turn, so indexes 0 to 499 cover the circle once, each 0.012566371
    // apart.
    vars.angleStep = Variant::single(2.0f * vars.piValue / 500.0f);
}

Variant HueChannel(float& angle, float piValue) {
    const float P = piValue;
    const float twoP = 2.0f * P;
    // Two reductions cover every angle the drawings pass (below 4 pi).
    if (angle > twoP) angle = angle - twoP;
    if (angle > twoP) angle = angle - twoP;
    const float a = angle;

    // The outer ramp bounds are 64-bit products; comparing the float angle
    // against them exactly decides the dots that sit right on a bound.
    const double sevenSixthsP = 7.0 / 6.0 * double(P);
    const double threeHalvesP = 3.0 / 2.0 * double(P);

    Variant F;  // stays empty (counts as 0) only for angles beyond 6 pi
    // Example a = 1: past P/6 (0.5236) and below P/2, so F = 2 - 6/P = 0.0901, giving (0.0901 + 1)
    // * 127 = 138.44788.
    if (a < P / 6.0f) {
        F = Variant::integer(1);
    } else if (a < P / 2.0f) {
        const float sixA = 6.0f * a;
        const float ratio = sixA / P;
        F = Variant::single(2.0f - ratio);
    } else if (double(a) < sevenSixthsP) {
        F = Variant::integer(-1);
    } else if (double(a) < threeHalvesP) {
        const float sixOverP = 6.0f / P;
        const float product = a * sixOverP;
        F = Variant::single(product - 8.0f);
    } else if (a <= twoP) {
        F = Variant::integer(1);
    }

    if (F.kind() == Variant::Kind::Single) {
        const float shifted = F.toSingle() + 1.0f;
        return Variant::single(shifted * 127.0f);
    }
    // Whole numbers stay whole: 254, 0, or 127 for an empty F.
    return Variant::integer(std::int16_t((F.toInteger() + 1) * 127));
}

DotHues placeDot(WheelVars& vars) {
    const float P = vars.piValue;
    const float T = 2.0f * P / 3.0f;
    const float Q = P * 4.0f / 3.0f;
    const float a = float(vars.pointIndex.value()) * vars.angleStep.toSingle();

    // Index 0 sits at -T (upper left), and the index runs clockwise on a
    // screen whose y grows downwards.
    const float turned = a - T;
    // Index 0 on ring 1000: turned is -2P/3, so the dot lands at (-500, -866), above and left of
    // the centre.
    vars.pointX = float(double(vars.ringRadius) * std::cos(double(turned)));
    vars.pointY = float(double(vars.ringRadius) * std::sin(double(turned)));

    // Each call gets its own temporary: the reduction's write-back is lost.
    float redAngle = a;
    // Index 0 gives green 0 on the floor and blue 127 at the ramp's middle, next to red's 254.
    float greenAngle = a + T;
    float blueAngle = a + Q;
    DotHues hues;
    hues.red = HueChannel(redAngle, P);
    hues.green = HueChannel(greenAngle, P);
    hues.blue = HueChannel(blueAngle, P);
    return hues;
}

std::int16_t fullComponent(const Variant& hue) {
    // Rounding is the Variant's own; the tests expect a ramp value of 126.5 to give 126.
    return hue.toInteger();
}

std::int16_t mixedComponent(const Variant& hue, float whiteShare) {
    // Linear blend towards white: hue 127 at share 0.5 gives 63.5 + 127.5 = 191.
    const float colourShare = 1.0f - whiteShare;
    const float white = 255.0f * whiteShare;
    const float coloured = hue.toSingle() * colourShare;
    const float sum = coloured + white;
    return common::CInt(sum);
}

std::int16_t dimmedComponent(std::int16_t component, float brightness) {
    // The product of a 16-bit whole number and a float is exact in 64 bits.
    return common::CInt(double(component) * double(brightness));
}

namespace {

common::Colour dotColour(const WheelVars& vars) {
    return common::RGB(vars.chanRed, vars.chanGreen, vars.chanBlue);
}

float whiteShareOf(float radius) {
    // Share 0 on the outer ring at 1000, 0.5 at 500, 0.995 on the innermost disc ring at 5.
    return (1000.0f - radius) / 1000.0f;
}

}  // namespace

void DrawWheel(WheelVars& vars, WheelCanvas& canvas) {
    // The wheel neither yields nor checks the pause flag, so no other handler runs while it draws.
    canvas.setDrawWidth(10);
    common::floatLoop(vars.ringRadius, 1000.0f, 3.0f, -8.0f, [&] {
        for (vars.pointIndex = 0; vars.pointIndex <= 499; ++vars.pointIndex) {
            const DotHues hues = placeDot(vars);
            vars.chanRed = fullComponent(hues.red);
            vars.chanGreen = fullComponent(hues.green);
            vars.chanBlue = fullComponent(hues.blue);
            canvas.PSet(vars.pointX, vars.pointY, dotColour(vars));
        }
    });
}

void DrawSaturationDisc(WheelVars& vars, WheelCanvas& canvas) {
    canvas.setDrawWidth(10);
    common::floatLoop(vars.ringRadius, 1000.0f, 3.0f, -5.0f, [&] {
        for (vars.pointIndex = 0; vars.pointIndex <= 499; ++vars.pointIndex) {
            const DotHues hues = placeDot(vars);
            vars.whiteShare = whiteShareOf(vars.ringRadius);
            vars.chanRed = mixedComponent(hues.red, vars.whiteShare);
            vars.chanGreen = mixedComponent(hues.green, vars.whiteShare);
            vars.chanBlue = mixedComponent(hues.blue, vars.whiteShare);
            canvas.PSet(vars.pointX, vars.pointY, dotColour(vars));
        }
        canvas.DoEvents();
        PauseSpin(vars, canvas);
    });
    // Reached only when all rings are done; a yield that never returns leaves the caption as it
    // was.
    canvas.setStopCaption(kHaltCaption);
}

void DrawBrightnessDiscs(WheelVars& vars, WheelCanvas& canvas) {
    canvas.setDrawWidth(20);
    canvas.Cls();
    // The brightness counter falls by 0.1 in float, so the levels drift, e.g. 0.49999991 for the
    // sixth.
    common::floatLoop(vars.brightnessFactor, 1.0f, 0.0f, -0.1f, [&] {
        common::floatLoop(vars.ringRadius, 1000.0f, 3.0f, -10.0f, [&] {
            for (vars.pointIndex = 0; vars.pointIndex <= 499; ++vars.pointIndex) {
                const DotHues hues = placeDot(vars);
                vars.whiteShare = whiteShareOf(vars.ringRadius);
                vars.chanRed = mixedComponent(hues.red, vars.whiteShare);
                vars.chanGreen = mixedComponent(hues.green, vars.whiteShare);
                vars.chanBlue = mixedComponent(hues.blue, vars.whiteShare);
                canvas.PSet(vars.pointX, vars.pointY,
                            common::RGB(dimmedComponent(vars.chanRed, vars.brightnessFactor),
                                        dimmedComponent(vars.chanGreen, vars.brightnessFactor),
                                        dimmedComponent(vars.chanBlue, vars.brightnessFactor)));
            }
            canvas.DoEvents();
            PauseSpin(vars, canvas);
        });
        // This yield has no pause spin after it, so a Halt pressed here holds only after the next
        // level's first ring, or never after the tenth.
        canvas.DoEvents();
    });
}

void PauseSpin(WheelVars& vars, WheelCanvas& canvas) {
    while (vars.pauseFlag == 1) canvas.DoEvents();
}

std::string TogglePause(WheelVars& vars) {
    vars.pauseFlag = common::Int16(1) - vars.pauseFlag;
    return vars.pauseFlag == 1 ? kWeiterCaption : kHaltCaption;
}

std::optional<ProbeTexts> probeTexts(common::Colour colour) {
    const std::optional<common::Components> c = common::probeSplit(colour);
    if (!c) return std::nullopt;
    return ProbeTexts{common::Str(c->red), common::Str(c->green), common::Str(c->blue)};
}

}  // namespace pastrevo
