// Computations of the colour cube program, free of any window code: the
// oblique projection of the colour cube and its cage, the drawings of both as
// data, the observer's random walk through the cage, and the runtime's
// pseudo-random sequence behind it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "basic.h"
#include "drawing.h"

namespace nelbat {

using common::Colour;
using common::Int16;

// State variables of the main window, in the window's order; all 0 at load.
// The window inherits them so that its handlers share them.
struct CubeVars {
    Int16 observerRed = 0;  // the observer's colour, 0..305 (RGB caps at 255)
    Int16 observerGreen = 0;
    Int16 observerBlue = 0;
    Int16 frameMode = 0;   // 1: the frame shows the reference colour; 0: black
    Int16 edgeLength = 0;  // the cage's edge in colour units, 1..50 once painted
    Int16 stepRed = 0;     // the observer's steps from the reference corner
    Int16 stepGreen = 0;
    Int16 stepBlue = 0;
    Int16 refRed = 0;  // the reference colour: the cage's front lower left corner
    Int16 refGreen = 0;
    Int16 refBlue = 0;
    // Loop counter of the cage drawing. A variant that only ever holds a
    // 16-bit whole number (edge length down to -1), so a checked 16-bit
    // integer behaves the same.
    Int16 cageDepth = 0;
};

// ---- Projection ----

// A point of the cube picture's scale (x to the right, y upwards).
struct PlanePoint {
    float x = 0;
    float y = 0;
    friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

// Red to the right, blue upwards, green into the depth: a unit of green moves
// the point a third of a unit left and up. Computed in double, handed over as
// float.
PlanePoint project(double red, double green, double blue);

// The cube picture's user scale: x from -150 to 380, y from 400 down to -50.
inline constexpr float kScaleLeft = -150;
inline constexpr float kScaleTop = 400;
inline constexpr float kScaleWidth = 530;
inline constexpr float kScaleHeight = -450;

// Colours of the drawings.
inline constexpr Colour kCubeBack = 0x808080;    // RGB(128, 128, 128)
inline constexpr Colour kCageColour = 0xB4B4B4;  // RGB(180, 180, 180)
inline constexpr Colour kFrontFace = 0xC8C8C8;   // RGB(200, 200, 200)

// ---- Drawings as data, replayed in order on the cube picture ----

using common::Drawing;
using common::DrawKind;
using common::DrawOp;

// The wire-frame cube, drawn once into the kept image: the three axes in
// their colours from the black corner, the three edges at the hidden yellow
// corner dotted, the other six solid white. Ends with AutoRedraw off, pen
// width 1 and a Cls.
Drawing cubeDrawing();

// The cage for the reference corner and edge length of v, over the kept
// cube: Cls, four dotted guides from the axes to the reference corner, the
// cross-sections from the back (green G + e) to the front, the lighter front
// face, then the cube's front top edge and the blue axis again. The loop
// counter is v.cageDepth.
Drawing drawCage(CubeVars& v);

// ---- The runtime's pseudo-random numbers ----

// A 24-bit linear congruential sequence, x = (x * 1140671485 + 12820163)
// mod 2^24 from the start value 327680; each number is x / 2^24 as a float,
// uniform in [0, 1). Never seeded, so every run draws the same numbers.
class RandomSequence {
public:
    static constexpr std::uint32_t kStart = 327680;
    float next();
    std::uint32_t state() const { return x_; }

private:
    std::uint32_t x_ = kStart;
};

// The next number of the program's one sequence.
float Rnd();
// Back to the first number of the sequence (tests: as at a program's start).
void restartRnd();

// ---- The observer ----

// A reference component from its inverted slider: the top of the bar is 255.
Int16 sliderComponent(Int16 value);

// One step of the observer: the product of the random number and the edge
// length in single precision, rounded to the nearest whole number with
// halves to even, so 0 and edgeLength come up half as often as the others.
Int16 randomStep(float rnd, Int16 edgeLength);

// The tick's arithmetic after the edge length is read: three steps drawn
// from rnd in the order red, green, blue, the observer's colour as the
// sliders' reference components plus the steps; with edge length 1 the
// observer keeps exactly the reference colour (the steps stay as drawn).
template <class Random>
void takeObserverStep(CubeVars& v, Int16 vscroll1, Int16 vscroll2, Int16 vscroll3, Random&& rnd) {
    v.stepRed = randomStep(rnd(), v.edgeLength);
    v.stepGreen = randomStep(rnd(), v.edgeLength);
    v.stepBlue = randomStep(rnd(), v.edgeLength);
    v.observerRed = sliderComponent(vscroll1) + v.stepRed;
    v.observerGreen = sliderComponent(vscroll2) + v.stepGreen;
    v.observerBlue = sliderComponent(vscroll3) + v.stepBlue;
    if (v.edgeLength == 1) {
        v.observerRed = v.observerRed - v.stepRed;
        v.observerGreen = v.observerGreen - v.stepGreen;
        v.observerBlue = v.observerBlue - v.stepBlue;
    }
}

Colour observerColour(const CubeVars& v);

// ---- Reference and frame ----

// All three reference components from the three sliders, whichever moved.
void setReference(CubeVars& v, Int16 vscroll1, Int16 vscroll2, Int16 vscroll3);
Colour referenceColour(const CubeVars& v);

// Flips the frame between the reference colour and black.
void toggleFrame(CubeVars& v);
// The frame's colour for frameMode 0 (black); otherwise the reference colour.
Colour frameColour(const CubeVars& v);

}  // namespace nelbat
