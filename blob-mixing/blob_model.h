// Computations of the blob mixing program, free of any window code: the
// colour pairs, the blob sizes and the two interleaved blob grids.
#pragma once

#include <optional>
#include <string>

#include "basic.h"

namespace weldo {

// State variables of the window, in the window's order; all 0 at load. The
// window inherits them so that its handlers share them. The grid loops count
// with blobX and blobY themselves, so a drawing that runs nested inside
// another one (while it yields) moves the interrupted drawing's counters too.
struct BlobVars {
    float blobX = 0;  // x of the current grid point; column counter
    float blobY = 0;  // y of the current grid point; row counter
    float blobSize = 0;
    common::Int16 pairMode = 0;
    common::Int16 infoVisible = 0;
};

// Blob size after the window first becomes active, and after a colour button.
inline constexpr float kStartBlobSize = 160.0f;
inline constexpr float kButtonBlobSize = 16.0f;

// Grid bounds in Picture1's pixels.
inline constexpr float kFirstGridRight = 288.0f;  // first grid: x from 0 up to here
inline constexpr float kSecondGridFrom = 352.0f;  // second grid: x from here down
inline constexpr float kSecondGridTo = 64.0f;
inline constexpr float kLastRow = 240.0f;  // both grids: y from 0 up to here

inline constexpr common::Colour kRed = 0x0000FF;
inline constexpr common::Colour kGreen = 0x00FF00;
inline constexpr common::Colour kBlue = 0xFF0000;
inline constexpr common::Colour kYellow = 0x00FFFF;

struct ColourPair {
    common::Colour first;   // first grid
    common::Colour second;  // second grid
};

// The two colours of pair mode 1 (red-green), 2 (red-blue), 3 (green-blue)
// or 4 (yellow-blue); none for any other mode.
std::optional<ColourPair> colourPair(common::Int16 mode);

// Half the size as a 32-bit float, but never below 1.
float halvedBlobSize(float size);

// Pen width for a blob size: whole-number rounding, ties to even (2.5 -> 2).
std::int16_t penWidth(float size);

// The size box's text, with the locale's decimal sign ("Klecksgröße = 2,5").
std::string sizeText(float size);

// Draws the two grids: plot(x, y, colour) sets one blob, yield() lets other
// events run after it. With a fixed size the step is twice that size and the
// second grid's shift is that size; without one, each loop takes its step
// from 2 * blobSize when it starts and each blob its shift from blobSize.
// Bounds and steps are fixed when a loop starts and the counters are the
// shared state variables, so a drawing nested in yield() leaves this one to
// go on from the counters it finds: blobY beyond the last row ends the
// current column at once.
template <class Plot, class Yield>
void drawBlobPattern(BlobVars& v, common::Colour first, common::Colour second, std::optional<float> fixedSize,
                     Plot&& plot, Yield&& yield) {
    auto step = [&] { return fixedSize ? 2.0f * *fixedSize : 2.0f * v.blobSize; };
    auto shift = [&] { return fixedSize ? *fixedSize : v.blobSize; };

    common::floatLoop(v.blobX, 0.0f, kFirstGridRight, step(), [&] {
        common::floatLoop(v.blobY, 0.0f, kLastRow, step(), [&] {
            plot(v.blobX, v.blobY, first);
            yield();
        });
    });
    common::floatLoop(v.blobX, kSecondGridFrom, kSecondGridTo, -step(), [&] {
        common::floatLoop(v.blobY, 0.0f, kLastRow, step(), [&] {
            plot(v.blobX + shift(), v.blobY + shift(), second);
            yield();
        });
    });
}

}  // namespace weldo
