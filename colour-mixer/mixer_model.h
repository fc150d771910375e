// Colour model of the mixer program: one mixed colour held both as red,
// green and blue components and as hue, brightness and white share, the
// piston rule that converts between them, and the hue circle's drawings.
// Plain C++ without Qt: the window applies these steps to its controls and
// plays the drawings on its hue circle through a Canvas.
#pragma once

#include <cstdint>

#include "basic.h"

namespace zaphel {

using common::Colour;

// The main window's state variables, every one a 32-bit float. The window
// inherits them, so all its handlers share them for its lifetime; they start
// at 0 until the window's start-up sets them.
struct MixerVars {
    // Components of the mix: whole numbers once a slider's handler set them,
    // fractions while a piston or hue computation set them.
    float mixRed = 0;
    float mixGreen = 0;
    float mixBlue = 0;
    float brightness = 0;    // upper piston limit: the largest component
    float whiteShare = 0;    // lower limit divided by the upper one
    float pistonStroke = 0;  // distance between the limits
    // The mix stretched so that its smallest component is 0, its largest 255.
    float pureRed = 0;
    float pureGreen = 0;
    float pureBlue = 0;
    float hue = 0;  // degrees, 0 red, 120 green, 240 blue; also the ring's angle counter
    float piValue = 0;
    float markX = 0;  // point being drawn on the hue circle
    float markY = 0;
    float ringRadius = 0;    // radius counter of the ring drawing
    float extremeValue = 0;  // working value of MaxComponent and MinComponent
};

// ---- Conversions, all in 32-bit floats.

// Share of one primary at a hue angle (degrees), 0 to 1: a plateau of 120
// degrees, ramps of 60 and a zero stretch of 120. An angle above 360 or below
// 0 is folded once and written back into the caller's variable.
float PrimaryShare(float& angle);

// Hue of a pure colour (one component 0, one 255), stored in `hue` and
// returned; a colour that matches no rule leaves `hue` as it was.
float HueFromRGB(MixerVars& v, float r, float g, float b);

// Largest and smallest of three components, through `extremeValue`.
float MaxComponent(MixerVars& v, float a, float b, float c);
float MinComponent(MixerVars& v, float a, float b, float c);

// ---- The piston rule.

// What the components turned out to be after DeriveFromComponents.
enum class MixKind {
    Black,     // brightness 0: nothing else derived
    Grey,      // no stroke: pure colour and hue kept
    Coloured,  // pure colour and hue derived
};

// From the components: brightness, and unless black the white share and the
// stroke, and unless grey the pure colour and the hue. What is not derived
// keeps its last value, so a hue survives a trip through grey or black.
MixKind DeriveFromComponents(MixerVars& v);

// From the pure colour: the stroke from brightness and white share, then the
// three components (computed in doubles, stored as floats).
void ComputePistons(MixerVars& v);

// Sets `hue` from a pointer place of the hue circle (its own scale, centre at
// the origin, y down). Acts only for the left button alone and strictly
// inside radius 99; returns whether it acted. The centre leaves `hue`.
bool HueFromPointer(MixerVars& v, int button, float x, float y);

// From the hue: each component is its primary's share of the stroke above
// the lower limit. The fold of PrimaryShare may rewrite `hue`.
void MixFromHue(MixerVars& v);

// ---- Sliders. The component sliders read inverted: component = 255 - Value.

// Value that shows a component on its slider: CInt(255 - component).
std::int16_t ComponentSliderValue(float component);
// Brightness slider: 255 - Value, where 0 would leave no piston at all, so 1.
void BrightnessFromSlider(MixerVars& v, common::Int16 value);
// Saturation slider: Value / 100, short of a full white share (0.99 at most).
void WhiteShareFromSlider(MixerVars& v, common::Int16 value);
// Positions of the brightness and saturation sliders for the current values.
std::int16_t BrightnessSliderValue(const MixerVars& v);
std::int16_t SaturationSliderValue(const MixerVars& v);

// ---- Colours of the fields.
Colour MixColour(const MixerVars& v);
Colour RedArmColour(const MixerVars& v);
Colour GreenArmColour(const MixerVars& v);
Colour BlueArmColour(const MixerVars& v);

// ---- Start-up values (before the ring is drawn).
void SetStartValues(MixerVars& v);

// ---- The hue circle.

// A drawing surface in the hue circle's scale (-110 to 110 both ways, y down).
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void Cls() = 0;
    virtual void setAutoRedraw(bool on) = 0;
    virtual void setDrawWidth(int width) = 0;
    virtual void PSet(float x, float y, Colour colour) = 0;
    virtual void Circle(float x, float y, float radius, Colour colour) = 0;
};

constexpr float kMarkerRadius = 80;  // the marker's distance from the centre
constexpr float kPickRadius = 99;    // the pointer acts strictly inside this

// Ring of fully saturated hues (radius 105 down to 30, thick dots) around a
// white disc, kept by the surface. Uses hue, ringRadius, markX, markY and the
// components as working variables and leaves the components at 0.
void DrawHueRing(MixerVars& v, Canvas& canvas);

// Wipes the last marker and draws it on the ring at `hue`.
void DrawMarkerAtHue(MixerVars& v, Canvas& canvas, Colour foreColor);
// Wipes the last marker and draws it at the centre (grey or black mix).
void DrawMarkerAtCentre(Canvas& canvas, Colour colour);

}  // namespace zaphel
