// The triangle program's windows on the offscreen platform (1024 x 768 at
// 96 dpi, 15 twips to the pixel), driven through their real widgets.
#include "triangle_window.h"

#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <optional>

#include "testing/fixture.h"

namespace kelmora {
namespace {

using common::Colour;
using common::RGB;
using forms::testing::RuntimeFixture;

constexpr Colour background = 0x404040;

// Band levels of a colour whose largest component is full, brightest first.
constexpr int kFalling[kBandCount] = {255, 237, 221, 205, 191, 177, 165, 153, 143, 133,
                                      123, 115, 107, 99,  92,  86,  80,  74,  69,  64};

class KelmoraTest : public RuntimeFixture {
protected:
    FrmKelmora& shown() { return shownForm<FrmKelmora>(); }
    static void click(forms::CommandButton& button) { QTest::mouseClick(button.widget(), Qt::LeftButton); }
    static bool infoLoaded() { return forms::Runtime::instance().isLoaded<FrmFdreiInf>(); }

    // The pointer over a place of Picture1's scale, as the user moves it.
    static void moveOver(FrmKelmora& f, float x, float y) {
        auto& p = f.Picture1;
        QPoint at(int(std::lround(p.toPixelX(x))) + p.borderWidth(),
                  int(std::lround(p.toPixelY(y))) + p.borderWidth());
        QTest::mouseMove(p.widget(), at - QPoint(3, 3));  // a move, even if the last one ended here
        QTest::mouseMove(p.widget(), at);
    }
    // Colour shown in the middle of band k of Picture2 (its later neighbour
    // covers the band's lower lines).
    static Colour band(FrmKelmora& f, int k) { return f.Picture2.Point(50, 10.0f * k + 5.5f); }
};

// The pixel of Picture1, within two pixels of a place, that shows exactly
// `colour`. Later dots cover the centre of a corner's dot by a pixel, so the
// pure colour shows on the corner dot's outer rim.
std::optional<QPoint> pureNear(const forms::PictureBox& p, float x, float y, Colour colour) {
    const QPoint centre(int(std::lround(p.toPixelX(x))), int(std::lround(p.toPixelY(y))));
    const auto c = common::components(colour);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint at = centre + QPoint(dx, dy);
            if (p.shownImage().rect().contains(at) &&
                p.shownImage().pixel(at) == qRgb(c.red, c.green, c.blue))
                return at;
        }
    return std::nullopt;
}

// Within one pixel of the container's scale.
void expectWithinPixel(float actual, double expected, double pixelsPerUnit, const char* what) {
    EXPECT_NEAR(actual, expected, 1.0 / std::fabs(pixelsPerUnit)) << what;
}

// ---------------------------------------------------------------- layout --

TEST_F(KelmoraTest, LoadFitsTheWindowToTheScreenAndLaysOutTheColumn) {
    auto& f = forms::form<FrmKelmora>();
    ASSERT_TRUE(errors.empty());
    // 0.98 of the screen's 11520 twips is 752.64 pixels, 753 on the screen.
    EXPECT_EQ(f.Height(), 753 * 15);
    EXPECT_NEAR(f.Height(), forms::Screen.Height() * 0.98, 7.5);
    EXPECT_EQ(f.Width(), 941 * 15);  // 1.25 x 11295 = 14118.75 twips
    EXPECT_NEAR(f.Width(), 1.25 * f.Height(), 7.5);
    EXPECT_NEAR(f.Left(), 1, 7.5);
    EXPECT_NEAR(f.Top(), 1, 7.5);
    EXPECT_EQ(f.ScaleWidth(), 3000);
    EXPECT_FLOAT_EQ(f.ScaleHeight(), f.Height() * 3000 / f.Width());
    EXPECT_NEAR(f.ScaleHeight(), 2400, 1);

    const double ux = f.pixelsPerUnitX(), uy = f.pixelsPerUnitY();
    expectWithinPixel(f.Picture1.Left(), 20, ux, "Picture1.Left");
    expectWithinPixel(f.Picture1.Top(), 50, uy, "Picture1.Top");
    expectWithinPixel(f.Picture1.Width(), 2000, ux, "Picture1.Width");
    expectWithinPixel(f.Picture1.Height(), 2000, uy, "Picture1.Height");
    EXPECT_EQ(f.Picture1.ScaleWidth(), 300);
    EXPECT_EQ(f.Picture1.ScaleHeight(), -300);
    EXPECT_EQ(f.Picture1.ScaleLeft(), 0);
    EXPECT_EQ(f.Picture1.ScaleTop(), 300);
    EXPECT_EQ(f.Picture2.ScaleWidth(), 100);
    EXPECT_EQ(f.Picture2.ScaleHeight(), 200);
    EXPECT_EQ(f.Picture2.ScaleLeft(), 0);
    EXPECT_EQ(f.Picture2.ScaleTop(), 0);

    // The column to the right, each place chained from values read back.
    expectWithinPixel(f.txtRot.Left(), 2100, ux, "txtRot.Left");
    EXPECT_EQ(f.txtRot.Top(), f.Picture1.Top());
    expectWithinPixel(f.txtGruen.Left(), f.txtRot.Left() + f.txtRot.Width() + 25, ux, "txtGrün.Left");
    expectWithinPixel(f.txtBlau.Left(), f.txtGruen.Left() + f.txtGruen.Width() + 25, ux, "txtBlau.Left");
    EXPECT_EQ(f.txtGruen.Top(), f.Picture1.Top());
    EXPECT_EQ(f.txtBlau.Top(), f.Picture1.Top());
    expectWithinPixel(f.txtBlau.Width(), 250, ux, "txtBlau.Width");
    expectWithinPixel(f.txtBlau.Height(), 100, uy, "txtBlau.Height");
    expectWithinPixel(f.Picture2.Top(), f.txtRot.Top() + f.txtRot.Height() + 25, uy, "Picture2.Top");
    expectWithinPixel(f.Picture2.Height(), 900, uy, "Picture2.Height");
    expectWithinPixel(f.Image1.Top(), f.Picture2.Top() + f.Picture2.Height() + 80, uy, "Image1.Top");
    expectWithinPixel(f.Image1.Left(), 2200, ux, "Image1.Left");
    // Image1 keeps its design size in twips, at any scale.
    EXPECT_EQ(f.Image1.widget()->size(), QSize(3915 / 15, 3405 / 15));

    // The button row follows Image1's bottom edge.
    expectWithinPixel(f.cmdStartG.Top(), f.Image1.Top() + f.Image1.Height() + 80, uy, "cmdStartG.Top");
    EXPECT_GT(f.cmdStartG.widget()->y(), f.Image1.widget()->geometry().bottom());
    EXPECT_EQ(f.cmdStartG.Left(), f.Picture2.Left());
    expectWithinPixel(f.cmdEnde.Left(), f.cmdStartG.Left() + f.cmdStartG.Width() + 30, ux, "cmdEnde.Left");
    expectWithinPixel(f.cmdInfo.Left(), f.cmdEnde.Left() + f.cmdEnde.Width() + 30, ux, "cmdInfo.Left");
    EXPECT_EQ(f.cmdEnde.Top(), f.cmdStartG.Top());
    EXPECT_EQ(f.cmdInfo.Top(), f.cmdStartG.Top());
    EXPECT_LE(f.cmdInfo.widget()->geometry().right(), f.window()->width());
    EXPECT_LE(f.cmdInfo.widget()->geometry().bottom(), f.window()->height());

    // Inside Picture1 (y upwards).
    const double px = f.Picture1.pixelsPerUnitX(), py = f.Picture1.pixelsPerUnitY();
    expectWithinPixel(f.Label1.Left(), 200, px, "Label1.Left");
    expectWithinPixel(f.Label1.Top(), 290, py, "Label1.Top");
    expectWithinPixel(f.Label2.Left(), 260, px, "Label2.Left");
    expectWithinPixel(f.Label2.Top(), 20, py, "Label2.Top");
    expectWithinPixel(f.Label3.Left(), 140, px, "Label3.Left");
    expectWithinPixel(f.Label3.Top(), 290, py, "Label3.Top");
    expectWithinPixel(f.Label4.Top(), 20, py, "Label4.Top");
    expectWithinPixel(f.Label4.Width(), 40, px, "Label4.Width");
    EXPECT_EQ(f.Label4.widget()->height(), 495 / 15);  // design height kept
    EXPECT_EQ(f.Label4.ForeColor(), RGB(255, 255, 255));
    // Command1 keeps its design width and sits centred in the picture.
    QWidget* button = f.Command1.widget();
    EXPECT_EQ(button->width(), 3735 / 15);
    const double centre = f.Picture1.borderWidth() + f.Picture1.insideWidth() / 2.0;
    EXPECT_NEAR(button->x() + button->width() / 2.0, centre, 1.0);
    expectWithinPixel(f.Command1.Top(), 20, py, "Command1.Top");
}

TEST_F(KelmoraTest, DesignCaptionsColoursAndFonts) {
    auto& f = shown();
    EXPECT_EQ(f.Caption(), "Kelmora");
    EXPECT_EQ(f.cmdInfo.Caption(), "Info On");
    EXPECT_EQ(f.cmdEnde.Caption(), "Ende");
    EXPECT_EQ(f.cmdStartG.Caption(), "Start");
    EXPECT_EQ(f.Command1.Caption(), "Helligkeit verstärken");
    EXPECT_EQ(f.Label1.Caption(), "r+g+b = 255");
    EXPECT_EQ(f.txtRot.Text(), "    ");
    EXPECT_EQ(f.txtGruen.Text(), " ");
    EXPECT_EQ(f.txtBlau.Text(), " ");
    EXPECT_EQ(f.Label2.Caption(), "");
    EXPECT_EQ(f.Label4.Caption(), "");
    EXPECT_TRUE(f.Label1.Visible());

    EXPECT_EQ(f.txtRot.BackColor(), RGB(255, 0, 0));
    EXPECT_EQ(f.txtRot.ForeColor(), RGB(0, 0, 0));
    EXPECT_EQ(f.txtGruen.BackColor(), RGB(0, 255, 0));
    EXPECT_EQ(f.txtBlau.BackColor(), RGB(128, 128, 255));
    EXPECT_EQ(f.Picture1.BackColor(), background);
    EXPECT_EQ(f.Picture2.BackColor(), forms::windowBackground);
    EXPECT_EQ(f.BackColor(), background);
    for (forms::Label* l : {&f.Label1, &f.Label2, &f.Label3, &f.Label4}) {
        EXPECT_EQ(l->BackColor(), background) << l->name();
        EXPECT_EQ(l->ForeColor(), RGB(255, 255, 255)) << l->name();
    }

    // 18 points are 24 pixels at 96 dpi; txtRot alone is not bold. Label4
    // has no font of its own and shows the window's 12-point bold.
    EXPECT_EQ(f.txtRot.widget()->font().pixelSize(), 24);
    EXPECT_FALSE(f.txtRot.widget()->font().bold());
    EXPECT_TRUE(f.txtGruen.widget()->font().bold());
    EXPECT_TRUE(f.Label2.widget()->font().bold());
    EXPECT_EQ(f.Label2.widget()->font().pixelSize(), 24);
    EXPECT_EQ(f.Label4.widget()->font(), f.window()->font());
    EXPECT_EQ(f.window()->font().pixelSize(), 16);
    EXPECT_TRUE(f.window()->font().bold());

    // The fixed picture is compiled in: its light grey field and red curves
    // show, not the window's dark grey.
    QImage picture = f.Image1.widget()->grab().toImage();
    int field = 0, curve = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            QRgb p = picture.pixel(x, y);
            field += p == qRgb(224, 224, 224);
            curve += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    EXPECT_GT(field, picture.width() * picture.height() / 2);
    EXPECT_GT(curve, 100);
}

// ---------------------------------------------------- triangle, toggle --

TEST_F(KelmoraTest, StartDrawsTheTriangleWithPureCornersOnAClearedPicture) {
    auto& f = shown();
    f.Picture1.setDrawWidth(3);
    f.Picture1.PSet(290, 280, RGB(1, 2, 3));  // leftover that Start must clear
    click(f.cmdStartG);
    // The red corner is the last dot. The first dot (blue) and the last of
    // the first column (green) are overlapped by their neighbours, such as
    // (0, 1, 254) and (1, 254, 0), except on their outer rims.
    EXPECT_EQ(f.Picture1.Point(275, 30), RGB(255, 0, 0));
    auto offBy = [](Colour a, Colour b) {
        const auto x = common::components(a), y = common::components(b);
        return std::max({std::abs(x.red - y.red), std::abs(x.green - y.green), std::abs(x.blue - y.blue)});
    };
    EXPECT_LE(offBy(f.Picture1.Point(148, 260), RGB(0, 255, 0)), 1);
    EXPECT_LE(offBy(f.Picture1.Point(20, 30), RGB(0, 0, 255)), 1);
    EXPECT_TRUE(pureNear(f.Picture1, 275, 30, RGB(255, 0, 0)));
    EXPECT_TRUE(pureNear(f.Picture1, 148, 260, RGB(0, 255, 0)));
    EXPECT_TRUE(pureNear(f.Picture1, 20, 30, RGB(0, 0, 255)));
    EXPECT_EQ(f.Picture1.Point(290, 280), background);
    EXPECT_EQ(f.Picture1.DrawWidth(), 5);
    const auto w = common::components(f.Picture1.Point(147.7f, 106.7f));
    EXPECT_NEAR(w.red, 85, 1);
    EXPECT_NEAR(w.green, 85, 1);
    EXPECT_NEAR(w.blue, 85, 1);
    // Outside the triangle the background stays.
    EXPECT_EQ(f.Picture1.Point(60, 200), background);
    EXPECT_EQ(f.Picture1.Point(150, 10), background);
    EXPECT_TRUE(errors.empty());
}

TEST_F(KelmoraTest, BrightenToggleFlipsCaptionLabelAndColoursAndTwoClicksRestore) {
    auto& f = shown();
    click(f.cmdStartG);
    const QImage plain = f.Picture1.shownImage().copy();
    f.Picture1.PSet(290, 280, RGB(1, 2, 3));  // cleared by the toggle

    click(f.Command1);
    EXPECT_EQ(f.Command1.Caption(), "Helligkeit wie vorher");
    EXPECT_FALSE(f.Label1.Visible());
    const auto w = common::components(f.Picture1.Point(147.7f, 106.7f));
    EXPECT_GE(std::min({w.red, w.green, w.blue}), 245);  // nearly white at W
    EXPECT_EQ(f.Picture1.Point(290, 280), background);   // drawn on a cleared picture
    // Every dot reaches full brightness: no pixel of the triangle is darker.
    const QImage bright = f.Picture1.shownImage();
    int triangle = 0;
    for (int y = 0; y < bright.height(); ++y)
        for (int x = 0; x < bright.width(); ++x) {
            const QRgb p = bright.pixel(x, y);
            if (plain.pixel(x, y) == 0xFF404040) {  // same dots, same places
                ASSERT_EQ(p, 0xFF404040u) << x << ", " << y;
                continue;
            }
            ++triangle;
            ASSERT_EQ(std::max({qRed(p), qGreen(p), qBlue(p)}), 255) << x << ", " << y;
        }
    EXPECT_GT(triangle, 50000);

    click(f.Command1);
    EXPECT_EQ(f.Command1.Caption(), "Helligkeit verstärken");
    EXPECT_TRUE(f.Label1.Visible());
    EXPECT_TRUE(f.Picture1.shownImage() == plain);

    // Start keeps the mode.
    click(f.Command1);
    click(f.cmdStartG);
    EXPECT_TRUE(f.Picture1.shownImage() == bright);
    EXPECT_EQ(f.Command1.Caption(), "Helligkeit wie vorher");
}

// ------------------------------------------------------------- probe --

TEST_F(KelmoraTest, ProbeShowsSharesComponentsAndBandsOfThePixelUnderThePointer) {
    auto& f = shown();
    auto falling = [](bool r, bool g, bool b) {
        std::vector<std::pair<int, Colour>> bands;
        for (int k = 0; k < kBandCount; ++k)
            bands.push_back({k, RGB(r ? kFalling[k] : 0, g ? kFalling[k] : 0, b ? kFalling[k] : 0)});
        return bands;
    };
    struct Case {
        const char* name;
        std::optional<Colour> drawn;  // none: the picture's own background
        const char* shares[3];
        const char* captions[3];
        std::vector<std::pair<int, Colour>> bands;
    };
    const Case cases[] = {
        {"pure red", RGB(255, 0, 0), {"100%", "0%", "0%"}, {"r = 255", "g = 0", "b = 0"}, falling(1, 0, 0)},
        {"background", {}, {"33%", "33%", "33%"}, {"r = 64", "g = 64", "b = 64"}, falling(1, 1, 1)},
        {"(31, 63, 127)",
         RGB(31, 63, 127),
         {"14%", "29%", "57%"},
         {"r = 31", "g = 63", "b = 127"},
         {{0, RGB(62, 126, 255)}, {19, RGB(16, 32, 64)}}},
        {"(30, 20, 10)",
         RGB(30, 20, 10),
         {"50%", "33%", "17%"},
         {"r = 30", "g = 20", "b = 10"},
         {{0, RGB(255, 170, 85)}}},
        {"black", RGB(0, 0, 0), {"0%", "0%", "0%"}, {"r = 0", "g = 0", "b = 0"}, falling(0, 0, 0)},
    };
    constexpr Colour marker = 0x030201;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Picture1.Cls();
        if (c.drawn) f.Picture1.FilledBox(100, 100, 200, 200, *c.drawn);
        f.Picture2.FilledBox(0, 0, 100, 200, marker);
        moveOver(f, 150, 150);
        EXPECT_EQ(f.txtRot.Text(), c.shares[0]);
        EXPECT_EQ(f.txtGruen.Text(), c.shares[1]);
        EXPECT_EQ(f.txtBlau.Text(), c.shares[2]);
        EXPECT_EQ(f.Label2.Caption(), c.captions[0]);
        EXPECT_EQ(f.Label3.Caption(), c.captions[1]);
        EXPECT_EQ(f.Label4.Caption(), c.captions[2]);
        for (const auto& [k, colour] : c.bands) EXPECT_EQ(band(f, k), colour) << "band " << k;
        // The bands cover all of Picture2 without a gap.
        const QImage column = f.Picture2.shownImage();
        for (int y = 0; y < column.height(); ++y)
            for (int x = 0; x < column.width(); ++x)
                ASSERT_NE(column.pixel(x, y), 0xFF010203u) << x << ", " << y;
        EXPECT_EQ(f.Picture2.DrawWidth(), 10);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(KelmoraTest, ProbeDraggedOutsideThePictureKeepsTheLastReading) {
    auto& f = shown();
    f.Picture1.FilledBox(100, 100, 200, 200, RGB(31, 63, 127));
    QWidget* pic = f.Picture1.widget();
    const QPoint inside = pic->rect().center();
    auto expectReading = [&](QPoint where) {
        SCOPED_TRACE(std::to_string(where.x()) + ", " + std::to_string(where.y()));
        EXPECT_EQ(f.txtRot.Text(), "14%");
        EXPECT_EQ(f.txtGruen.Text(), "29%");
        EXPECT_EQ(f.txtBlau.Text(), "57%");
        EXPECT_EQ(f.Label2.Caption(), "r = 31");
        EXPECT_EQ(f.Label3.Caption(), "g = 63");
        EXPECT_EQ(f.Label4.Caption(), "b = 127");
        EXPECT_EQ(band(f, 0), RGB(62, 126, 255));
        EXPECT_EQ(band(f, 19), RGB(16, 32, 64));
    };
    // With the button held the picture keeps getting the moves, also beyond
    // each of its edges, where Point finds no colour.
    auto dragTo = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, pic->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(pic, &move);
    };
    QTest::mousePress(pic, Qt::LeftButton, Qt::NoModifier, inside);
    dragTo(inside);
    expectReading(inside);
    const QPoint outside[] = {{pic->width() + 30, 40}, {-30, 40}, {40, -30}, {40, pic->height() + 30}};
    for (const QPoint& at : outside) {
        dragTo(at);
        expectReading(at);
    }
    // Back over the picture the probe reads again.
    dragTo({5, 5});
    EXPECT_EQ(f.txtRot.Text(), "33%");
    EXPECT_EQ(f.Label2.Caption(), "r = 64");
    QTest::mouseRelease(pic, Qt::LeftButton, Qt::NoModifier, {5, 5});
    EXPECT_TRUE(errors.empty());
}

TEST_F(KelmoraTest, ProbeLeavingThePictureSlowlyKeepsTheLastReadingInside) {
    auto& f = shown();
    QWidget* pic = f.Picture1.widget();
    // Pixel by pixel, no button held, over the border and out.
    for (int x = pic->width() - 6; x < pic->width() + 3; ++x) QTest::mouseMove(pic, QPoint(x, 100));
    EXPECT_EQ(f.Label2.Caption(), "r = 64");
    EXPECT_EQ(f.Label3.Caption(), "g = 64");
    EXPECT_EQ(f.Label4.Caption(), "b = 64");
    EXPECT_TRUE(errors.empty());
}

TEST_F(KelmoraTest, ProbeOverTheDrawnTriangleReadsItsCorners) {
    auto& f = shown();
    click(f.cmdStartG);
    moveOver(f, 275, 30);
    EXPECT_EQ(f.txtRot.Text(), "100%");
    EXPECT_EQ(f.Label2.Caption(), "r = 255");
    const auto blue = pureNear(f.Picture1, 20, 30, RGB(0, 0, 255));
    ASSERT_TRUE(blue);
    moveOver(f, f.Picture1.fromPixelX(blue->x()), f.Picture1.fromPixelY(blue->y()));
    EXPECT_EQ(f.txtBlau.Text(), "100%");
    EXPECT_EQ(f.Label4.Caption(), "b = 255");
    EXPECT_EQ(band(f, 0), RGB(0, 0, 255));
}

// ------------------------------------------------- information window --

TEST_F(KelmoraTest, InfoToggleWithoutStartLeavesACompleteTriangle) {
    auto& f = shown();
    click(f.cmdInfo);
    ASSERT_TRUE(infoLoaded());
    auto& info = forms::form<FrmFdreiInf>();
    EXPECT_TRUE(info.window()->isVisible());
    EXPECT_EQ(f.cmdInfo.Caption(), "Info Off");
    EXPECT_EQ(f.Picture1.Point(275, 30), background);  // nothing drawn yet

    click(f.cmdInfo);
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(f.cmdInfo.Caption(), "Info On");
    const QImage afterInfo = f.Picture1.shownImage().copy();
    click(f.cmdStartG);
    EXPECT_TRUE(afterInfo == f.Picture1.shownImage());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(programEnds, 0);
}

TEST_F(KelmoraTest, InfoClosedWithItsCloseBoxThenToggledByTheCaption) {
    auto& f = shown();
    click(f.cmdStartG);
    const QImage full = f.Picture1.shownImage().copy();

    click(f.cmdInfo);
    ASSERT_TRUE(infoLoaded());
    forms::form<FrmFdreiInf>().window()->close();
    settle();
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(f.cmdInfo.Caption(), "Info Off");  // the main window was not told
    EXPECT_EQ(programEnds, 0);

    // The uncovered part of the picture comes back empty (nothing was kept);
    // a mark shows that the next click draws without clearing.
    f.exposed(QRegion(f.window()->rect()));
    EXPECT_EQ(f.Picture1.Point(275, 30), background);
    f.Picture1.setDrawWidth(3);
    f.Picture1.PSet(290, 280, RGB(1, 2, 3));

    click(f.cmdInfo);  // unloads nothing
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(f.cmdInfo.Caption(), "Info On");
    EXPECT_EQ(f.Picture1.Point(290, 280), RGB(1, 2, 3));
    QImage expected = full;
    const QImage now = f.Picture1.shownImage();
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixel(x, y) == 0xFF010203) expected.setPixel(x, y, 0xFF010203);
    EXPECT_TRUE(now == expected);

