/*
 * Rasterises dots, lines, boxes and circles into the shown 32-bit layer and, when present, the
 * kept layer, with no blending. Every primitive writes through plot, span or the dot fast path,
 * and these write the same value at the same place in both layers. The fast path addresses the
 * kept layer with the shown layer's stride and bounds, so both layers must share size and format.
 * The two copy functions cut a rectangle out of a layer and turn the alpha marks into opaque
 * pixels or into transparency.
 */
#include "raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace forms::raster {

namespace {

// Half-widths of a disc's rows, by diameter: row dy (from -top) spans
// [-left[dy], right[dy]] around the centre pixel.
struct DiscRows {
    // Rows above the centre pixel; for diameter 4, top is 1 and bottom is 2, and left/right are
    // indexed by dy + top.
    int top = 0;  // rows run from -top to bottom
    int bottom = 0;
    std::vector<int> left;
    std::vector<int> right;
};

// Diameters below 64 are built once into a process-wide table; larger ones live in one per-thread
// slot that is rebuilt whenever the diameter changes, so that reference lasts only until the next
// large call on that thread.
const DiscRows& discRows(int diameter) {
    static std::array<DiscRows, 64> cache;
    static std::array<bool, 64> ready{};
    auto build = [](int d) {
        DiscRows rows;
        // Odd diameters centre on a pixel, even ones on the corner to its
        // lower right (the extra row and column go to the right and bottom).
        const double centre = (d % 2) ? 0.0 : 0.5;
        // Squared radius in pixels; diameter 5 gives 6.25.
        const double r2 = (d / 2.0) * (d / 2.0);
        rows.top = (d - 1) / 2;
        rows.bottom = d / 2;
        for (int dy = -rows.top; dy <= rows.bottom; ++dy) {
            // left holds a signed offset, not a half-width. For diameter 5 at dy = 2, rest = 2.25,
            // so half = 1.5 and the row spans -1..1. For diameter 4 at dy = 0, rest = 3.75 and the
            // row spans -1..2.
            double rest = r2 - (dy - centre) * (dy - centre);
            int l = 0;
            // With l = 0 and r = -1 the row is empty, so fills over it write nothing.
            int r = -1;
            if (rest >= 0) {
                double half = std::sqrt(rest);
                l = int(std::ceil(centre - half));
                r = int(std::floor(centre + half));
            }
            rows.left.push_back(l);
            rows.right.push_back(r);
        }
        return rows;
    };
    if (diameter < 64) {
        if (!ready[diameter]) {
            cache[diameter] = build(diameter);
            ready[diameter] = true;
        }
        return cache[diameter];
    }
    static thread_local DiscRows large;
    static thread_local int largeDiameter = -1;
    if (largeDiameter != diameter) {
        large = build(diameter);
        largeDiameter = diameter;
    }
    return large;
}

}  // namespace

// Both ends are inclusive and clipped to the shown layer; a span wholly outside writes nothing.
void Target::span(int y, int x0, int x1, std::uint32_t pixel) {
    if (y < 0 || y >= height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width() - 1);
    if (x0 > x1) return;
    auto* row = reinterpret_cast<std::uint32_t*>(shown_->scanLine(y));
    std::fill(row + x0, row + x1 + 1, pixel);
    if (kept_) {
        auto* keptRow = reinterpret_cast<std::uint32_t*>(kept_->scanLine(y));
        std::fill(keptRow + x0, keptRow + x1 + 1, pixel);
    }
}

void Target::plot(int x, int y, std::uint32_t pixel) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    reinterpret_cast<std::uint32_t*>(shown_->scanLine(y))[x] = pixel;
    if (kept_) reinterpret_cast<std::uint32_t*>(kept_->scanLine(y))[x] = pixel;
}

// The disc's extent is top left and bottom right of the centre in both axes, because rows are
// symmetric to columns.
QRect Target::dot(int cx, int cy, int diameter, std::uint32_t pixel) {
    if (diameter <= 1) {
        plot(cx, cy, pixel);
        return QRect(cx, cy, 1, 1);
    }
    const DiscRows& rows = discRows(diameter);
    if (cx - rows.top >= 0 && cy - rows.top >= 0 && cx + rows.bottom < width() &&
        cy + rows.bottom < height()) {
        // Wholly inside: no clipping per row.
        const qsizetype stride = shown_->bytesPerLine() / 4;
        // base sits at column cx of the disc's first row; rows.left[i] is a negative offset from
        // it.
        auto* base = reinterpret_cast<std::uint32_t*>(shown_->bits()) + (cy - rows.top) * stride + cx;
        auto* keptBase =
            kept_ ? reinterpret_cast<std::uint32_t*>(kept_->bits()) + (cy - rows.top) * stride + cx : nullptr;
        const int n = rows.top + rows.bottom + 1;
        for (int i = 0; i < n; ++i) {
            std::fill(base + rows.left[i], base + rows.right[i] + 1, pixel);
            if (keptBase) std::fill(keptBase + rows.left[i], keptBase + rows.right[i] + 1, pixel);
            base += stride;
            if (keptBase) keptBase += stride;
        }
        return QRect(cx - rows.top, cy - rows.top, diameter, diameter);
    }
    // Partly off the surface: each row goes through span, which clips it.
    for (int i = 0, dy = -rows.top; dy <= rows.bottom; ++dy, ++i)
        span(cy + dy, cx + rows.left[i], cx + rows.right[i], pixel);
    // The returned rectangle is the whole disc, clipped or not.
    return QRect(cx - rows.top, cy - rows.top, diameter, diameter);
}

