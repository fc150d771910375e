// The perception window through its real widgets on the offscreen screen
// (1024 x 768 at 96 dpi).
#include "durve_window.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "durve_layout_check.h"
#include "scroll_parts.h"
#include "testing/fixture.h"

namespace {

using common::Colour;
using common::RGB;
using durve::Receptor;
using durve_test::partOf;
using forms::testing::RuntimeFixture;
using forms::testing::screenColour;

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;      // RGB(255, 0, 0)
constexpr Colour kDarkRed = 0x0000C8;  // RGB(200, 0, 0), the buttons' red curve
constexpr Colour kGreen = 0x00FF00;    // RGB(0, 255, 0)
constexpr Colour kBlue = 0xFF0000;     // RGB(0, 0, 255)

QScrollBar* barOf(forms::ScrollBar& s) {
    return static_cast<QScrollBar*>(s.widget());
}

// The colour a tile shows on the screen.
Colour shownColour(const forms::Label& tile) {
    return screenColour(tile.widget(), tile.widget()->rect().center());
}

// A pixel of a picture's kept image, at a place of its scale.
Colour keptColour(const forms::PictureBox& p, float x, float y) {
    QRgb rgb = p.keptImage().pixel(int(std::round(p.toPixelX(x))), int(std::round(p.toPixelY(y))));
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// What the user sees at a place of a picture's scale: the picture with the
// labels inside it, as composed for the screen.
Colour seenColour(const forms::PictureBox& p, float x, float y) {
    const int b = p.borderWidth();
    const QPoint at(int(std::floor(p.toPixelX(x) + 0.5)) + b, int(std::floor(p.toPixelY(y) + 0.5)) + b);
    return screenColour(p.widget(), at);
}

// Chart heights of the sensitivity curves (y grows downwards).
double redY(std::int16_t wavelength, bool adapted) {
    durve::ReceptorVars v;
    durve::SetStartAmplitudes(v);
    if (adapted) durve::ToggleAdaptation(v, Receptor::Red);
    return -8 * durve::RedSensitivity(v, wavelength);
}

class PerceptionWindow : public RuntimeFixture {
protected:
    Form1& shown() { return shownForm<Form1>(); }
    // A new Value from the user's side of the bar.
    static void slide(forms::ScrollBar& s, int value) { barOf(s)->setValue(value); }
    static void click(forms::CommandButton& b) { QTest::mouseClick(b.widget(), Qt::LeftButton); }
    static void press(Form1& f, Receptor kind) {
        click(kind == Receptor::Red ? f.Command1 : kind == Receptor::Green ? f.Command2 : f.Command3);
    }
    static void expectDark(Form1& f) {
        EXPECT_EQ(f.Text2.Text(), "0");
        EXPECT_EQ(f.Text3.Text(), "0");
        EXPECT_EQ(f.Text4.Text(), "0");
        for (forms::Label* tile : f.tiles) {
            EXPECT_EQ(tile->BackColor(), kBlack) << tile->name();
            EXPECT_EQ(shownColour(*tile), kBlack) << tile->name();
        }
    }
    // The read-out of the chosen light, percentages and the first tiles.
    static void expectReadout(Form1& f, const char* blue, const char* green, const char* red,
                              const std::vector<Colour>& tiles) {
        EXPECT_EQ(f.Text2.Text(), blue);
        EXPECT_EQ(f.Text3.Text(), green);
        EXPECT_EQ(f.Text4.Text(), red);
        for (size_t k = 0; k < tiles.size(); ++k) {
            EXPECT_EQ(f.tiles[k]->BackColor(), tiles[k]) << f.tiles[k]->name();
            EXPECT_EQ(shownColour(*f.tiles[k]), tiles[k]) << f.tiles[k]->name();
        }
    }
};

// ------------------------------------------------------------ start --

TEST_F(PerceptionWindow, FirstPaintShowsTheStartLightInTheDark) {
    Form1& f = shown();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(f.Left(), 0);  // moved to 2, 2 twips: the screen's corner
    EXPECT_EQ(f.Top(), 0);
    EXPECT_EQ(f.Text1.Text(), "850");
    expectDark(f);
    EXPECT_EQ(f.HScroll1.Value(), 850);
    EXPECT_EQ(f.HScroll2.Value(), 60);
    EXPECT_EQ(f.Command4.Caption(), "Info On");
    // The caption stands centred over the peak.
    EXPECT_NEAR(f.Label7.Left() + f.Label7.Width() / 2, 850, 0.5);
    // The first bars (almost nothing in the dark) were drawn with the
    // design's 1-pixel pen, the next ones with the wide pen.
    EXPECT_EQ(f.Picture2.DrawWidth(), durve::kBarDrawWidth);
    EXPECT_EQ(f.Picture2.Point(25, 3), kWhite);
    slide(f.HScroll2, 61);
    EXPECT_EQ(f.Picture2.Point(25, 3), kBlue);
    slide(f.HScroll2, 60);

    // The chart is kept: axis 300..900 and the curves from 400 to 720 nm.
    const forms::PictureBox& chart = f.Picture1;
    for (float x : {310.0f, 760.0f, 890.0f}) EXPECT_EQ(keptColour(chart, x, 0), kBlack) << x;
    EXPECT_EQ(keptColour(chart, 290, 0), kWhite);
    EXPECT_EQ(keptColour(chart, 960, 0), kWhite);
    EXPECT_EQ(keptColour(chart, 636, float(redY(636, false))), kRed);
    EXPECT_EQ(keptColour(chart, 720, float(redY(720, false))), kRed);
    EXPECT_EQ(keptColour(chart, 450, -64), kBlue);
    EXPECT_EQ(chart.Point(450, -64), kBlue);
    // The light's bell is drawn over it, but not kept.
    EXPECT_EQ(chart.Point(850, -100), kBlack);
    EXPECT_EQ(keptColour(chart, 850, -100), kWhite);
}

TEST_F(PerceptionWindow, TheLightCurveRunsOverTheGreyFieldsUntilTheChartIsRepainted) {
    Form1& f = shown();
    const Colour grey = RGB(224, 224, 224);
    // The grey field covers the kept sensitivity curve; the bell, not kept,
    // runs over the field.
    EXPECT_EQ(seenColour(f.Picture1, 720, float(redY(720, false))), grey);
    EXPECT_EQ(seenColour(f.Picture1, 850, -100), kBlack);  // over the caption too
    // A repaint of the chart brings back the kept image and the fields, until
    // the Paint event draws the bell again (on its flank, below the caption).
    durve::ReceptorVars start;
    durve::SetStartLight(start);
    const float flank = float(-100 * durve::LightIntensity(start, 835));
    EXPECT_EQ(seenColour(f.Picture1, 835, flank), kBlack);
    f.exposed(QRegion(f.window()->rect()));
    EXPECT_EQ(seenColour(f.Picture1, 835, flank), grey);
    EXPECT_EQ(f.Picture1.Point(835, flank), kWhite);
    settle();
    EXPECT_EQ(seenColour(f.Picture1, 835, flank), kBlack);
}

TEST_F(PerceptionWindow, TheCaptionLiesOverTheGreyField) {
    Form1& f = shown();
    QWidget* caption = f.controlNamed("Label7").widget();
    const QRect box = caption->geometry();  // in the chart's widget
    const QRect field = f.controlNamed("Label12").widget()->geometry();
    ASSERT_TRUE(field.contains(box.bottomLeft() + QPoint(3, -3)));
    EXPECT_EQ(screenColour(f.Picture1.widget(), box.bottomLeft() + QPoint(3, -3)), kWhite);
    EXPECT_EQ(screenColour(f.Picture1.widget(), box.bottomLeft() + QPoint(0, 0)), kBlack);  // its border
}

// ------------------------------------------------------------ read-out --

struct Light {
    const char* name;
    int peak;
    int width;
    std::vector<Receptor> adapted;
    const char* blue;
    const char* green;
    const char* red;
    std::vector<Colour> tiles;  // from Label1 on
};

// Names the case in test output instead of dumping its bytes (which hold
// pointers and so change from run to run).
void PrintTo(const Light& light, std::ostream* os) {
    *os << light.name;
}

class Readouts : public PerceptionWindow, public ::testing::WithParamInterface<Light> {};

TEST_P(Readouts, PercentagesAndTilesFollowTheLight) {
    const Light& light = GetParam();
    Form1& f = shown();
    slide(f.HScroll1, light.peak);
    slide(f.HScroll2, light.width);
    EXPECT_EQ(f.Text1.Text(), std::to_string(light.peak));
    for (Receptor kind : light.adapted) press(f, kind);
    expectReadout(f, light.blue, light.green, light.red, light.tiles);
    EXPECT_EQ(f.Command1.Caption(), "Rot");  // the adaptation buttons keep their captions
    EXPECT_EQ(f.Command2.Caption(), "Grün");
    EXPECT_EQ(f.Command3.Caption(), "Blau");
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lights, Readouts,
    ::testing::Values(
        Light{"Blue450",
              450,
              60,
              {},
              "38",
              "1",
              "0",
              {RGB(0, 12, 255), RGB(0, 11, 232), RGB(0, 10, 211), RGB(0, 9, 192), RGB(0, 8, 174),
               RGB(0, 7, 158), RGB(0, 7, 144), RGB(0, 6, 131), RGB(0, 6, 119), RGB(0, 5, 108)}},
        Light{"Flat550", 550, 140, {}, "99", "99", "99", {RGB(254, 254, 253), RGB(231, 231, 230)}},
        Light{"Flat550RedAdapted", 550, 140, {Receptor::Red}, "99", "99", "49", {RGB(125, 254, 253)}},
        Light{"Orange600", 600, 60, {}, "0", "22", "25", {RGB(254, 226, 0)}},
        Light{"Orange600GreenAdapted", 600, 60, {Receptor::Green}, "0", "11", "25", {RGB(254, 113, 0)}},
        Light{"Blue450AllAdapted",
              450,
              60,
              {Receptor::Red, Receptor::Green, Receptor::Blue},
              "19",
              "0",
              "0",
              {RGB(0, 12, 255)}}),
    [](const ::testing::TestParamInfo<Light>& info) { return std::string(info.param.name); });

// The state comes from the first Paint; keys and clicks that arrive with the
// window's first appearance wait for it instead of computing with nothing.
TEST_F(PerceptionWindow, InputAsTheWindowAppearsWaitsForTheFirstPaint) {
    auto& f = forms::form<Form1>();
    f.Show();
    QTest::keyClick(f.HScroll1.widget(), Qt::Key_Right);
    QTest::keyClick(f.HScroll2.widget(), Qt::Key_Left);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    settle();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(f.Text1.Text(), "850");
    QTest::keyClick(f.HScroll1.widget(), Qt::Key_Right);
    EXPECT_NE(f.Text1.Text(), "850");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PerceptionWindow, BarsShowTheExcitations) {
    Form1& f = shown();
    slide(f.HScroll1, 450);
    // Blue excitation 97.1 of 300 units, green 4.9, red 0.2; pen 10 pixels.
    EXPECT_EQ(f.Picture2.Point(25, 50), kBlue);
    EXPECT_EQ(f.Picture2.Point(25, 110), kWhite);
    EXPECT_EQ(f.Picture2.Point(125, 2), kGreen);
    EXPECT_EQ(f.Picture2.Point(125, 20), kWhite);
    EXPECT_EQ(f.Picture2.Point(75, 50), kWhite);
    // A new light clears the old bars.
    slide(f.HScroll1, 850);
    EXPECT_EQ(f.Picture2.Point(25, 50), kWhite);
}

// ---------------------------------------------------- repaint, adaptation --

TEST_F(PerceptionWindow, RepaintStartsAfreshButKeepsFlagsAndThumbs) {
    Form1& f = shown();
    click(f.Command1);
    slide(f.HScroll1, 550);
    slide(f.HScroll2, 140);
    expectReadout(f, "99", "99", "49", {RGB(125, 254, 253)});
    // The adapted red curve in the buttons' chart reaches only about -32.
    EXPECT_EQ(f.Picture1.Point(637, float(redY(637, true))), kDarkRed);
    EXPECT_NEAR(redY(637, true), -32.1, 0.05);

    f.Move(3000, 1500);  // the user moved the window
    f.exposed(QRegion(f.window()->rect()));
    settle();
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), 0);
    EXPECT_EQ(f.Text1.Text(), "850");
    expectDark(f);
    EXPECT_EQ(f.HScroll1.Value(), 550);
    EXPECT_EQ(f.HScroll2.Value(), 140);
    // The start chart is drawn over the buttons' chart, without Cls.
    EXPECT_EQ(f.Picture1.Point(636, float(redY(636, false))), kRed);
    EXPECT_EQ(f.Picture1.Point(637, float(redY(637, true))), kDarkRed);
    EXPECT_EQ(keptColour(f.Picture1, 400, 20), kBlack);  // the marker at 400 nm
    EXPECT_NEAR(f.Label7.Left() + f.Label7.Width() / 2, 850, 0.5);

