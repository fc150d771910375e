// Drawing surfaces: scale, layers and the drawing methods.
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "forms.h"
#include "raster.h"

namespace forms {

Surface::~Surface() {
    Runtime::instance().surfaceGone(this);
}

// Starts both layers as 1×1 images filled with the back colour, so shown_ and kept_ are never
// null. Every method below dereferences them, so this must run before any of them; resizeLayers
// later grows the layers to the real size.
void Surface::initSurface(QWidget* widget, Form* form, Colour back, Colour fore, bool autoRedraw,
                          ScaleMode mode) {
    widget_ = widget;
    form_ = form;
    backColor_ = back;
    foreColor_ = fore;
    autoRedraw_ = autoRedraw;
    scaleMode_ = mode;
    shown_ = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    kept_ = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    shown_->fill(raster::pixelOf(back));
    kept_->fill(raster::pixelOf(back));
}

// Sizes below one pixel are clamped to 1. If the size is unchanged, it returns before touching the
// cached mapping. Otherwise both layers are rebuilt in back colour and the overlap is copied. For
// example, going from 100×50 to 120×40 keeps the top 40 rows of the first 100 columns, and the new
// right strip is filled with back colour.
void Surface::resizeLayers(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (shown_->width() == w && shown_->height() == h) return;
    // Pixels and Twips scales, and the User pixels-per-unit, depend on the inside size, so the
    // cached mapping must be rebuilt.
    invalidateMapping();
    // Row by row, so that the marks of unkept pixels stay.
    auto grow = [&](std::unique_ptr<QImage>& layer) {
        auto next = std::make_unique<QImage>(w, h, QImage::Format_RGB32);
        next->fill(raster::pixelOf(backColor_));
        const int rows = std::min(h, layer->height()), columns = std::min(w, layer->width());
        for (int y = 0; y < rows; ++y)
            std::copy_n(reinterpret_cast<const std::uint32_t*>(layer->constScanLine(y)), columns,
                        reinterpret_cast<std::uint32_t*>(next->scanLine(y)));
        layer = std::move(next);
    };
    grow(shown_);
    grow(kept_);
}

int Surface::insideWidth() const {
    return shown_->width();
}
int Surface::insideHeight() const {
    return shown_->height();
}
const QImage& Surface::shownImage() const {
    return *shown_;
}
const QImage& Surface::keptImage() const {
    return *kept_;
}

// ---- scale ----

float Surface::ScaleLeft() const {
    // Only User mode has its own origin; in Pixels and Twips mode the origin is always 0,0
    // whatever scaleLeft_ holds.
    return scaleMode_ == ScaleMode::User ? scaleLeft_ : 0.0f;
}
float Surface::ScaleTop() const {
    return scaleMode_ == ScaleMode::User ? scaleTop_ : 0.0f;
}
float Surface::ScaleWidth() const {
    // Twips, and any value outside the three named cases, fall to the end: the inside width in
    // pixels times twipsPerPixel.
    switch (scaleMode_) {
        case ScaleMode::User:
            return scaleWidth_;
        case ScaleMode::Pixels:
            return float(insideWidth());
        case ScaleMode::Twips:
            break;
    }
    return float(insideWidth() * twipsPerPixel);
}
float Surface::ScaleHeight() const {
    switch (scaleMode_) {
        case ScaleMode::User:
            return scaleHeight_;
        case ScaleMode::Pixels:
            return float(insideHeight());
        case ScaleMode::Twips:
            break;
    }
    return float(insideHeight() * twipsPerPixel);
}

// Switching to User first captures the effective scale of the old mode, so the visible scale does
// not jump. For example, Pixels on a 300-pixel-wide surface becomes User with ScaleWidth 300.
// Leaving User keeps the stored fields, but the getters then ignore them.
void Surface::setScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::User) {
        scaleLeft_ = ScaleLeft();
        scaleTop_ = ScaleTop();
        scaleWidth_ = ScaleWidth();
        scaleHeight_ = ScaleHeight();
    }
    scaleMode_ = mode;
    invalidateMapping();
}

