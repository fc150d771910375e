// The colour cube program's windows on the offscreen platform (1024 x 768 at
// 96 dpi, 15 twips to the pixel), driven through their real widgets.
#include "cube_window.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <set>

#include "testing/fixture.h"

namespace nelbat {
namespace {

using common::RGB;
using forms::testing::RuntimeFixture;
using forms::testing::screenColour;

constexpr Colour kGrey = 0x808080, kWhite = 0xFFFFFF, kPink = 0xFF80FF;
const Colour kStartReference = RGB(180, 150, 160);

class NelbatTest : public RuntimeFixture {
protected:
    Form1& shown() { return shownForm<Form1>(); }
    // The observer held still, so that ticks come only when a test asks.
    Form1& shownStill() {
        auto& f = shown();
        f.Timer1.setEnabled(false);
        restartRnd();
        return f;
    }
    // One tick, delivered as the runtime delivers it.
    static void tick(Form1& f) { forms::Runtime::instance().run(&f, f.Timer1.Tick); }
    static void click(forms::CommandButton& b) { QTest::mouseClick(b.widget(), Qt::LeftButton); }
    static void key(forms::ScrollBar& bar, Qt::Key k) {
        bar.widget()->setFocus();
        QTest::keyClick(bar.widget(), k);
    }
    static bool infoLoaded() { return forms::Runtime::instance().isLoaded<FrmInfoSpion>(); }
    // A colour shown at the middle of a patch.
    static Colour patch(forms::PictureBox& p) {
        return screenColour(p.widget(), p.widget()->rect().center());
    }
};

void expectWithinPixel(float actual, double expected, double pixelsPerUnit, const char* what) {
    EXPECT_NEAR(actual, expected, 1.0 / std::fabs(pixelsPerUnit)) << what;
}

// ---------------------------------------------------------------- layout --

TEST_F(NelbatTest, LoadFitsTheWindowToTheScreenAndChainsTheLayout) {
    auto& f = forms::form<Form1>();
    ASSERT_TRUE(errors.empty());
    // As high as the screen; 1.33 x 11520 = 15321.6 twips, 1021 pixels.
    EXPECT_EQ(f.Height(), forms::Screen.Height());
    EXPECT_EQ(f.Width(), 1021 * 15);
    EXPECT_NEAR(f.Width(), 1.33 * f.Height(), 7.5);
    EXPECT_NEAR(f.Left(), 1, 7.5);
    EXPECT_NEAR(f.Top(), 1, 7.5);
    EXPECT_EQ(f.ScaleWidth(), 4000);
    EXPECT_EQ(f.ScaleHeight(), 3000);
    EXPECT_EQ(f.ScaleLeft(), 0);
    EXPECT_EQ(f.ScaleTop(), 0);

    const double ux = f.pixelsPerUnitX(), uy = f.pixelsPerUnitY();
    struct Place {
        forms::Control* control;
        double left, top, width, height;  // < 0: not checked
    } places[] = {
        {&f.Picture1, 25, 25, 2500, 2000}, {&f.Picture4, 2530, 0, 1512, 1200},
        {&f.Label1, 2700, 1200, -1, -1},   {&f.Text5, 2800, 1300, -1, -1},
        {&f.Label6, 25, 2053, 2601, 879},
    };
    for (const auto& p : places) {
        const char* n = p.control->name().c_str();
        expectWithinPixel(p.control->Left(), p.left, ux, n);
        expectWithinPixel(p.control->Top(), p.top, uy, n);
        if (p.width >= 0) expectWithinPixel(p.control->Width(), p.width, ux, n);
        if (p.height >= 0) expectWithinPixel(p.control->Height(), p.height, uy, n);
    }
    // Controls the layout does not size keep their design size.
    EXPECT_EQ(f.Text5.widget()->size(), QSize(41, 33));
    EXPECT_EQ(f.HScroll1.widget()->size(), QSize(169, 33));
    EXPECT_EQ(f.Command3.widget()->size(), QSize(105, 33));

    // The column under the cube, chained from values read back.
    expectWithinPixel(f.Text6.Left(), f.Text5.Left() + f.Text5.Width() + 150, ux, "Text6.Left");
    expectWithinPixel(f.Text7.Left(), f.Text6.Left() + f.Text5.Width() + 150, ux, "Text7.Left");
    EXPECT_EQ(f.Text6.Top(), f.Text5.Top());
    EXPECT_EQ(f.Text7.Top(), f.Text5.Top());
    expectWithinPixel(f.VScroll1.Top(), f.Text5.Top() + f.Text5.Height() + 10, uy, "VScroll1.Top");
    expectWithinPixel(f.VScroll1.Height(), 440, uy, "VScroll1.Height");
    for (forms::ScrollBar* bar : {&f.VScroll2, &f.VScroll3}) {
        EXPECT_EQ(bar->Top(), f.VScroll1.Top());
        EXPECT_EQ(bar->Height(), f.VScroll1.Height());
    }
    EXPECT_EQ(f.VScroll1.Left(), f.Text5.Left());
    EXPECT_EQ(f.VScroll2.Left(), f.Text6.Left());
    EXPECT_EQ(f.VScroll3.Left(), f.Text7.Left());
    expectWithinPixel(f.Label4.Top(), f.VScroll1.Top() + f.VScroll1.Height() + 50, uy, "Label4.Top");
    expectWithinPixel(f.HScroll1.Top(), f.Label4.Top() + f.Label4.Height() + 10, uy, "HScroll1.Top");
    expectWithinPixel(f.Text1.Left(), f.HScroll1.Left() + f.HScroll1.Width() + 10, ux, "Text1.Left");
    EXPECT_EQ(f.Text1.Top(), f.HScroll1.Top());
    expectWithinPixel(f.Label5.Top(), f.HScroll1.Top() + f.HScroll1.Height() + 50, uy, "Label5.Top");
    expectWithinPixel(f.Text2.Top(), f.Label5.Top() + f.Label5.Height() + 10, uy, "Text2.Top");
    EXPECT_EQ(f.Text3.Left(), f.Text6.Left());
    EXPECT_EQ(f.Text4.Left(), f.Text7.Left());
    EXPECT_EQ(f.Text4.Top(), f.Text2.Top());
    expectWithinPixel(f.Command3.Top(), f.Text2.Top() + f.Text2.Height() + 100, uy, "Command3.Top");
    EXPECT_EQ(f.Command3.Left(), f.Text2.Left());
    expectWithinPixel(f.Command4.Left(), f.Command3.Left() + f.Command3.Width() + 50, ux, "Command4.Left");
    EXPECT_GT(f.Command4.widget()->x(), f.Command3.widget()->geometry().right());  // Ende to the right

    // Inside the panel and the frame, in their own scales.
    EXPECT_EQ(f.Picture1.ScaleWidth(), 2500);
    EXPECT_EQ(f.Picture1.ScaleHeight(), 2000);
    EXPECT_EQ(f.Picture2.ScaleWidth(), 1131);
    EXPECT_EQ(f.Picture2.ScaleHeight(), 1188);
    const double p1x = f.Picture1.pixelsPerUnitX(), p1y = f.Picture1.pixelsPerUnitY();
    expectWithinPixel(f.Picture2.Left(), 720, p1x, "Picture2.Left");
    expectWithinPixel(f.Picture2.Height(), 1188, p1y, "Picture2.Height");
    expectWithinPixel(f.Command2.Left(), 1909, p1x, "Command2.Left");
    expectWithinPixel(f.Command2.Top(), 1827, p1y, "Command2.Top");
    expectWithinPixel(f.Label2.Width(), 1444, p1x, "Label2.Width");
    const double p2x = f.Picture2.pixelsPerUnitX(), p2y = f.Picture2.pixelsPerUnitY();
    expectWithinPixel(f.Picture3.Left(), 284, p2x, "Picture3.Left");
    expectWithinPixel(f.Picture3.Top(), 239, p2y, "Picture3.Top");
    expectWithinPixel(f.Picture3.Width(), 571, p2x, "Picture3.Width");
    expectWithinPixel(f.Label3.Top(), 852, p2y, "Label3.Top");

    // The cube picture's scale, and its strip beyond the window's right edge.
    EXPECT_EQ(f.Picture4.ScaleLeft(), -150);
    EXPECT_EQ(f.Picture4.ScaleTop(), 400);
    EXPECT_EQ(f.Picture4.ScaleWidth(), 530);
    EXPECT_EQ(f.Picture4.ScaleHeight(), -450);
    EXPECT_GT(f.Picture4.widget()->geometry().right(), f.window()->width());
    // Label7 keeps its design place in the picture.
    EXPECT_EQ(f.Label7.widget()->pos(), QPoint(32 + 1, 8 + 1));
}

TEST_F(NelbatTest, DesignTextsColoursRangesAndStartValues) {
    auto& f = forms::form<Form1>();
    // Before the first repaint the edge length is not yet set.
    EXPECT_EQ(f.state().edgeLength, 0);
    EXPECT_EQ(f.state().refRed, 180);
    EXPECT_EQ(f.state().refGreen, 150);
    EXPECT_EQ(f.state().refBlue, 160);
    EXPECT_EQ(f.state().frameMode, 1);
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    settle();
    EXPECT_EQ(f.state().edgeLength, 25);

    EXPECT_EQ(f.Caption(),
              "Spion im Farbwürfel    (Wie viele unterscheidbare Farben kann der Computer darstellen?)");
    EXPECT_EQ(f.Label1.Caption(), "Ort  des Käfigs (Referenzecke)");
    EXPECT_EQ(f.Label2.Caption(), " Farbe am Ort der Referenzecke des Käfigs");
    EXPECT_EQ(f.Label4.Caption(), "Kantenlänge des Käfigs");
    EXPECT_EQ(f.Label5.Caption(), "Ort des Spions im Käfig Schritte von Refer.ecke");
    EXPECT_EQ(f.Label7.Caption(), "Farbwürfel mit fahrbarem Käfig");
    EXPECT_EQ(f.Label3.Caption(), "Farben, die der Spion bei der Wanderung im Käfig sieht");
    const std::string explanation = f.Label6.Caption();
    EXPECT_TRUE(explanation.starts_with("Im Innern des Farbwürfels befindet sich ein"));
    EXPECT_NE(explanation.find("(\"Referenzfarbe\").  Je kleiner"), std::string::npos);
    EXPECT_NE(explanation.find("wenn  die"), std::string::npos);
    EXPECT_NE(explanation.find("uns  nur 16 Millionen :8 Farben zeigen kann   "), std::string::npos);
    EXPECT_EQ(explanation.back(), ' ');

    // Start texts: the reference components match the inverted sliders.
    struct Box {
        forms::TextBox* box;
        const char* text;
        Colour back, fore;
    } boxes[] = {
        {&f.Text5, "180", RGB(255, 0, 0), kWhite},   {&f.Text6, "150", RGB(0, 255, 0), 0},
        {&f.Text7, "160", RGB(0, 0, 255), kWhite},   {&f.Text1, "25", forms::windowBackground, 0},
        {&f.Text2, "Text2", RGB(255, 0, 0), kWhite}, {&f.Text3, "Text3", RGB(0, 255, 0), 0},
        {&f.Text4, "Text4", RGB(0, 0, 255), kWhite},
    };
    for (const auto& b : boxes) {
        EXPECT_EQ(b.box->Text(), b.text) << b.box->name();
        EXPECT_EQ(b.box->BackColor(), b.back) << b.box->name();
        EXPECT_EQ(b.box->ForeColor(), b.fore) << b.box->name();
        EXPECT_EQ(b.box->widget()->font().pixelSize(), 16) << b.box->name();
    }
    EXPECT_EQ(255 - f.VScroll1.Value().value(), 180);
    EXPECT_EQ(255 - f.VScroll2.Value().value(), 150);
    EXPECT_EQ(255 - f.VScroll3.Value().value(), 160);
    for (forms::ScrollBar* bar : {&f.VScroll1, &f.VScroll2, &f.VScroll3}) {
        EXPECT_EQ(bar->Min(), 0);
        EXPECT_EQ(bar->Max(), 255);
        EXPECT_EQ(bar->LargeChange(), 5);
        EXPECT_EQ(bar->SmallChange(), 1);
    }
    EXPECT_EQ(f.HScroll1.Min(), 1);
    EXPECT_EQ(f.HScroll1.Max(), 50);
    EXPECT_EQ(f.HScroll1.Value(), 25);
    EXPECT_EQ(f.Timer1.Interval(), 200);
    EXPECT_TRUE(f.Timer1.Enabled());

    EXPECT_EQ(f.Command1.Caption(), "Rahmen");
    EXPECT_EQ(f.Command2.Caption(), "Spion Halt");
    EXPECT_EQ(f.Command3.Caption(), "Info On");
    EXPECT_EQ(f.Command4.Caption(), "Ende");
    EXPECT_EQ(f.Command3.widget()->font().pixelSize(), 11);  // the window's 8.25 points
    EXPECT_EQ(f.Command1.widget()->font().pixelSize(), 16);
    EXPECT_EQ(f.Label1.widget()->font().pixelSize(), 18);  // 13.5 points
    EXPECT_TRUE(f.Label1.widget()->font().bold());

    EXPECT_EQ(f.BackColor(), kGrey);
    EXPECT_EQ(f.Picture4.BackColor(), kGrey);
    EXPECT_EQ(f.Picture4.ForeColor(), kWhite);
    EXPECT_EQ(f.Picture1.BackColor(), kStartReference);
    EXPECT_EQ(f.Picture2.BackColor(), kStartReference);
    EXPECT_EQ(f.Picture3.BackColor(), kPink);
    EXPECT_EQ(patch(f.Picture3), kPink);  // until the first tick
}

// ------------------------------------------------------- cube and cage --

TEST_F(NelbatTest, CubeIsKeptAndTheFirstRepaintDrawsTheStartCage) {
    auto& f = shownStill();
    auto& p = f.Picture4;
    // Solid edges and the axes in their colours (away from line ends).
    EXPECT_EQ(p.Point(60, 0), RGB(255, 0, 0));
    EXPECT_EQ(p.Point(0, 120), RGB(0, 0, 255));
    EXPECT_EQ(p.Point(60, 255), kWhite);
    EXPECT_EQ(p.Point(255, 128), kWhite);
    EXPECT_EQ(p.Point(-85, 200), kWhite);
    // The dotted edge at the hidden corner: white and grey by turns.
    std::set<Colour> dotted;
    for (float y = 120; y < 300; y += 1) dotted.insert(p.Point(170, y));
    EXPECT_EQ(dotted, (std::set<Colour>{kWhite, kGrey}));
    // The green axis runs into the depth from the black corner.
    int green = 0;
    for (float t = 10; t < 80; t += 1)
        for (float d = -1.5f; d <= 1.5f; d += 0.5f) green += p.Point(-t + d, t) == RGB(0, 255, 0);
    EXPECT_GT(green, 40);

    // The start cage: its lighter front face at (130, 210)-(155, 235) and the
    // dotted guide up to it, drawn over the kept cube but not into it.
    EXPECT_EQ(p.Point(142, 210), kFrontFace);
    EXPECT_EQ(p.Point(130, 222), kFrontFace);
    EXPECT_EQ(p.Point(142, 235), kFrontFace);
    std::set<Colour> guide;
    for (float y = 70; y < 200; y += 1) guide.insert(p.Point(130, y));
    EXPECT_EQ(guide, (std::set<Colour>{kWhite, kGrey}));
    const QPoint face(int(std::floor(p.toPixelX(142) + 0.5)), int(std::floor(p.toPixelY(210) + 0.5)));
    EXPECT_EQ(p.keptImage().pixel(face) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(screenColour(p.widget(), face + QPoint(p.borderWidth(), p.borderWidth())), kFrontFace);
}

TEST_F(NelbatTest, UncoveredCubeGetsItsCageBackAtTheSlidersEdge) {
    auto& f = shownStill();
    auto& p = f.Picture4;
    f.HScroll1.setValue(5);
    EXPECT_EQ(f.Text1.Text(), "5");
    EXPECT_EQ(p.Point(142, 210), kGrey);  // the edge-25 cage is gone at once
    EXPECT_EQ(p.Point(132, 210), kFrontFace);
    const QImage before = p.shownImage().copy();

    // A small window over the cage closes: only that part of the picture is
    // uncovered. The kept cube comes back there first, then the whole cage.
    const QPoint origin = p.widget()->mapTo(f.window(), QPoint(p.borderWidth(), p.borderWidth()));
    const QRect over = QRect(QPoint(int(p.toPixelX(100)), int(p.toPixelY(250))),
                             QPoint(int(p.toPixelX(180)), int(p.toPixelY(190))))
                           .translated(origin);
    f.exposed(QRegion(over));
    EXPECT_EQ(p.Point(132, 210), kGrey);
    EXPECT_NE(p.shownImage(), before);
    settle();
    EXPECT_EQ(f.state().edgeLength, 5);
    EXPECT_EQ(p.Point(132, 210), kFrontFace);
    EXPECT_TRUE(p.shownImage() == before);  // the same cage again, nothing left over
    EXPECT_TRUE(errors.empty());
}

// ------------------------------------------------------------- observer --

TEST_F(NelbatTest, TickShowsTheColourAtARandomPointBesideTheReference) {
    auto& f = shownStill();
    RandomSequence expected;
    for (int i = 0; i < 3; ++i) {
        tick(f);
        const int s[3] = {randomStep(expected.next(), 25), randomStep(expected.next(), 25),
                          randomStep(expected.next(), 25)};
        EXPECT_EQ(f.Text1.Text(), "25");
        EXPECT_EQ(f.Text2.Text(), std::to_string(s[0]));
        EXPECT_EQ(f.Text3.Text(), std::to_string(s[1]));
        EXPECT_EQ(f.Text4.Text(), std::to_string(s[2]));
        const Colour observer = RGB(180 + s[0], 150 + s[1], 160 + s[2]);
        EXPECT_EQ(f.Picture3.BackColor(), observer);
        EXPECT_EQ(patch(f.Picture3), observer);
        // The reference panel and the frame around it keep the reference colour.
        EXPECT_EQ(screenColour(f.Picture1.widget(), QPoint(8, 8)), kStartReference);
        EXPECT_EQ(screenColour(f.Picture2.widget(), QPoint(8, 8)), kStartReference);
    }
    // The first steps of an unseeded run.
    restartRnd();
    tick(f);
    EXPECT_EQ(f.Text2.Text(), "18");  // 0.7055475 x 25
    EXPECT_EQ(f.Text3.Text(), "13");  // 0.533424 x 25
    EXPECT_EQ(f.Text4.Text(), "14");  // 0.5795186 x 25
    EXPECT_TRUE(errors.empty());
}

TEST_F(NelbatTest, EdgeOneShowsExactlyTheReferenceWhileTheStepsStillChange) {
    auto& f = shownStill();
    f.HScroll1.setValue(1);
    std::set<std::string> steps;
    for (int i = 0; i < 12; ++i) {
        tick(f);
        EXPECT_EQ(f.Picture3.BackColor(), kStartReference);
        for (forms::TextBox* b : {&f.Text2, &f.Text3, &f.Text4}) steps.insert(b->Text());
    }
    EXPECT_EQ(steps, (std::set<std::string>{"0", "1"}));
    EXPECT_EQ(patch(f.Picture3), kStartReference);
}

TEST_F(NelbatTest, CornersOfTheCubeWithTheLargestCage) {
    auto& f = shownStill();
    // All three sliders at the top: the white corner; the cage sticks out of
    // the picture and the observer stays white.
    for (forms::ScrollBar* bar : {&f.VScroll1, &f.VScroll2, &f.VScroll3}) bar->setValue(0);
    f.HScroll1.setValue(50);
    EXPECT_EQ(f.Text5.Text(), "255");
    for (int i = 0; i < 5; ++i) {
        tick(f);
        EXPECT_EQ(f.Picture3.BackColor(), kWhite);
        EXPECT_GE(f.state().observerRed, 255);
    }
    // All three at the bottom: the black corner; the guides shrink to a point
    // and the blue axis lies over the cage.
    for (forms::ScrollBar* bar : {&f.VScroll1, &f.VScroll2, &f.VScroll3}) bar->setValue(255);
    EXPECT_EQ(f.Picture1.BackColor(), RGB(0, 0, 0));
    EXPECT_EQ(f.Picture4.Point(0, 25), RGB(0, 0, 255));
    EXPECT_EQ(f.Picture4.Point(25, 50), kFrontFace);
    tick(f);
    EXPECT_LE(f.state().observerRed, 50);
    EXPECT_TRUE(errors.empty());
}

TEST_F(NelbatTest, EventsWaitingAtTheTicksEndRunInsideIt) {
    auto& f = shownStill();
    // A step of the edge slider waiting when the tick yields: it runs before
    // the tick returns, and leaves the held observer held.
    f.HScroll1.widget()->setFocus();
    QCoreApplication::postEvent(f.HScroll1.widget(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
    tick(f);
    EXPECT_EQ(f.Text1.Text(), "26");
    EXPECT_EQ(f.state().edgeLength, 26);
    EXPECT_FALSE(f.Timer1.Enabled());
    // A press of the end button waiting there ends the program from inside
    // the tick.
    QMetaObject::invokeMethod(
        f.Command4.widget(), [&f] { static_cast<QPushButton*>(f.Command4.widget())->click(); },
        Qt::QueuedConnection);
    tick(f);
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(forms::Runtime::instance().isLoaded<Form1>());
    EXPECT_TRUE(errors.empty());
    settle();
}

TEST_F(NelbatTest, RealTicksArriveWhileTheObserverRuns) {
    auto& f = shown();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Text2.Text() != "Text2"; }, 3000));
    EXPECT_NE(f.Picture3.BackColor(), kPink);
    const auto s = f.state();
    EXPECT_EQ(f.Picture3.BackColor(),
              RGB(180 + s.stepRed.value(), 150 + s.stepGreen.value(), 160 + s.stepBlue.value()));
    EXPECT_TRUE(errors.empty());
}

TEST_F(NelbatTest, StopButtonHoldsTheObserverWhileTheCageStillMoves) {
    auto& f = shown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Text2.Text() != "Text2"; }, 3000));
    click(f.Command2);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(f.Command2.Caption(), "Spion weiter");
    const Colour held = f.Picture3.BackColor();
    const std::string steps = f.Text2.Text() + f.Text3.Text() + f.Text4.Text();
    QTest::qWait(500);
    EXPECT_EQ(f.Picture3.BackColor(), held);
    EXPECT_EQ(f.Text2.Text() + f.Text3.Text() + f.Text4.Text(), steps);

    // The edge slider still moves the cage and leaves the observer stopped.
    key(f.HScroll1, Qt::Key_Left);
    EXPECT_EQ(f.Text1.Text(), "24");
    EXPECT_EQ(f.state().edgeLength, 24);
    EXPECT_EQ(f.Picture4.Point(154, 210), kFrontFace);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(f.Command2.Caption(), "Spion weiter");

    click(f.Command2);
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_EQ(f.Command2.Caption(), "Spion halt");
    // A running observer stays running through a change of the edge.
    key(f.HScroll1, Qt::Key_Left);
    EXPECT_EQ(f.Text1.Text(), "23");
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Picture3.BackColor() != held; }, 3000));
    EXPECT_LE(f.state().stepRed, 23);
}