    click(f.cmdInfo);  // shows it again, afresh
    ASSERT_TRUE(infoLoaded());
    EXPECT_TRUE(forms::form<FrmFdreiInf>().window()->isVisible());
    EXPECT_EQ(f.cmdInfo.Caption(), "Info Off");
    EXPECT_TRUE(errors.empty());
}

TEST_F(KelmoraTest, EndLeavesAnOpenInfoWindowAndTheProgramEndsWithIt) {
    auto& f = shown();
    click(f.cmdInfo);
    ASSERT_TRUE(infoLoaded());
    click(f.cmdEnde);
    EXPECT_FALSE(forms::Runtime::instance().isLoaded<FrmKelmora>());
    EXPECT_TRUE(infoLoaded());
    EXPECT_EQ(programEnds, 0);
    settle();
    forms::form<FrmFdreiInf>().window()->close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(KelmoraTest, EndAloneEndsTheProgram) {
    auto& f = shown();
    click(f.cmdEnde);
    EXPECT_FALSE(forms::Runtime::instance().isLoaded<FrmKelmora>());
    EXPECT_EQ(programEnds, 1);
}

// 64-bit FNV-1a of the UTF-8 bytes: the texts must match to the character.
std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
    return h;
}
std::vector<int> blankRuns(const std::string& s) {
    std::vector<int> runs;
    for (size_t i = 0; i < s.size();) {
        size_t j = i;
        while (j < s.size() && s[j] == ' ') ++j;
        if (j - i >= 2) runs.push_back(int(j - i));
        i = j == i ? i + 1 : j;
    }
    return runs;
}