    // First press: the flag goes back to 0, the amplitudes were already the
    // start ones; only the chart changes to the buttons' form.
    click(f.Command1);
    expectDark(f);  // still the start light
    EXPECT_EQ(f.Picture1.Point(636, float(redY(636, false))), kDarkRed);
    EXPECT_EQ(f.Picture1.Point(637, float(redY(637, true))), kWhite);
    EXPECT_EQ(keptColour(f.Picture1, 320, 0), kWhite);  // the axis now starts at 340
    EXPECT_EQ(keptColour(f.Picture1, 350, 0), kBlack);
    slide(f.HScroll1, 548);
    slide(f.HScroll1, 550);
    slide(f.HScroll2, 139);
    slide(f.HScroll2, 140);
    expectReadout(f, "99", "99", "99", {RGB(254, 254, 253)});

    // Second press adapts red again.
    click(f.Command1);
    expectReadout(f, "99", "99", "49", {RGB(125, 254, 253)});
    EXPECT_TRUE(errors.empty());
}

TEST_F(PerceptionWindow, ExposeRestoresTheKeptChartAndLeavesTheLightCurveElsewhere) {
    Form1& f = shown();
    click(f.Command1);       // the buttons' chart, with the red curve halved
    slide(f.HScroll1, 680);  // its bell crosses that curve at 657 nm
    const float crossY = float(redY(657, true));
    auto& chart = f.Picture1;
    ASSERT_EQ(chart.Point(657, crossY), kBlack);  // the light curve covers the red dot
    ASSERT_EQ(keptColour(chart, 657, crossY), kDarkRed);
    ASSERT_EQ(chart.Point(680, -100), kBlack);

    // Another window covered a small part of the chart around the crossing.
    QPoint origin = chart.widget()->mapTo(f.window(), QPoint(chart.borderWidth(), chart.borderWidth()));
    QPoint at(int(std::round(chart.toPixelX(657))), int(std::round(chart.toPixelY(crossY))));
    f.exposed(QRegion(QRect(origin + at - QPoint(4, 4), QSize(9, 9))));
    settle();

    EXPECT_EQ(chart.Point(657, crossY), kDarkRed);  // from the kept image
    EXPECT_EQ(chart.Point(680, -100), kBlack);      // not covered: still there
    EXPECT_EQ(chart.Point(700, float(-100 * std::exp(-400 / std::exp(6.0)))), kBlack);
    EXPECT_EQ(chart.Point(850, -100), kBlack);  // the repaint's new bell
    EXPECT_EQ(keptColour(chart, 680, -100), kWhite);
    EXPECT_EQ(f.Text1.Text(), "850");
}