void Surface::setScaleLeft(float v) {
    // The mode switch comes first: setting scaleLeft_ before it would be overwritten by the
    // capture when coming from Pixels or Twips.
    setScaleMode(ScaleMode::User);
    scaleLeft_ = v;
    invalidateMapping();
}
void Surface::setScaleTop(float v) {
    setScaleMode(ScaleMode::User);
    scaleTop_ = v;
    invalidateMapping();
}
void Surface::setScaleWidth(float v) {
    // Zero would make the mapping divide by zero, and NaN or infinity would spread into every
    // coordinate. Negative widths pass and flip the axis.
    if (v == 0 || !std::isfinite(v)) common::raise(common::InvalidProperty);
    setScaleMode(ScaleMode::User);
    scaleWidth_ = v;
    invalidateMapping();
}
void Surface::setScaleHeight(float v) {
    if (v == 0 || !std::isfinite(v)) common::raise(common::InvalidProperty);
    setScaleMode(ScaleMode::User);
    scaleHeight_ = v;
    invalidateMapping();
}

// The mapping is cached until invalidateMapping clears mappingValid_. perUnitX is pixels per user
// unit: 400 pixels across a ScaleWidth of 100 gives 4, so x = 25 with ScaleLeft 0 maps to pixel
// 100.
const Surface::Mapping& Surface::mapping() const {
    if (!mappingValid_) {
        mapping_ = {ScaleLeft(), ScaleTop(), insideWidth() / double(ScaleWidth()),
                    insideHeight() / double(ScaleHeight())};
        mappingValid_ = true;
    }
    return mapping_;
}

double Surface::pixelsPerUnitX() const {
    return mapping().perUnitX;
}
double Surface::pixelsPerUnitY() const {
    return mapping().perUnitY;
}
double Surface::toPixelX(double x) const {
    return (x - mapping().left) * mapping().perUnitX;
}
double Surface::toPixelY(double y) const {
    return (y - mapping().top) * mapping().perUnitY;
}
// Inverse of toPixelX: pixel 100 with 4 pixels per unit and left 0 gives 25.
float Surface::fromPixelX(int px) const {
    return float(mapping().left + px / mapping().perUnitX);
}
float Surface::fromPixelY(int py) const {
    return float(mapping().top + py / mapping().perUnitY);
}

// ---- pen ----

void Surface::setDrawWidth(int width) {
    if (width < 1 || width > 32767) common::raise(common::InvalidProperty);
    drawWidth_ = width;
}
void Surface::setDrawStyle(int style) {
    // Only style 2 changes drawing here: Line passes its flag only for that style with a pen width
    // of at most 1.
    if (style < 0 || style > 6) common::raise(common::InvalidProperty);
    drawStyle_ = style;
}
void Surface::setForeColor(Colour c) {
    foreColor_ = c;
}

// A new back colour wipes both layers, so all earlier drawing, kept or not, is lost, and the whole
// surface is marked for repaint.
void Surface::setBackColor(Colour c) {
    backColor_ = c;
    shown_->fill(raster::pixelOf(c));
    kept_->fill(raster::pixelOf(c));
    unkeptShown_ = false;
    touched(shown_->rect());
}

// A missing colour or -1 means the fore colour. While windowless controls sit inside and
// AutoRedraw is off, pixels are tagged through raster::unkept, and unkeptShown_ tells paintLayer
// to draw an opaque copy.
std::uint32_t Surface::penPixel(std::optional<Colour> c) {
    Colour colour = c && *c != -1 ? *c : foreColor_;
    // Drawing that is not kept shows above the windowless controls.
    if (windowlessInside_ && !autoRedraw_) {
        unkeptShown_ = true;
        return raster::unkept(raster::pixelOf(colour));
    }
    return raster::pixelOf(colour);
}

namespace {
// The pixel whose centre is nearest (halves round up), kept within a range
// that converts to int safely.
inline double nearestPixel(double v) {
    // NaN fails every comparison, so it lands at -1e6. The bounds keep the int casts in the
    // callers defined.
    if (!(v > -1.0e6)) return -1.0e6;  // also NaN
    if (v > 1.0e6) return 1.0e6;
    v += 0.5;
    // The int64 cast truncates toward zero, so a negative fraction comes out one too high and is
    // corrected. For -2.7, v becomes -2.2 and t is -2, which is above v, so the result is -3; for
    // -2.5, v is -2.0 and the result is -2.
    double t = double(std::int64_t(v));
    return t > v ? t - 1 : t;
}
}  // namespace

