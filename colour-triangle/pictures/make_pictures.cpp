// Generates the two fixed pictures of the colour triangle program:
//   exp_log_chart.png       the curve y = 10^x and its mirror image y = log10 x
//   chromaticity_chart.png  the CIE 1931 chromaticity diagram with the screen's primaries
// Usage: make_pictures <CIE1931-2deg-XYZ.cmf> <output folder>
// Everything is drawn from fixed numbers and the colour-matching data, so a rerun gives the same files.

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <vector>

namespace {

[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "make_pictures: %s\n", qPrintable(message));
    std::exit(1);
}

void save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) fail("cannot write " + path);
    std::printf("wrote %s (%d x %d)\n", qPrintable(path), image.width(), image.height());
}

// ---------------------------------------------------------------------------------------------
// Exponential and logarithm

QImage makeExpLogChart() {
    constexpr int size = 425;
    constexpr double unit = 85.0;                  // pixels per unit on both axes
    constexpr double originX = size / 5.0;         // axes cross a fifth from the left ...
    constexpr double originY = size - size / 5.0;  // ... and a fifth from the bottom
    const auto at = [](double x, double y) { return QPointF(originX + x * unit, originY - y * unit); };

    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(224, 224, 224));
    QPainter p(&image);
    p.setClipRect(image.rect());

    // Two pixels wide, centred on the crossing point.
    p.fillRect(QRectF(originX - 1, 0, 2, size), Qt::black);
    p.fillRect(QRectF(0, originY - 1, size, 2), Qt::black);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(at(-1.5, -1.5), at(4.5, 4.5));

    // One parameter run gives both curves; it starts and ends outside the picture so the clip
    // cuts them at the edges.
    QPolygonF exponential;
    QPolygonF logarithm;
    for (int i = 0; i <= 2000; ++i) {
        const double t = -1.2 + i * 0.001;
        const double power = std::pow(10.0, t);
        exponential << at(t, power);
        logarithm << at(power, t);
    }
    p.setPen(QPen(QColor(255, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(exponential);
    p.drawPolyline(logarithm);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Colour-matching data

struct ColourMatching {
    double startNm = 0;
    double stepNm = 0;
    std::vector<double> x, y, z;

    // Tristimulus values of a monochromatic light; a Catmull-Rom spline through the tabulated
    // wavelengths keeps the drawn locus free of corners between the samples.
    void at(double nm, double& outX, double& outY, double& outZ) const {
        const auto last = std::ptrdiff_t(x.size()) - 1;
        const double position = std::clamp((nm - startNm) / stepNm, 0.0, double(last));
        const auto index = std::min(std::ptrdiff_t(position), last - 1);
        const double f = position - double(index);
        const auto spline = [&](const std::vector<double>& v) {
            const double p0 = v[std::size_t(std::max<std::ptrdiff_t>(index - 1, 0))];
            const double p1 = v[std::size_t(index)];
            const double p2 = v[std::size_t(index + 1)];
            const double p3 = v[std::size_t(std::min(index + 2, last))];
            const double value = 0.5 * (2 * p1 + (p2 - p0) * f + (2 * p0 - 5 * p1 + 4 * p2 - p3) * f * f +
                                        (3 * p1 - p0 - 3 * p2 + p3) * f * f * f);
            return std::max(value, 0.0);
        };
        outX = spline(x);
        outY = spline(y);
        outZ = spline(z);
    }

    QPointF chromaticity(double nm) const {
        double cx, cy, cz;
        at(nm, cx, cy, cz);
        const double sum = cx + cy + cz;
        return {cx / sum, cy / sum};
    }
};

// Reads the CGATS-like .cmf file: a header with SPECTRAL_START_NM / SPECTRAL_END_NM /
// SPECTRAL_BANDS, then three rows (x̄, ȳ, z̄) between BEGIN_DATA and END_DATA.
ColourMatching readColourMatching(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) fail("cannot read " + path);
    QTextStream in(&file);
    const QRegularExpression blanks("\\s+");

    double startNm = NAN;
    double endNm = NAN;
    int bands = 0;
    bool inData = false;
    std::vector<std::vector<double>> rows;
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().split(blanks, Qt::SkipEmptyParts);
        if (parts.isEmpty()) continue;
        if (inData) {
            if (parts[0] == "END_DATA") {
                inData = false;
                continue;
            }
            std::vector<double> row;
            for (const QString& part : parts) {
                bool ok = false;
                row.push_back(part.toDouble(&ok));
                if (!ok) fail("bad number '" + part + "' in " + path);
            }
            rows.push_back(row);
        } else if (parts[0] == "BEGIN_DATA") {
            inData = true;
        } else if (parts.size() >= 2 && parts[0] == "SPECTRAL_START_NM") {
            startNm = parts[1].toDouble();
        } else if (parts.size() >= 2 && parts[0] == "SPECTRAL_END_NM") {
            endNm = parts[1].toDouble();
        } else if (parts.size() >= 2 && parts[0] == "SPECTRAL_BANDS") {
            bands = parts[1].toInt();
        }
    }
    if (rows.size() != 3 || bands < 2 || !(endNm > startNm)) fail("unexpected layout of " + path);
    for (const auto& row : rows) {
        if (int(row.size()) != bands) fail("row length differs from SPECTRAL_BANDS in " + path);
    }
    ColourMatching cmf;
    cmf.startNm = startNm;
    cmf.stepNm = (endNm - startNm) / (bands - 1);
    cmf.x = rows[0];
    cmf.y = rows[1];
    cmf.z = rows[2];
    if (cmf.startNm > 380 || startNm + cmf.stepNm * (bands - 1) < 780) fail("data must cover 380-780 nm");
    return cmf;
}

// ---------------------------------------------------------------------------------------------
// Chromaticity chart

constexpr int chartWidth = 566;
constexpr int chartHeight = 587;
constexpr double originX = 100;  // pixel of x = 0
constexpr double originY = 525;  // pixel of y = 0
constexpr double scale = 560;    // pixels per unit, both axes (0.1 = 56 pixels)

QPointF toPixel(QPointF c) {
    return {originX + c.x() * scale, originY - c.y() * scale};
}
QPointF toPixel(double x, double y) {
    return toPixel(QPointF(x, y));
}

// The picture is shown stretched over a 6450 x 6045 twip control at (6360, 3600) of its window;
// two white labels of that window lie over it. This maps a label's twips to picture pixels.
QRectF coveredRect(double left, double top, double width, double height) {
    constexpr double perTwipX = chartWidth / 6450.0;
    constexpr double perTwipY = chartHeight / 6045.0;
    return {(left - 6360) * perTwipX, (top - 3600) * perTwipY, width * perTwipX, height * perTwipY};
}

double encodeSrgb(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// Colour of a chromaticity at full brightness: linear sRGB of X, Y = 1, Z; out-of-gamut colours get
// white added until they fit, then the largest component is raised to 1 and a little white is mixed in.
QRgb colourOf(double x, double y) {
    const double bigX = x / y;
    const double bigZ = (1 - x - y) / y;
    double r = 3.2404542 * bigX - 1.5371385 - 0.4985314 * bigZ;
    double g = -0.9692660 * bigX + 1.8760108 + 0.0415560 * bigZ;
    double b = 0.0556434 * bigX - 0.2040259 + 1.0572252 * bigZ;
    const double lowest = std::min({r, g, b});
    if (lowest < 0) {
        r -= lowest;
        g -= lowest;
        b -= lowest;
    }
    const double highest = std::max({r, g, b});
    constexpr double white = 0.08;
    const auto channel = [&](double v) {
        const double lightened = white + (1 - white) * v / highest;
        return int(std::lround(255 * encodeSrgb(lightened)));
    };
    return qRgb(channel(r), channel(g), channel(b));
}

QFont sansFont(int pixels, bool bold = false) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    if (QFontInfo(font).family() != "Liberation Sans") fail("font Liberation Sans not available");
    return font;
}

// Glyph outlines, so the result depends on the font file only, not on hinting settings.
QPainterPath textPath(const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QPainterPath centredText(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path = textPath(text, font);
    return path.translated(centre - path.boundingRect().center());
}

// Label beside a mark: the tight box of the text touches the end of the tick at direction d.
QPainterPath textBeside(const QString& text, const QFont& font, QPointF anchor, QPointF d) {
    const QRectF box = textPath(text, font).boundingRect();
    const QPointF centre = anchor + QPointF(d.x() * box.width() / 2, d.y() * box.height() / 2);
    return centredText(text, font, centre);
}

QString decimal(int tenths) {
    return tenths == 0 ? QString("0") : QString("0,%1").arg(tenths);
}

// Draws the chart; returns the bounds of the two axis titles in verticalTitle and horizontalTitle.
QImage makeChromaticityChart(const ColourMatching& cmf, QRectF& verticalTitle, QRectF& horizontalTitle) {
    QImage image(chartWidth, chartHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);

    // The spectral locus, 1 nm apart; closing the polygon adds the line of purples.
    QPolygonF locus;
    for (int nm = 380; nm <= 780; ++nm) locus << toPixel(cmf.chromaticity(nm));

    // Grid, below everything else.
    p.setPen(QPen(QColor(215, 215, 215), 1));
    for (int k = 1; k <= 8; ++k) {
        const double px = originX + k * 56 + 0.5;
        p.drawLine(QPointF(px, originY), QPointF(px, originY - 0.9 * scale));
    }
    for (int k = 1; k <= 9; ++k) {
        const double py = originY - k * 56 + 0.5;
        p.drawLine(QPointF(originX, py), QPointF(originX + 0.8 * scale, py));
    }

    // The colours inside the locus, one chromaticity per pixel centre.
    const QRectF bounds = locus.boundingRect();
    for (int row = int(bounds.top()); row <= int(bounds.bottom()) && row < chartHeight; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = int(bounds.left()); column <= int(bounds.right()) && column < chartWidth;
             ++column) {
            const QPointF centre(column + 0.5, row + 0.5);
            if (!locus.containsPoint(centre, Qt::OddEvenFill)) continue;
            const double x = (centre.x() - originX) / scale;
            const double y = (originY - centre.y()) / scale;
            if (y > 0) line[column] = colourOf(x, y);
        }
    }

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(locus);

    // Axes with arrow heads, ticks every 0.1.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(originX - 1, originY - 0.9 * scale - 4, 2, 0.9 * scale + 5), Qt::black);
    p.fillRect(QRectF(originX - 1, originY - 1, 0.8 * scale + 5, 2), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPointF top(originX, originY - 0.9 * scale - 12);
    p.drawPolygon(QPolygonF{top, top + QPointF(-4.5, 13), top + QPointF(4.5, 13)});
    const QPointF right(originX + 0.8 * scale + 12, originY);
    p.drawPolygon(QPolygonF{right, right + QPointF(-13, -4.5), right + QPointF(-13, 4.5)});

    const QFont tickFont = sansFont(13);
    for (int k = 0; k <= 7; ++k) {
        const double px = originX + k * 56;
        p.fillRect(QRectF(px - 1, originY, 2, 7), Qt::black);
        p.drawPath(textBeside(decimal(k), tickFont, QPointF(px, originY + 10), QPointF(0, 1)));
    }
    for (int k = 0; k <= 8; ++k) {
        const double py = originY - k * 56;
        p.fillRect(QRectF(originX - 7, py - 1, 7, 2), Qt::black);
        p.drawPath(textBeside(decimal(k), tickFont, QPointF(originX - 10, py), QPointF(-1, 0)));
    }

    // Wavelength marks: a tick outwards from the locus and the label at its end. Where the marks
    // crowd, the tick is set by hand: along the y axis and at the red end it is turned (angle in
    // degrees on the screen, clockwise from the right, and length); in the blue corner it becomes a
    // leader to a fixed place in the free space (end in pixels, label to the given side of it).
    struct Tick {
        double angle;
        double length;
    };
    struct Leader {
        QPointF end;
        QPointF side;
    };
    const std::map<int, Tick> turned = {
        {490, {0, 6}}, {500, {0, 6}}, {510, {10, 4}}, {640, {-60, 7}}, {780, {15, 7}}};
    const std::map<int, Leader> led = {
        {380, {{236, 516}, {1, 0}}},
        {450, {{152, 508}, {-1, 0}}},
        {460, {{152, 494}, {-1, 0}}},
        {470, {{152, 480}, {-1, 0}}},
    };
    const QPointF whitePixel = toPixel(1.0 / 3, 1.0 / 3);
    std::vector<int> marks = {380};
    for (int nm = 450; nm <= 620; nm += 10) marks.push_back(nm);
    marks.push_back(640);
    marks.push_back(780);
    const QFont markFont = sansFont(11);
    for (int nm : marks) {
        const QPointF at = toPixel(cmf.chromaticity(nm));
        QPointF end;
        QPointF side;
        if (const auto leader = led.find(nm); leader != led.end()) {
            end = leader->second.end;
            side = leader->second.side;
        } else if (const auto tick = turned.find(nm); tick != turned.end()) {
            const double radians = tick->second.angle * std::numbers::pi / 180;
            side = QPointF(std::cos(radians), std::sin(radians));
            end = at + side * tick->second.length;
        } else {
            const QPointF tangent = toPixel(cmf.chromaticity(nm + 2)) - toPixel(cmf.chromaticity(nm - 2));
            side = QPointF(tangent.y(), -tangent.x()) / std::hypot(tangent.x(), tangent.y());
            if (QPointF::dotProduct(side, at - whitePixel) < 0) side = -side;
            end = at + side * 6;
        }
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(at, end);
        // A thin white halo keeps the labels inside the locus clear of the colours and the triangle.
        const QPainterPath label = textBeside(QString::number(nm), markFont, end + side * 2, side);
        p.strokePath(label, QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(label, Qt::black);
    }

    // The screen's primaries.
    const QPointF red = toPixel(0.67, 0.30);
    const QPointF green = toPixel(0.05, 0.80);
    const QPointF blue = toPixel(0.17, 0.05);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(QPolygonF{red, green, blue});
    const QFont cornerFont = sansFont(15, true);
    const QPointF centroid = (red + green + blue) / 3;
    for (const auto& [letter, corner] :
         {std::pair{QString("R"), red}, {QString("G"), green}, {QString("B"), blue}}) {
        const QPointF inwards =
            (centroid - corner) / std::hypot((centroid - corner).x(), (centroid - corner).y());
        const QPainterPath path = centredText(letter, cornerFont, corner + inwards * 17);
        p.strokePath(path, QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(path, Qt::black);
    }
    p.end();

    // The window covers the axis titles with two white labels; nothing else may lie under them.
    const QRectF underLabel6 = coveredRect(6720, 6000, 375, 855);
    const QRectF underLabel7 = coveredRect(9600, 9360, 1095, 255);
    for (const QRectF& covered : {underLabel6, underLabel7}) {
        const QRect pixels = covered.toAlignedRect().adjusted(-2, -2, 2, 2);
        for (int row = pixels.top(); row <= pixels.bottom(); ++row) {
            for (int column = pixels.left(); column <= pixels.right(); ++column) {
                if (image.pixel(column, row) != qRgb(255, 255, 255)) {
                    fail(QString("drawing at (%1, %2) lies under a covering label").arg(column).arg(row));
                }
            }
        }
    }

    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    constexpr double margin = 3;
    const QFont titleFont = sansFont(16);
    QPainterPath yTitle = textPath("y-Achse", titleFont) * QTransform().rotate(-90);
    yTitle.translate(underLabel6.center() - yTitle.boundingRect().center());
    const QPainterPath xTitle = centredText("x-Achse", titleFont, underLabel7.center());
    for (const auto& [title, covered] : {std::pair{yTitle, underLabel6}, {xTitle, underLabel7}}) {
        if (!covered.adjusted(margin, margin, -margin, -margin).contains(title.boundingRect())) {
            fail("an axis title does not fit inside its covering label");
        }
        p.drawPath(title);
    }
    verticalTitle = yTitle.boundingRect();
    horizontalTitle = xTitle.boundingRect();
    return image;
}

void printRect(const char* what, const QRectF& r) {
    std::printf("%s: x %.2f .. %.2f, y %.2f .. %.2f (%.2f x %.2f pixels)\n", what, r.left(), r.right(),
                r.top(), r.bottom(), r.width(), r.height());
}

}  // namespace

int main(int argc, char** argv) {
    // No display is needed; the offscreen platform still provides the fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pictures <CIE1931-2deg-XYZ.cmf> <output folder>\n");
        return 2;
    }
    const ColourMatching cmf = readColourMatching(QString::fromLocal8Bit(argv[1]));
    const QString folder = QString::fromLocal8Bit(argv[2]);

    save(makeExpLogChart(), folder + "/exp_log_chart.png");

    QRectF verticalTitle;
    QRectF horizontalTitle;
    save(makeChromaticityChart(cmf, verticalTitle, horizontalTitle), folder + "/chromaticity_chart.png");
    printRect("covered by Label6", coveredRect(6720, 6000, 375, 855));
    printRect("  y-Achse drawn in", verticalTitle);
    printRect("covered by Label7", coveredRect(9600, 9360, 1095, 255));
    printRect("  x-Achse drawn in", horizontalTitle);
    return 0;
}