TEST_F(NelbatTest, ReferenceSlidersMoveTheCageAndTheFrameFollowsItsMode) {
    auto& f = shownStill();
    // The lower arrow of the red slider: one less red.
    auto* red = f.VScroll1.widget();
    QTest::mouseClick(red, Qt::LeftButton, Qt::NoModifier, QPoint(red->width() / 2, red->height() - 5));
    EXPECT_EQ(f.VScroll1.Value(), 76);
    EXPECT_EQ(f.Text5.Text(), "179");
    EXPECT_EQ(f.Picture1.BackColor(), RGB(179, 150, 160));
    EXPECT_EQ(f.Picture2.BackColor(), RGB(179, 150, 160));
    EXPECT_EQ(f.Picture4.Point(154, 210), kFrontFace);  // the cage follows at once
    EXPECT_EQ(f.Picture4.Point(155.5f, 210), kGrey);

    // Typed text stays until the box's own slider writes it.
    f.Text5.widget()->setFocus();
    QTest::keyClicks(f.Text5.widget(), "x");
    const std::string typed = f.Text5.Text();
    EXPECT_NE(typed, "179");
    EXPECT_EQ(f.state().refRed, 179);

    // A black frame: the blue slider changes the panel but not the frame.
    click(f.Command1);
    EXPECT_EQ(f.state().frameMode, 0);
    EXPECT_EQ(f.Picture2.BackColor(), RGB(0, 0, 0));
    EXPECT_EQ(screenColour(f.Picture2.widget(), QPoint(8, 8)), RGB(0, 0, 0));
    key(f.VScroll3, Qt::Key_PageUp);
    EXPECT_EQ(f.VScroll3.Value(), 90);
    EXPECT_EQ(f.Text7.Text(), "165");
    EXPECT_EQ(f.Text5.Text(), typed);
    EXPECT_EQ(f.Text6.Text(), "150");
    EXPECT_EQ(f.Picture1.BackColor(), RGB(179, 150, 165));
    EXPECT_EQ(f.Picture2.BackColor(), RGB(0, 0, 0));
    EXPECT_EQ(f.Command1.Caption(), "Rahmen");

    // The next press gives the frame the reference colour of that moment.
    click(f.Command1);
    EXPECT_EQ(f.Picture2.BackColor(), RGB(179, 150, 165));
    EXPECT_EQ(screenColour(f.Picture2.widget(), QPoint(8, 8)), RGB(179, 150, 165));
    // The observer's next colour comes with the next tick, from the sliders.
    tick(f);
    const auto s = f.state();
    EXPECT_EQ(f.Picture3.BackColor(),
              RGB(179 + s.stepRed.value(), 150 + s.stepGreen.value(), 165 + s.stepBlue.value()));
    f.VScroll1.setValue(75);
    EXPECT_EQ(f.Text5.Text(), "180");
    EXPECT_TRUE(errors.empty());
}

