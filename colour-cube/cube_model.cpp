#include "cube_model.h"

namespace nelbat {

namespace {

constexpr Colour kWhite = 0xFFFFFF;

using common::draw::autoRedraw;
using common::draw::box;
using common::draw::cls;
using common::draw::drawStyle;
using common::draw::drawWidth;
using common::draw::line;
using common::draw::lineTo;

}  // namespace

PlanePoint project(double red, double green, double blue) {
    return PlanePoint{float(red - green / 3), float(blue + green / 3)};
}

Drawing cubeDrawing() {
    // The back face's offsets; 255 / 3 is exactly 85.
    const double depth = 255.0 / 3;
    const double hiddenX = 255 - 255.0 / 3;
    const double backTop = 255.0 / 3 + 255;
    return {
        autoRedraw(true),
        drawWidth(1),
        // The axes from the black corner.
        line(0, 0, 255, 0, common::RGB(255, 0, 0)),
        line(0, 0, -depth, depth, common::RGB(0, 255, 0)),
        line(0, 0, 0, 255, common::RGB(0, 0, 255)),
        // Front top, the top face and the back left edge, from the blue corner.
        lineTo(255, 255),
        lineTo(hiddenX, backTop),
        lineTo(-depth, backTop),
        lineTo(-depth, depth),
        // Two of the three edges at the hidden yellow corner.
        drawStyle(2),
        lineTo(hiddenX, depth),
        lineTo(255, 0),
        drawStyle(0),
        lineTo(255, 255),
        drawStyle(2),
        line(hiddenX, depth, hiddenX, backTop),
        drawStyle(0),
        line(-depth, backTop, 0, 255),
        autoRedraw(false),
        drawWidth(1),
        cls(),
    };
}

Drawing drawCage(CubeVars& v) {
    Drawing d;
    d.reserve(64);
    d.push_back(cls());
    // Dotted guides from the axes to the reference corner.
    {
        const double R = v.refRed, G = v.refGreen, B = v.refBlue;
        d.push_back(drawStyle(2));
        d.push_back(line(-G / 3, G / 3, R - G / 3, G / 3));
        d.push_back(lineTo(R, 0));
        d.push_back(line(R - G / 3, G / 3, R - G / 3, G / 3 + B));
        d.push_back(lineTo(0, B));
    }
    d.push_back(drawWidth(1));
    d.push_back(drawStyle(0));

    // The cross-sections, the back first. The bound is taken once; each pass
    // reads the state variables afresh.
    const Int16 last = v.edgeLength;
    for (v.cageDepth = last; v.cageDepth >= 0; --v.cageDepth) {
        const double R = v.refRed, B = v.refBlue, e = v.edgeLength;
        const double depth = (double(v.refGreen.value()) + v.cageDepth.value()) / 3;
        d.push_back(box(R - depth, B + depth, R - depth + e, B + depth + e, kCageColour));
    }
    {
        const double R = v.refRed, G = v.refGreen, B = v.refBlue, e = v.edgeLength;
        d.push_back(box(R - G / 3, B + G / 3, R - G / 3 + e, B + G / 3 + e, kFrontFace));
    }
    // The cube's front top edge and the blue axis, over the cage.
    d.push_back(line(0, 255, 255, 255, kWhite));
    d.push_back(line(0, 255, 0, 0, common::RGB(0, 0, 255)));
    return d;
}

// ---- Random numbers ----

float RandomSequence::next() {
    x_ = std::uint32_t((std::uint64_t(x_) * 1140671485u + 12820163u) & 0xFFFFFFu);
    return float(x_) / 16777216.0f;  // exact: x has at most 24 bits
}

namespace {
RandomSequence& programSequence() {
    static RandomSequence sequence;
    return sequence;
}
}  // namespace

float Rnd() {
    return programSequence().next();
}

void restartRnd() {
    programSequence() = RandomSequence();
}

// ---- Observer, reference, frame ----

Int16 sliderComponent(Int16 value) {
    return Int16(255) - value;
}

Int16 randomStep(float rnd, Int16 edgeLength) {
    const float product = rnd * float(edgeLength.value());
    return Int16(common::CInt(product));
}

Colour observerColour(const CubeVars& v) {
    return common::RGB(v.observerRed, v.observerGreen, v.observerBlue);
}

void setReference(CubeVars& v, Int16 vscroll1, Int16 vscroll2, Int16 vscroll3) {
    v.refRed = sliderComponent(vscroll1);
    v.refGreen = sliderComponent(vscroll2);
    v.refBlue = sliderComponent(vscroll3);
}

Colour referenceColour(const CubeVars& v) {
    return common::RGB(v.refRed, v.refGreen, v.refBlue);
}

void toggleFrame(CubeVars& v) {
    v.frameMode = Int16(1) - v.frameMode;
}

Colour frameColour(const CubeVars& v) {
    return v.frameMode == 0 ? common::RGB(0, 0, 0) : referenceColour(v);
}

}  // namespace nelbat