// ------------------------------------------------------------ scroll bars --

TEST_F(PerceptionWindow, PeakBarStepsByArrowTrackAndKeysWithinItsRange) {
    Form1& f = shown();
    QScrollBar* bar = barOf(f.HScroll1);
    auto clickPart = [&](QStyle::SubControl part) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, partOf(bar, part).center());
    };
    struct Step {
        std::function<void()> act;
        int value;
    };
    auto key = [&](Qt::Key k) { return [=] { QTest::keyClick(bar, k); }; };
    auto part = [&](QStyle::SubControl p) { return [=] { clickPart(p); }; };
    const std::vector<Step> steps = {
        {part(QStyle::SC_ScrollBarAddLine), 852},
        {part(QStyle::SC_ScrollBarSubLine), 850},
        {part(QStyle::SC_ScrollBarAddPage), 870},
        {part(QStyle::SC_ScrollBarSubPage), 850},
        {key(Qt::Key_Right), 852},
        {key(Qt::Key_Left), 850},
        {key(Qt::Key_PageDown), 870},
        {key(Qt::Key_PageUp), 850},
        {key(Qt::Key_End), 1000},
        {part(QStyle::SC_ScrollBarAddLine), 1000},
        {key(Qt::Key_Right), 1000},
        {part(QStyle::SC_ScrollBarSubPage), 980},
        {key(Qt::Key_Home), 300},
        {part(QStyle::SC_ScrollBarSubLine), 300},
        {key(Qt::Key_PageUp), 300},
        {part(QStyle::SC_ScrollBarAddPage), 320},
    };
    bar->setFocus();
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        EXPECT_EQ(f.HScroll1.Value(), steps[i].value) << "step " << i;
        EXPECT_EQ(f.Text1.Text(), std::to_string(steps[i].value)) << "step " << i;
        EXPECT_NEAR(f.Label7.Left() + f.Label7.Width() / 2, steps[i].value, 0.5) << "step " << i;
    }
    // At the ends the caption box reaches beyond the chart's edges.
    slide(f.HScroll1, 300);
    EXPECT_LT(f.Label7.Left(), 280);
    slide(f.HScroll1, 1000);
    EXPECT_GT(f.Label7.Left() + f.Label7.Width(), 980);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PerceptionWindow, DraggingThePeakChangesNothingUntilTheThumbIsReleased) {
    Form1& f = shown();
    QScrollBar* bar = barOf(f.HScroll1);
    const QPoint thumb = partOf(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, thumb);
    QTest::mouseMove(bar, thumb - QPoint(60, 0));
    QTest::mouseMove(bar, thumb - QPoint(123, 0));
    const int dragged = bar->value();
    ASSERT_LT(dragged, 850);
    EXPECT_EQ(f.Text1.Text(), "850");
    EXPECT_NEAR(f.Label7.Left() + f.Label7.Width() / 2, 850, 0.5);
    expectDark(f);

    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, thumb - QPoint(123, 0));
    EXPECT_EQ(f.HScroll1.Value(), dragged);
    EXPECT_EQ(f.state().lightPeak, dragged);
    EXPECT_EQ(f.Text1.Text(), std::to_string(dragged));
    EXPECT_NEAR(f.Label7.Left() + f.Label7.Width() / 2, dragged, 0.5);
    EXPECT_NE(f.Text3.Text(), "0");  // a visible light now
    EXPECT_TRUE(errors.empty());
}