// ------------------------------------------------- information and end --

TEST_F(NelbatTest, InfoToggleGoesByTheCaption) {
    auto& f = shownStill();
    click(f.Command3);
    ASSERT_TRUE(infoLoaded());
    EXPECT_TRUE(forms::form<FrmInfoSpion>().window()->isVisible());
    EXPECT_EQ(f.Command3.Caption(), "Info Off");
    click(f.Command3);
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(f.Command3.Caption(), "Info On");

    // Closed with its own close box: the button still reads "Info Off", and
    // the next press only turns the caption back.
    click(f.Command3);
    forms::form<FrmInfoSpion>().window()->close();
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(f.Command3.Caption(), "Info Off");
    EXPECT_EQ(programEnds, 0);
    click(f.Command3);
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(f.Command3.Caption(), "Info On");
    click(f.Command3);
    EXPECT_TRUE(infoLoaded());
    EXPECT_TRUE(errors.empty());
}

TEST_F(NelbatTest, InfoWindowDesignAndTexts) {
    auto& i = forms::form<FrmInfoSpion>();
    i.Show();
    EXPECT_EQ(i.Caption(), "Info zum Programm \"Gorvinel\".");
    EXPECT_EQ(i.Left(), 1950);
    EXPECT_EQ(i.Top(), 3615);
    EXPECT_EQ(i.insideWidth(), 655);
    EXPECT_EQ(i.insideHeight(), 466);
    struct Text {
        forms::Label* label;
        const char* part;
        Colour back;
    } texts[] = {
        {&i.Label1, "16.777.219  Farben", RGB(255, 192, 192)},
        {&i.Label1, "Vintaskel  des", RGB(255, 192, 192)},
        {&i.Label6, "Dazu dienen die Schieber \"Ort des Käfigs\";", RGB(255, 192, 128)},
        {&i.Label7, "Der Spion wandert", RGB(255, 128, 255)},
        {&i.Label2, "Zunächst  leuchten", RGB(192, 255, 192)},
        {&i.Label3, "als gleich erscheinen.   ", RGB(255, 255, 128)},
        {&i.Label4, "Millionen  Farbpunkten", RGB(128, 255, 255)},
        {&i.Label4, "Farbempfindungen .", RGB(128, 255, 255)},
        {&i.Label5, "Referenzfarbe  außen", RGB(255, 255, 128)},
    };
    for (const auto& t : texts) {
        EXPECT_NE(t.label->Caption().find(t.part), std::string::npos) << t.part;
        EXPECT_EQ(t.label->BackColor(), t.back) << t.label->name();
    }
    EXPECT_TRUE(i.Label3.Caption().ends_with("erscheinen.   "));
    EXPECT_EQ(i.Label2.ForeColor(), RGB(0, 0, 0));
    EXPECT_EQ(i.Label5.ForeColor(), forms::windowText);
    EXPECT_EQ(i.Label5.widget()->geometry(), QRect(328, 216, 305, 177));
    EXPECT_EQ(i.Label1.widget()->font().pixelSize(), 11);
    EXPECT_TRUE(i.Label1.widget()->font().bold());
}

TEST_F(NelbatTest, EndButtonClosesBothWindowsAndEndsAtOnce) {
    auto& f = shown();
    click(f.Command3);
    ASSERT_TRUE(infoLoaded());
    click(f.Command4);
    EXPECT_FALSE(infoLoaded());
    EXPECT_FALSE(forms::Runtime::instance().isLoaded<Form1>());
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(errors.empty());
    settle();
}

TEST_F(NelbatTest, EndButtonWithTheInfoWindowNeverOpened) {
    auto& f = shown();
    click(f.Command4);
    EXPECT_FALSE(forms::Runtime::instance().isLoaded<Form1>());
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(errors.empty());
    settle();
}

TEST_F(NelbatTest, ClosingTheMainWindowWaitsForTheInfoWindow) {
    auto& f = shown();
    click(f.Command3);
    f.window()->close();
    EXPECT_FALSE(forms::Runtime::instance().isLoaded<Form1>());
    EXPECT_EQ(programEnds, 0);
    QTest::qWait(300);  // the timer died with its window
    EXPECT_TRUE(errors.empty());
    forms::form<FrmInfoSpion>().window()->close();
    EXPECT_EQ(programEnds, 1);
}

}  // namespace
}  // namespace nelbat
