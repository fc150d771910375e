// Drawings as data: a model computes the steps of a drawing without any
// window; the window replays them on one of its surfaces (forms::replay).
#pragma once

#include <optional>
#include <vector>

#include "basic.h"

namespace common {

enum class DrawKind {
    AutoRedraw,  // value 1: what follows goes into the kept image too; 0: the screen only
    DrawWidth,   // pen width in pixels: value
    DrawStyle,   // 0 solid, 2 dotted: value
    Cls,         // wipe what is not kept, current point to (0, 0)
    Line,        // from (x1, y1) to (x2, y2)
    LineTo,      // from the current point to (x2, y2)
    PSet,        // a dot DrawWidth pixels across at (x1, y1)
    Box,         // outline of the box with corners (x1, y1) and (x2, y2)
};

struct DrawOp {
    DrawKind kind = DrawKind::Line;
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    std::optional<Colour> colour;  // empty: the surface's ForeColor
    int value = 0;                 // AutoRedraw, DrawWidth, DrawStyle

    friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

using Drawing = std::vector<DrawOp>;

namespace draw {
inline DrawOp autoRedraw(bool on) {
    return {DrawKind::AutoRedraw, 0, 0, 0, 0, {}, on ? 1 : 0};
}
inline DrawOp drawWidth(int pixels) {
    return {DrawKind::DrawWidth, 0, 0, 0, 0, {}, pixels};
}
inline DrawOp drawStyle(int style) {
    return {DrawKind::DrawStyle, 0, 0, 0, 0, {}, style};
}
inline DrawOp cls() {
    return {DrawKind::Cls, 0, 0, 0, 0, {}, 0};
}
inline DrawOp line(float x1, float y1, float x2, float y2, std::optional<Colour> c = {}) {
    return {DrawKind::Line, x1, y1, x2, y2, c, 0};
}
inline DrawOp lineTo(float x2, float y2, std::optional<Colour> c = {}) {
    return {DrawKind::LineTo, 0, 0, x2, y2, c, 0};
}
inline DrawOp pset(float x, float y, std::optional<Colour> c = {}) {
    return {DrawKind::PSet, x, y, 0, 0, c, 0};
}
inline DrawOp box(float x1, float y1, float x2, float y2, std::optional<Colour> c = {}) {
    return {DrawKind::Box, x1, y1, x2, y2, c, 0};
}
}  // namespace draw

}  // namespace common