TEST_F(KelmoraTest, InfoWindowOpensAtTheCornerWithItsTextsExactly) {
    auto& info = forms::form<FrmFdreiInf>();
    info.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(info.window()));
    settle();
    EXPECT_EQ(info.Caption(), "Form1");
    EXPECT_NEAR(info.Left(), 1, 7.5);  // one twip, not where the window system would put it
    EXPECT_NEAR(info.Top(), 1, 7.5);
    EXPECT_EQ(info.insideWidth(), 12735 / 15);
    EXPECT_EQ(info.insideHeight(), 10365 / 15);

    struct Case {
        forms::Label* label;
        long characters;
        std::vector<int> runs;
        std::uint64_t hash;
        Colour back;
    };
    const Case cases[] = {
        {&info.Label1, 645, {51, 2, 2, 2, 2, 2, 2, 33}, 0x1e57b011d04f230full, RGB(255, 192, 192)},
        {&info.Label2, 270, {2, 2, 2, 2, 2}, 0x696c7cbdfe318d0cull, RGB(255, 224, 192)},
        {&info.Label3, 232, {}, 0x41df747a47ebe052ull, RGB(192, 255, 192)},
        {&info.Label4, 621, {2}, 0x6e1f8098bcc106dfull, RGB(192, 255, 192)},
        {&info.Label5, 450, {2, 2}, 0x0a00fabb961fb066ull, RGB(255, 192, 192)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->name());
        const std::string text = c.label->Caption();
        EXPECT_EQ(common::Len(text), c.characters);
        EXPECT_EQ(blankRuns(text), c.runs);
        EXPECT_EQ(fnv1a(text), c.hash);
        EXPECT_EQ(c.label->BackColor(), c.back);
        EXPECT_EQ(c.label->widget()->font().pixelSize(), 16);  // 12 points
        EXPECT_FALSE(c.label->widget()->font().bold());
    }
    EXPECT_NE(info.Label1.Caption().find("Ebene ist:" + std::string(51, ' ') + "r  +  g  +  b  =  255." +
                                         std::string(33, ' ') + "Die Ecken"),
              std::string::npos);
    EXPECT_EQ(info.Label2.Caption().back(), ' ');

    // The chart is compiled in, and the two white labels lie over its axis
    // titles: nothing but white shows where they are.
    QImage shot = info.window()->grab().toImage();
    const QRect chart = info.Image1.widget()->geometry().intersected(shot.rect());
    int coloured = 0;
    for (int y = chart.top(); y <= chart.bottom(); y += 2)
        for (int x = chart.left(); x <= chart.right(); x += 2) {
            QRgb p = shot.pixel(x, y);
            coloured +=
                std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 100;
        }
    EXPECT_GT(coloured, 5000);
    for (forms::Label* cover : {&info.Label6, &info.Label7}) {
        EXPECT_EQ(cover->Caption(), "");
        const QRect r = cover->widget()->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_EQ(shot.pixel(x, y), qRgb(255, 255, 255)) << cover->name() << " " << x << ", " << y;
    }
    // Without the covers, the titles would show there.
    info.Label6.setVisible(false);
    shot = info.window()->grab().toImage();
    const QRect r = info.Label6.widget()->geometry();
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) dark += qGray(shot.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20);
}

}  // namespace
}  // namespace kelmora
