// Exact rasteriser for the drawing surfaces: no anti-aliasing, no blending,
// so a colour read back is the colour drawn. Works in pixel coordinates whose
// integer values are pixel centres.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

namespace forms::raster {

// A pixel value of a Format_RGB32 image from a colour value (00BBGGRR).
inline std::uint32_t pixelOf(std::int32_t colour) {
    auto c = std::uint32_t(colour);
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
// The colour value (00BBGGRR) of a pixel.
inline std::int32_t colourOf(std::uint32_t pixel) {
    return std::int32_t(((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16));
}

// A shown layer under windowless controls marks its pixels drawn while
// AutoRedraw was off (they show above those controls) with a clear alpha
// byte; every other pixel there equals the kept layer's and is opaque.
inline std::uint32_t unkept(std::uint32_t pixel) {
    return pixel & 0x00FFFFFFu;
}
inline bool isUnkept(std::uint32_t pixel) {
    return (pixel >> 24) == 0;
}
// Copies a part of a layer as plain opaque pixels, the marks dropped.
QImage opaqueCopy(const QImage& layer, const QRect& part);
// The marked pixels of a part of a layer, opaque, on a transparent ground.
QImage unkeptCopy(const QImage& layer, const QRect& part);

// Targets of one drawing step: the shown layer, and the kept layer too when
// the surface keeps its drawings. Every step reports the pixels it touched.
class Target {
public:
    Target(QImage* shown, QImage* kept) : shown_(shown), kept_(kept) {}

    // A disc `diameter` pixels across around pixel (cx, cy); diameter <= 1 is
    // one pixel.
    QRect dot(int cx, int cy, int diameter, std::uint32_t pixel);
    // A line from p1 to p2 (pixel coordinates, may be fractional). Width 1:
    // one pixel wide, the end point left out; `dotted` leaves every second
    // pixel. Wider: every pixel whose centre lies within width / 2 of the
    // segment (round ends).
    QRect line(double x1, double y1, double x2, double y2, int width, bool dotted, std::uint32_t pixel);
    // Outline of the box with corners at pixels (x1, y1) and (x2, y2), both
    // corners included, `width` pixels thick around that outline.
    QRect box(int x1, int y1, int x2, int y2, int width, std::uint32_t pixel);
    // Filled box, both corners included.
    QRect fill(int x1, int y1, int x2, int y2, std::uint32_t pixel);
    // Circle outline of radius r pixels around (cx, cy), pen `width`.
    QRect circle(double cx, double cy, double r, int width, std::uint32_t pixel);

private:
    void span(int y, int x0, int x1, std::uint32_t pixel);
    void plot(int x, int y, std::uint32_t pixel);
    int width() const { return shown_->width(); }
    int height() const { return shown_->height(); }

    QImage* shown_;
    QImage* kept_;
};

}  // namespace forms::raster