QRect Target::line(double x1, double y1, double x2, double y2, int lineWidth, bool dotted,
                   std::uint32_t pixel) {
    if (lineWidth <= 1) {
        // Bresenham between the pixels holding the two ends; the last pixel
        // is left out, so chained lines do not paint their joints twice.
        int ax = int(std::lround(x1)), ay = int(std::lround(y1));
        int bx = int(std::lround(x2)), by = int(std::lround(y2));
        int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1;
        int dy = -std::abs(by - ay), sy = ay < by ? 1 : -1;
        // From (0,0) to (3,1): dx = 3, dy = -1, err = 2. The walk plots (0,0), (1,0), (2,1), then
        // stops at (3,1) without plotting it.
        int err = dx + dy;
        int x = ax, y = ay;
        bool on = true;
        // Clip the walk to the surface's neighbourhood to stay cheap for
        // lines far outside.
        while (!(x == bx && y == by)) {
            if (on) plot(x, y, pixel);
            // The parity restarts with each call, so the first pixel of every line is drawn.
            if (dotted) on = !on;
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
        // Includes the unplotted end pixel; when both ends round to one pixel, nothing is drawn
        // but a 1×1 rectangle is returned.
        return QRect(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)));
    }
    // Thick line: the capsule of all points within r of the segment. Its
    // intersection with a row is one interval, the hull of the intervals of
    // the two end discs and the band between them.
    const double r = lineWidth / 2.0;
    const double dxl = x2 - x1, dyl = y2 - y1;
    const double length = std::hypot(dxl, dyl);
    // Only rows whose centre lies within r of an end's height can be hit; rows off the surface are
    // dropped before looping.
    int yTop = int(std::ceil(std::min(y1, y2) - r));
    int yBottom = int(std::floor(std::max(y1, y2) + r));
    yTop = std::max(yTop, 0);
    yBottom = std::min(yBottom, height() - 1);
    // Bounds of the spans actually painted, for the returned rectangle.
    int xMin = width(), xMax = -1;
    for (int y = yTop; y <= yBottom; ++y) {
        double lo = INFINITY, hi = -INFINITY;
        // Widens [lo, hi] by the chord of the disc of radius r around (cx, cy) on row y; a row
        // beyond the disc adds nothing.
        auto disc = [&](double cx, double cy) {
            double rest = r * r - (y - cy) * (y - cy);
            if (rest < 0) return;
            double h = std::sqrt(rest);
            lo = std::min(lo, cx - h);
            hi = std::max(hi, cx + h);
        };
        disc(x1, y1);
        disc(x2, y2);
        if (length > 0) {
            // Band: 0 <= t <= length along u, |s| <= r along n, both linear in x.
            double ux = dxl / length, uy = dyl / length;
            // n is u turned a quarter turn, so s is the signed distance from the segment's line.
            double nx = -uy, ny = ux;
            double bandLo = -INFINITY, bandHi = INFINITY;
            // Intersects [bandLo, bandHi] with the x range meeting the bounds. A negative coef
            // swaps the two solved ends.
            auto constrain = [&](double coef, double offset, double from, double to) {
                // from <= coef * x + offset <= to
                if (std::fabs(coef) < 1e-12) {
                    // A zero coefficient makes the test independent of x: it holds on the whole
                    // row or nowhere, and nowhere is shown by bandLo = infinity.
                    if (offset < from || offset > to) bandLo = INFINITY;
                    return;
                }
                double a = (from - offset) / coef, b = (to - offset) / coef;
                if (a > b) std::swap(a, b);
                bandLo = std::max(bandLo, a);
                bandHi = std::min(bandHi, b);
            };
            // t = (x - x1)·ux + ry·uy, which gives coef ux and offset -x1·ux + ry·uy; s is built
            // the same way with n.
            double ry = y - y1;
            constrain(ux, -x1 * ux + ry * uy, 0, length);
            constrain(nx, -x1 * nx + ry * ny, -r, r);
            if (bandLo <= bandHi) {
                lo = std::min(lo, bandLo);
                hi = std::max(hi, bandHi);
            }
        }
        // Neither end disc nor the band reaches this row.
        if (lo > hi) continue;
        // Keep the bounds finite before converting.
        lo = std::max(lo, -1.0);
        // Clamped to just outside the surface; span does the exact clipping.
        hi = std::min(hi, double(width()));
        // The tolerance keeps pixel centres lying on the boundary inside despite rounding in sqrt
        // and the division.
        int a = int(std::ceil(lo - 1e-9)), b = int(std::floor(hi + 1e-9));
        if (a > b) continue;
        span(y, a, b, pixel);
        xMin = std::min(xMin, a);
        xMax = std::max(xMax, b);
    }
    // No row painted: an empty rectangle.
    if (xMax < xMin) return QRect();
    return QRect(QPoint(xMin, yTop), QPoint(xMax, yBottom));
}