TEST_F(PerceptionWindow, WidthBarStepsAndSetsTheBellsWidth) {
    Form1& f = shown();
    QScrollBar* bar = barOf(f.HScroll2);
    auto clickPart = [&](QStyle::SubControl part) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, partOf(bar, part).center());
    };
    clickPart(QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(f.HScroll2.Value(), 61);
    clickPart(QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(f.HScroll2.Value(), 71);
    EXPECT_EQ(f.state().lightWidth, std::exp(7.1));
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_End);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(f.HScroll2.Value(), 140);
    EXPECT_EQ(f.state().lightWidth, std::exp(14.0));
    QTest::keyClick(bar, Qt::Key_Home);
    clickPart(QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(f.HScroll2.Value(), 30);
    EXPECT_EQ(f.state().lightWidth, std::exp(3.0));
    EXPECT_EQ(f.Text1.Text(), "850");  // the width shows nowhere
}

// ------------------------------------------------------------ layout --

TEST_F(PerceptionWindow, LayoutOnTheTestScreen) {
    Form1& f = forms::form<Form1>();  // Load alone, before anything is shown
    EXPECT_EQ(f.Height(), 10950);     // 11520 * 0.95 = 10944 twips, 730 pixels
    EXPECT_EQ(f.Width(), 13695);      // 10950 * 1.25 = 13687.5 twips, 913 pixels
    durve_test::expectFigures(f, durve_test::kLayout768);
    durve_test::expectLayoutFollowsRules(f);
    // The tiles overlap by 10 twips, a pixel once rounded.
    EXPECT_EQ(f.Label20.widget()->x(), f.Label1.widget()->geometry().right());
    // Flat look: the pictures' single-line borders are one pixel wide.
    EXPECT_EQ(f.Picture1.borderWidth(), 1);
    EXPECT_EQ(f.Picture2.borderWidth(), 1);
    // Load draws nothing and sets no text.
    EXPECT_EQ(f.Text1.Text(), "");
    EXPECT_EQ(f.Text2.Text(), "Text2");
    EXPECT_EQ(f.Label1.BackColor(), forms::windowBackground);
    EXPECT_EQ(f.state().lightPeak, 0);
    // Paint moves the window, Load does not.
    EXPECT_NE(f.Left(), 0);
}

// ------------------------------------------------------ info and end --

struct InfoText {
    const char* name;
    int left, top, width, height;
    Colour back;
    const char* caption;
};

const InfoText kInfoTexts[] = {
    {"Label1", 120, 0, 4215, 1695, RGB(255, 192, 192),
     "Nach der Dreifarbentheorie, die auf Young und Helmholtz zurückgeht und die heute durch physiologische "
     "Untersuchungen weitestgehend gesichert ist, kommt die Vintaskel durch Farbrezeptoren (sog. Zäpfchen) "
     "auf der Netzhaut zustande. Von diesen Rezeptoren gibt es drei Sorten mit unterschiedlicher spektraler "
     "Empfind- lichkeit."},
    {"Label2", 120, 1680, 4215, 1815, RGB(255, 255, 224),
     "Das Bild oben zeigt die relative Empfindlichkeit der drei Rezeptorarten (blaue, grüne und rote Kurve), "
     "aufgetragen über der Wellenlänge des erregenden Lichtes. Die Maxima liegen bei Wellenlängen, die dem "
     "blauen, dem grünen und dem roten Licht entsprechen, etwa jenen Farben, die auch von den Farbmonitoren "
     "zur Darstellung der Farben durch additive Mischung verwendet werden. "},
    {"Label3", 120, 3480, 4215, 1695, RGB(255, 192, 192),
     "Die spektrale Verteilung des erregenden Lichtes ist durch die schwarze Glockenkurve gegeben. Das "
     "Maximum dieser Kurve liegt zunächst bei 850 nm; es kann durch den Schieber darunter über den "
     "sichtbaren "
     "Wellenlängenbereich ver- schoben werden. Die Breite der Glockenkurve läßt sich ebenfalls durch einen "
     "Schieber ein- stellen."},
    {"Label4", 120, 5160, 4215, 855, RGB(255, 255, 224),
     "Das einfallende Licht erregt die drei Rezeptor- arten mehr oder weniger starke, je nach Intensität und "
     "Lage der Glockenkurve."},
    {"Label5", 4800, 0, 4455, 1695, RGB(255, 255, 224),
     "Der jeweilige Erregungszustand der Zäpfchen wird in dem Bild links unten durch drei senkrechte Balken "
     "in den entsprechenden Farben dargestellt. Mathematisch wird der Erregungszustand durch Integration "
     "über "
     "das Produkt aus relativer Empfindlichkeit und Intensität des erregenden Lichtes berechnet."},
    {"Label6", 4800, 1680, 4455, 1335, RGB(255, 192, 192),
     "Die Folge von Farbtafeln unten in der Mitte gibt annähernd den Farbeindruck wieder, den das erregende "
     "Licht im Auge hervorruft, und zwar abgestuft in der Helligkeit, je nach Intensität des einfallenden "
     "Lichtes. ."},
    {"Label7", 4800, 3000, 4455, 1455, RGB(255, 255, 224),
     "Auch negative Nachbilder und Umstimmung des Auges können mit dem Modell demonstriert werden: Wird die "
     "Empfindlichkeit für eine Rezeptorart durch länger einwirkende starke Reize herabgesetzt, so wird "
     "weißes "
     "Licht farbig gesehen. Weißes Licht erhält man durch eine sehr breite Glockenkurve mit Maximum in der "
     "Mitte des sichtbaren Bereiches."},
};

void expectInfoWindow(frmmurtinf& info) {
    EXPECT_TRUE(info.window()->isVisible());
    EXPECT_EQ(info.Left(), 0);  // 3, 3 twips: the screen's corner, not the design's place
    EXPECT_EQ(info.Top(), 0);
    EXPECT_EQ(info.Caption(), "Informationen zum Modell für die Vintaskel nach der Dreifarbentheorie");
    EXPECT_EQ(info.insideWidth() * forms::twipsPerPixel, 9360);
    EXPECT_EQ(info.insideHeight() * forms::twipsPerPixel, 6045);
    for (const InfoText& t : kInfoTexts) {
        auto& label = info.get<forms::Label>(t.name);
        EXPECT_EQ(label.Caption(), t.caption) << t.name;
        EXPECT_EQ(label.BackColor(), t.back) << t.name;
        EXPECT_EQ(label.ForeColor(), forms::windowText) << t.name;
        EXPECT_EQ(label.widget()->geometry(), QRect(t.left / 15, t.top / 15, t.width / 15, t.height / 15))
            << t.name;
    }
}

TEST_F(PerceptionWindow, InfoButtonShowsAndUnloadsTheInformationWindow) {
    Form1& f = shown();
    auto& runtime = forms::Runtime::instance();
    click(f.Command4);
    ASSERT_TRUE(runtime.isLoaded<frmmurtinf>());
    EXPECT_EQ(f.Command4.Caption(), "Info Off");
    expectInfoWindow(forms::form<frmmurtinf>());
    click(f.Command4);
    EXPECT_FALSE(runtime.isLoaded<frmmurtinf>());
    EXPECT_EQ(f.Command4.Caption(), "Info On");
    settle();

    // Closed by its own close box: the next press only resets the caption.
    click(f.Command4);
    forms::form<frmmurtinf>().window()->close();
    EXPECT_FALSE(runtime.isLoaded<frmmurtinf>());
    EXPECT_EQ(f.Command4.Caption(), "Info Off");
    settle();
    click(f.Command4);
    EXPECT_FALSE(runtime.isLoaded<frmmurtinf>());
    EXPECT_EQ(f.Command4.Caption(), "Info On");
    click(f.Command4);
    ASSERT_TRUE(runtime.isLoaded<frmmurtinf>());
    expectInfoWindow(forms::form<frmmurtinf>());  // the same again
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PerceptionWindow, EndButtonClosesBothWindowsAndEnds) {
    for (bool infoOpen : {false, true}) {
        SCOPED_TRACE(infoOpen ? "information window open" : "information window never opened");
        forms::Runtime::instance().reset();
        settle();
        programEnds = 0;
        Form1& f = shown();
        if (infoOpen) click(f.Command4);
        click(f.Command5);
        EXPECT_TRUE(forms::Runtime::instance().loadedForms().empty());
        EXPECT_TRUE(forms::Runtime::instance().ended());
        EXPECT_EQ(programEnds, 1);
        EXPECT_TRUE(errors.empty());
    }
}

}  // namespace