void Surface::mapPoint(float x, float y, double& px, double& py) const {
    const Mapping& m = mapping();
    px = nearestPixel((x - m.left) * m.perUnitX);
    py = nearestPixel((y - m.top) * m.perUnitY);
}

// The dirty rectangle is inclusive on all sides and counts as empty while dirtyX1_ < dirtyX0_.
// Only the first touch after it is empty registers the surface with the runtime; later touches
// just widen it. An inverted rectangle only bumps the drawing count.
void Surface::touched(int x0, int y0, int x1, int y1) {
    ++Runtime::drawings_;  // even outside the surface: a drawing is under way
    if (x1 < x0 || y1 < y0) return;
    if (dirtyX1_ < dirtyX0_) {
        dirtyX0_ = x0, dirtyY0_ = y0, dirtyX1_ = x1, dirtyY1_ = y1;
        Runtime::instance().surfaceTouched(this);
        return;
    }
    dirtyX0_ = std::min(dirtyX0_, x0);
    dirtyY0_ = std::min(dirtyY0_, y0);
    dirtyX1_ = std::max(dirtyX1_, x1);
    dirtyY1_ = std::max(dirtyY1_, y1);
}

// QRect::right() and bottom() are inclusive, matching the inclusive corners above.
void Surface::touched(const QRect& pixels) {
    if (pixels.isEmpty()) {
        ++Runtime::drawings_;
        return;
    }
    touched(pixels.left(), pixels.top(), pixels.right(), pixels.bottom());
}

QRect Surface::dirtyRect() const {
    if (dirtyX1_ < dirtyX0_) return QRect();
    return QRect(QPoint(dirtyX0_, dirtyY0_), QPoint(dirtyX1_, dirtyY1_));
}

// ---- drawing ----

void Surface::PSet(float x, float y, std::optional<Colour> colour) {
    double px, py;
    mapPoint(x, y, px, py);
    // With AutoRedraw on, drawing also goes into kept_; otherwise kept_ stays as it was, and Cls
    // and restoreFromKept bring it back.
    raster::Target target(shown_.get(), autoRedraw_ ? kept_.get() : nullptr);
    const int cx = int(px), cy = int(py);
    target.dot(cx, cy, drawWidth_, penPixel(colour));
    // Odd widths spread evenly around the centre, while even widths reach one pixel further right
    // and down. Width 3 covers cx-1..cx+1; width 4 covers cx-1..cx+2.
    const int reach = (drawWidth_ - 1) / 2;
    touched(cx - reach, cy - reach, cx + drawWidth_ / 2, cy + drawWidth_ / 2);
    currentX_ = x;
    currentY_ = y;
}

void Surface::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    double ax, ay, bx, by;
    mapPoint(x1, y1, ax, ay);
    mapPoint(x2, y2, bx, by);
    if (drawWidth_ > 1 && drawWidth_ % 2 == 0) {
        // Even pens centre on the pixel corner, like even dots.
        ax += 0.5, ay += 0.5, bx += 0.5, by += 0.5;
    }
    raster::Target target(shown_.get(), autoRedraw_ ? kept_.get() : nullptr);
    touched(target.line(ax, ay, bx, by, drawWidth_, drawStyle_ == 2 && drawWidth_ <= 1, penPixel(colour)));
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::LineTo(float x2, float y2, std::optional<Colour> colour) {
    Line(currentX_, currentY_, x2, y2, colour);
}