// Rows are clipped here and columns in span; the returned rectangle is unclipped.
QRect Target::fill(int x1, int y1, int x2, int y2, std::uint32_t pixel) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    for (int y = std::max(y1, 0); y <= std::min(y2, height() - 1); ++y) span(y, x1, x2, pixel);
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

QRect Target::box(int x1, int y1, int x2, int y2, int lineWidth, std::uint32_t pixel) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    int w = std::max(lineWidth, 1);
    // The outline pixel counts as one of the thickness pixels: width 3 gives outer 1 and inner 1,
    // width 4 gives outer 2 and inner 1.
    int outer = w / 2, inner = w - 1 - outer;  // thickness outside and inside the outline
    int ox1 = x1 - outer, oy1 = y1 - outer, ox2 = x2 + outer, oy2 = y2 + outer;
    // The hole left undrawn inside the frame.
    int ix1 = x1 + inner + 1, iy1 = y1 + inner + 1, ix2 = x2 - inner - 1, iy2 = y2 - inner - 1;
    // No room for a hole: the frame is one solid block.
    if (ix1 > ix2 || iy1 > iy2) return fill(ox1, oy1, ox2, oy2, pixel);
    // Full-width strips above and below the hole, then the left and right strips beside it, so no
    // pixel is written twice.
    fill(ox1, oy1, ox2, iy1 - 1, pixel);
    fill(ox1, iy2 + 1, ox2, oy2, pixel);
    fill(ox1, iy1, ix1 - 1, iy2, pixel);
    fill(ix2 + 1, iy1, ox2, iy2, pixel);
    return QRect(QPoint(ox1, oy1), QPoint(ox2, oy2));
}

QRect Target::circle(double cx, double cy, double r, int lineWidth, std::uint32_t pixel) {
    int icx = int(std::lround(cx)), icy = int(std::lround(cy));
    int ir = int(std::lround(r));
    // A radius that rounds to zero draws a dot of the pen width.
    if (ir <= 0) return dot(icx, icy, lineWidth, pixel);
    if (lineWidth <= 1) {
        // Midpoint circle.
        int x = ir, y = 0, err = 1 - ir;
        while (x >= y) {
            // The eight reflections of each octant point. Points on the axes and diagonals are
            // plotted twice with the same value.
            const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
            for (auto& p : pts) plot(icx + p[0], icy + p[1], pixel);
            ++y;
            if (err < 0) {
                err += 2 * y + 1;
            } else {
                --x;
                err += 2 * (y - x) + 1;
            }
        }
        return QRect(icx - ir, icy - ir, 2 * ir + 1, 2 * ir + 1);
    }
    // Thick pen: the ring of pixel centres within width / 2 of the circle.
    double half = lineWidth / 2.0;
    // The ring runs from ir - half to ir + half, with the inner edge never below zero.
    double outer = ir + half, inner = std::max(0.0, ir - half);
    int reach = int(std::floor(outer));
    for (int dy = -reach; dy <= reach; ++dy) {
        double restOuter = outer * outer - double(dy) * dy;
        if (restOuter < 0) continue;
        int xo = int(std::floor(std::sqrt(restOuter)));
        double restInner = inner * inner - double(dy) * dy;
        // The row misses the inner circle and is painted solid.
        if (restInner <= 0) {
            span(icy + dy, icx - xo, icx + xo, pixel);
            continue;
        }
        // Pixels strictly inside the inner radius stay untouched.
        const int xi = int(std::ceil(std::sqrt(restInner))) - 1;
        // xi is the largest offset strictly inside the inner circle: inner 2.5 at dy = 0 gives xi
        // = 2, so columns -2..2 are skipped.
        span(icy + dy, icx - xo, icx - xi - 1, pixel);
        span(icy + dy, icx + xi + 1, icx + xo, pixel);
    }
    return QRect(icx - reach, icy - reach, 2 * reach + 1, 2 * reach + 1);
}

// part must lie within layer. Each pixel is copied with alpha forced to 0xFF, so marked pixels
// look like the rest.
QImage opaqueCopy(const QImage& layer, const QRect& part) {
    QImage out(part.size(), QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(layer.constScanLine(part.top() + y)) + part.left();
        auto* dst = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (int x = 0; x < part.width(); ++x) dst[x] = src[x] | 0xFF000000u;
    }
    return out;
}

QImage unkeptCopy(const QImage& layer, const QRect& part) {
    QImage out(part.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < part.height(); ++y) {
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(layer.constScanLine(part.top() + y)) + part.left();
        auto* dst = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        // Marked pixels (alpha 0) become opaque; every other pixel becomes 0, fully transparent in
        // premultiplied form.
        for (int x = 0; x < part.width(); ++x) dst[x] = isUnkept(src[x]) ? src[x] | 0xFF000000u : 0u;
    }
    return out;
}

}  // namespace forms::raster
