// The colour wheel program's computations without any window: the hue
// channel, the placing and colouring of one dot, and the three disc drawings.
// The drawings run against an abstract canvas, so their loops, yields and
// pauses can be followed without a window system.
#pragma once

#include <common/basic.h>
#include <common/variant.h>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace pastrevo {

using common::Variant;

// State variables of the wheel window, shared by every handler and by a
// drawing that runs nested inside another one.
struct WheelVars {
    float piValue = 0.0f;
    Variant angleStep;
    common::Int16 pointIndex;
    float pointX = 0.0f;
    float pointY = 0.0f;
    float ringRadius = 0.0f;
    common::Int16 chanRed;
    common::Int16 chanGreen;
    common::Int16 chanBlue;
    float whiteShare = 0.0f;
    float brightnessFactor = 0.0f;
    common::Int16 pauseFlag;
};

inline constexpr char kHaltCaption[] = "Halt";
inline constexpr char kWeiterCaption[] = "Weiter";
inline constexpr int kDotsPerRing = 500;

// Pi and the angle between neighbouring dots, as the window's load sets them.
void setAngles(WheelVars& vars);

// One primary's share of a hue angle in radians: 254 on a 120-degree plateau,
// 0 on a 120-degree stretch, 60-degree ramps between (0 to 254 as floats).
// Angles above 2 pi are reduced twice by 2 pi; the reduced angle is written
// back to `angle`.
Variant HueChannel(float& angle, float piValue);

// The three channel values of the dot `pointIndex` on the ring `ringRadius`;
// also sets `pointX` and `pointY`.
struct DotHues {
    Variant red, green, blue;
};
DotHues placeDot(WheelVars& vars);

// Component rules: the bare channel, the channel mixed with a share of white,
// and a component dimmed by a brightness factor.
std::int16_t fullComponent(const Variant& hue);
std::int16_t mixedComponent(const Variant& hue, float whiteShare);
std::int16_t dimmedComponent(std::int16_t component, float brightness);

// What the drawings use of their window.
class WheelCanvas {
public:
    virtual ~WheelCanvas() = default;
    virtual void setDrawWidth(int pixels) = 0;
    virtual void Cls() = 0;
    virtual void PSet(float x, float y, common::Colour colour) = 0;
    // Runs pending events; may run other handlers, nested drawings among
    // them, and may not come back at all when the window went away.
    virtual void DoEvents() = 0;
    virtual void setStopCaption(const std::string& caption) = 0;
};

// The wheel of fully saturated hues: 125 rings, no yields.
void DrawWheel(WheelVars& vars, WheelCanvas& canvas);
// The saturation disc: 200 rings fading to white, a yield and the pause spin
// after each.
void DrawSaturationDisc(WheelVars& vars, WheelCanvas& canvas);
// Ten saturation discs at brightness 1.0 down to 0.1, over a cleared window.
void DrawBrightnessDiscs(WheelVars& vars, WheelCanvas& canvas);

// Holds a drawing while the pause flag is set.
void PauseSpin(WheelVars& vars, WheelCanvas& canvas);

// Flips the pause flag; gives the stop button's new caption.
std::string TogglePause(WheelVars& vars);

// The component texts of the probe: red, green and blue of the colour value
// read back under the pointer; none where Point gave no colour (outside the
// window).
struct ProbeTexts {
    std::string red, green, blue;
};
std::optional<ProbeTexts> probeTexts(common::Colour colour);

}  // namespace pastrevo