void Surface::Box(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    double ax, ay, bx, by;
    mapPoint(x1, y1, ax, ay);
    mapPoint(x2, y2, bx, by);
    raster::Target target(shown_.get(), autoRedraw_ ? kept_.get() : nullptr);
    // mapPoint already returns whole numbers, so the int casts lose nothing.
    touched(target.box(int(ax), int(ay), int(bx), int(by), drawWidth_, penPixel(colour)));
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::FilledBox(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    double ax, ay, bx, by;
    mapPoint(x1, y1, ax, ay);
    mapPoint(x2, y2, bx, by);
    raster::Target target(shown_.get(), autoRedraw_ ? kept_.get() : nullptr);
    touched(target.fill(int(ax), int(ay), int(bx), int(by), penPixel(colour)));
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::Circle(float x, float y, float radius, std::optional<Colour> colour) {
    double cx, cy;
    mapPoint(x, y, cx, cy);
    // The radius is measured in the units of the x axis.
    double r = std::fabs(radius * pixelsPerUnitX());
    raster::Target target(shown_.get(), autoRedraw_ ? kept_.get() : nullptr);
    touched(target.circle(cx, cy, std::min(r, 1.0e6), drawWidth_, penPixel(colour)));
    currentX_ = x;
    currentY_ = y;
}

void Surface::Cls() {
    // With AutoRedraw on, both layers are cleared; otherwise shown_ falls back to kept_, so
    // drawing made while AutoRedraw was on survives Cls.
    if (autoRedraw_) {
        kept_->fill(raster::pixelOf(backColor_));
        shown_->fill(raster::pixelOf(backColor_));
    } else {
        *shown_ = kept_->copy();
    }
    unkeptShown_ = false;
    currentX_ = 0;
    currentY_ = 0;
    touched(shown_->rect());
}

Colour Surface::Point(float x, float y) const {
    double px, py;
    mapPoint(x, y, px, py);
    // Off-surface or NaN coordinates (mapped to -1e6) give kNoColour instead of reading outside
    // the image.
    if (!(px >= 0 && py >= 0 && px < insideWidth() && py < insideHeight())) return common::kNoColour;
    return raster::colourOf(shown_->pixel(int(px), int(py)));
}

void Surface::replay(const common::Drawing& drawing) {
    using common::DrawKind;
    // Each step goes through the public setters and drawing methods, so a bad width or style
    // raises just as a direct call would, and later steps use the current point and pen left by
    // earlier ones. Kinds without a case are skipped.
    for (const common::DrawOp& op : drawing) {
        switch (op.kind) {
            case DrawKind::AutoRedraw:
                setAutoRedraw(op.value != 0);
                break;
            case DrawKind::DrawWidth:
                setDrawWidth(op.value);
                break;
            case DrawKind::DrawStyle:
                setDrawStyle(op.value);
                break;
            case DrawKind::Cls:
                Cls();
                break;
            case DrawKind::Line:
                Line(op.x1, op.y1, op.x2, op.y2, op.colour);
                break;
            case DrawKind::LineTo:
                LineTo(op.x2, op.y2, op.colour);
                break;
            case DrawKind::PSet:
                PSet(op.x1, op.y1, op.colour);
                break;
            case DrawKind::Box:
                Box(op.x1, op.y1, op.x2, op.y2, op.colour);
                break;
        }
    }
}

// Copies kept pixels over shown ones, clipped to the surface. unkeptShown_ is cleared only when
// the whole surface was restored, because unkept pixels may remain elsewhere.
void Surface::restoreFromKept(const QRegion& region) {
    QRegion inside = region.intersected(shown_->rect());
    if (inside.isEmpty()) return;
    for (const QRect& r : inside) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* dst = reinterpret_cast<std::uint32_t*>(shown_->scanLine(y));
            auto* src = reinterpret_cast<const std::uint32_t*>(kept_->constScanLine(y));
            std::copy(src + r.left(), src + r.right() + 1, dst + r.left());
        }
    }
    if (inside == QRegion(shown_->rect())) unkeptShown_ = false;
    touched(inside.boundingRect());
}

void Surface::paintLayer(QPainter& painter, const QRect& clip) const {
    // The clip is in widget coordinates, offset from the image by border_. With border_ 2, a clip
    // of (0,0,10,10) becomes image rect (0,0,8,8), which is drawn at (2,2).
    QRect source = clip.translated(-border_, -border_).intersected(shown_->rect());
    if (source.isEmpty()) return;
    const QPoint at = source.topLeft() + QPoint(border_, border_);
    if (unkeptShown_)
        painter.drawImage(at, raster::opaqueCopy(*shown_, source));
    else
        painter.drawImage(at, *shown_, source);
}

}  // namespace forms
