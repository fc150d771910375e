// The forms runtime against real widgets on the offscreen platform.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "raster.h"
#include "testing/fixture.h"
#include "widgets.h"

using namespace forms;
using forms::testing::RuntimeFixture;
using forms::testing::screenColour;

namespace {

constexpr Colour red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000, grey = 0x404040;

// ------------------------------------------------------------ fixtures --

FormDesign probeDesign() {
    FormDesign d;
    d.name = "frmProbe";
    d.caption = "Probe";
    d.insideWidth = 6000;
    d.insideHeight = 4500;
    d.back = grey;
    d.controls = {
        pictureBox("Pic").place(150, 150, 3015, 3015).backColor(0x000000).border(false),
        pictureBox("Kept").place(3300, 150, 1515, 1515).backColor(0xFFFFFF).border(false).keepDrawing(),
        button("cmdGo").place(150, 3300, 1200, 450).text("Go"),
        button("cmdStop").place(1500, 3300, 1200, 450).text("Stop"),
        hScrollBar("HScroll1").place(150, 3900, 3000, 255).range(0, 100).steps(2, 10).startValue(50),
        hScrollBar("HScroll2").place(150, 4200, 3000, 255).range(0, 100).steps(1, 10).startValue(0),
        vScrollBar("VScroll1").place(5000, 150, 255, 3000).range(0, 255).steps(1, 16).startValue(0),
        textBox("Text1").place(3300, 1800, 1500, 375).text(" "),
        label("Label1").place(3300, 2400, 1500, 600).text("Hallo  Welt").in(""),
        label("Inner").in("Pic").place(150, 150, 600, 300).text("innen"),
        optionButton("Option1").place(3300, 3300, 1200, 300).text("Eins").checked(),
        optionButton("Option2").place(3300, 3600, 1200, 300).text("Zwei"),
        timer("Timer1").every(10).disabled(),
    };
    return d;
}

// A window whose handlers record what happened.
class ProbeForm : public Form {
public:
    ProbeForm() : Form(probeDesign()) {
        Pic.MouseMove = [this](int b, int s, float x, float y) { moves.push_back({b, s, x, y}); };
        Pic.MouseDown = [this](int b, int s, float x, float y) { downs.push_back({b, s, x, y}); };
        HScroll1.Change = [this] {
            log += "C1(" + std::to_string(HScroll1.Value()) + ")";
            if (cascade) HScroll2.setValue(HScroll1.Value());
        };
        HScroll1.Scroll = [this] { log += "S1(" + std::to_string(HScroll1.Value()) + ")"; };
        HScroll2.Change = [this] {
            log += "C2(" + std::to_string(HScroll2.Value()) + ")";
            if (cascade) VScroll1.setValue(common::Int16(255) - HScroll2.Value());
        };
        VScroll1.Change = [this] { log += "C3(" + std::to_string(VScroll1.Value()) + ")"; };
        HScroll1.LostFocus = [this] { log += "L1"; };
        Text1.KeyPress = [this](int& key) {
            keys.push_back(key);
            if (key == 13) {
                Text1.setText("[" + Text1.Text() + "]");
                key = 0;
            }
            if (key == 'x') key = 0;
        };
        cmdGo.Click = [this] { onGo ? onGo() : void(); };
        cmdStop.Click = [this] { onStop ? onStop() : void(); };
        Timer1.Tick = [this] {
            ++ticks;
            if (onTick) onTick();
        };
        Label1.Click = [this] { log += "LC"; };
    }
    void Load() override {
        ++loads;
        if (onLoad) onLoad(*this);
    }
    void Paint() override {
        ++paints;
        if (onPaint) onPaint(*this);
    }
    void Activate() override { ++activations; }

    struct Mouse {
        int button, shift;
        float x, y;
    };
    PictureBox& Pic = get<PictureBox>("Pic");
    PictureBox& Kept = get<PictureBox>("Kept");
    CommandButton& cmdGo = get<CommandButton>("cmdGo");
    CommandButton& cmdStop = get<CommandButton>("cmdStop");
    ScrollBar& HScroll1 = get<ScrollBar>("HScroll1");
    ScrollBar& HScroll2 = get<ScrollBar>("HScroll2");
    ScrollBar& VScroll1 = get<ScrollBar>("VScroll1");
    TextBox& Text1 = get<TextBox>("Text1");
    Label& Label1 = get<Label>("Label1");
    OptionButton& Option1 = get<OptionButton>("Option1");
    OptionButton& Option2 = get<OptionButton>("Option2");
    Timer& Timer1 = get<Timer>("Timer1");

    std::vector<Mouse> moves, downs;
    std::vector<int> keys;
    std::string log;
    bool cascade = false;
    int loads = 0, paints = 0, activations = 0, ticks = 0;
    int state = 0;  // a state variable: 0 after every load
    std::function<void()> onGo, onStop, onTick;
    static inline std::function<void(ProbeForm&)> onLoad, onPaint;
};

class SecondForm : public Form {
public:
    SecondForm() : Form(design()) {}
    static FormDesign design() {
        FormDesign d;
        d.name = "frmSecond";
        d.caption = "Zweites";
        d.insideWidth = 3000;
        d.insideHeight = 3000;
        return d;
    }
    void Load() override { Move(1, 1); }
};

class FormsTest : public RuntimeFixture {
protected:
    void TearDown() override {
        ProbeForm::onLoad = nullptr;
        ProbeForm::onPaint = nullptr;
        RuntimeFixture::TearDown();
    }
    ProbeForm& shown() { return shownForm<ProbeForm>(); }
    static QPoint centreOf(QWidget* w) { return w->rect().center(); }
};

// ---------------------------------------------------------- rasteriser --

TEST(Raster, ThickDotIsADiscOfTheGivenDiameter) {
    QImage shown(20, 20, QImage::Format_RGB32);
    shown.fill(0xFF000000);
    raster::Target t(&shown, nullptr);
    t.dot(10, 10, 5, 0xFFFFFFFF);
    int lit = 0, minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (shown.pixel(x, y) == 0xFFFFFFFF) {
                ++lit;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    EXPECT_EQ(lit, 21);  // 3 + 5 + 5 + 5 + 3
    EXPECT_EQ(maxX - minX + 1, 5);
    EXPECT_EQ(maxY - minY + 1, 5);
    EXPECT_EQ(minX, 8);
    EXPECT_EQ(minY, 8);
}

TEST(Raster, LinesBoxesAndCirclesStayInsideAndExact) {
    QImage shown(30, 30, QImage::Format_RGB32), kept(30, 30, QImage::Format_RGB32);
    shown.fill(0xFF000000);
    kept.fill(0xFF000000);
    raster::Target t(&shown, &kept);
    const QRgb white = 0xFFFFFFFF;
    // Width 1 leaves out its last pixel.
    t.line(2, 2, 10, 2, 1, false, white);
    EXPECT_EQ(shown.pixel(2, 2), white);
    EXPECT_EQ(shown.pixel(9, 2), white);
    EXPECT_EQ(shown.pixel(10, 2), 0xFF000000);
    EXPECT_EQ(kept.pixel(5, 2), white);
    // An even pen of 10 covers ten rows.
    shown.fill(0xFF000000);
    t.line(0, 15.5, 29, 15.5, 10, false, white);
    int rows = 0;
    for (int y = 0; y < 30; ++y) rows += shown.pixel(15, y) == white;
    EXPECT_EQ(rows, 10);
    // Dotted lines leave every second pixel.
    shown.fill(0xFF000000);
    t.line(0, 5, 10, 5, 1, true, white);
    EXPECT_EQ(shown.pixel(0, 5), white);
    EXPECT_EQ(shown.pixel(1, 5), 0xFF000000);
    EXPECT_EQ(shown.pixel(2, 5), white);
    // Box outline includes both corners; a filled box fills them all.
    shown.fill(0xFF000000);
    t.box(5, 5, 10, 8, 1, white);
    EXPECT_EQ(shown.pixel(5, 5), white);
    EXPECT_EQ(shown.pixel(10, 8), white);
    EXPECT_EQ(shown.pixel(7, 6), 0xFF000000);
    t.fill(5, 5, 10, 8, white);
    EXPECT_EQ(shown.pixel(7, 6), white);
    // Circle of radius 5: points at the radius, not the centre.
    shown.fill(0xFF000000);
    t.circle(15, 15, 5, 1, white);
    EXPECT_EQ(shown.pixel(20, 15), white);
    EXPECT_EQ(shown.pixel(15, 10), white);
    EXPECT_EQ(shown.pixel(15, 15), 0xFF000000);
    // Far outside: clipped, no crash.
    t.line(-1e5, -1e5, 1e5, 1e5, 7, false, white);
    t.dot(-100000, 5, 9, white);
    t.circle(15, 15, 1e5, 3, white);
}

// ------------------------------------------------ windows and lifetime --

TEST_F(FormsTest, LoadOnFirstReferenceAndAfreshAfterUnload) {
    auto& f = form<ProbeForm>();
    EXPECT_EQ(f.loads, 1);
    EXPECT_TRUE(Runtime::instance().isLoaded<ProbeForm>());
    EXPECT_FALSE(f.window()->isVisible());  // Load runs before anything is drawn
    f.state = 7;
    EXPECT_EQ(&form<ProbeForm>(), &f);  // a second reference loads nothing
    unload<ProbeForm>();
    unload<ProbeForm>();  // unloading an unloaded window does nothing
    EXPECT_FALSE(Runtime::instance().isLoaded<ProbeForm>());
    EXPECT_EQ(programEnds, 1);  // no window left
    settle();
    auto& again = form<ProbeForm>();
    EXPECT_EQ(again.loads, 1);
    EXPECT_EQ(again.state, 0);
}

TEST_F(FormsTest, ObjectNamesAreDesignNames) {
    auto& f = form<ProbeForm>();
    EXPECT_EQ(f.window()->objectName(), "frmProbe");
    auto* button = f.window()->findChild<QPushButton*>("cmdGo");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Go");
    EXPECT_NE(f.window()->findChild<QLabel*>("Inner"), nullptr);
    EXPECT_EQ(f.window()->findChild<QLabel*>("Inner")->parentWidget(), f.Pic.widget());
    EXPECT_THROW(f.controlNamed("Nope"), RuntimeError);
}

TEST_F(FormsTest, OuterSizeInTwipsReadsBackExactlyBeforeShow) {
    ProbeForm::onLoad = [](ProbeForm& f) {
        f.Move(1, 1);
        f.setHeight(Screen.Height() * 0.98f);
        f.setWidth(1.25f * f.Height());
    };
    auto& f = form<ProbeForm>();
    EXPECT_EQ(Screen.Height(), 768 * 15);
    EXPECT_EQ(Screen.Width(), 1024 * 15);
    // 11289.6 twips is 752.64 pixels: 753 pixels, read back as 11295.
    EXPECT_EQ(f.Height(), 11295);
    EXPECT_EQ(f.Width(), float(std::lround(1.25 * 11295 / 15) * 15));
    EXPECT_EQ(f.Left(), 0);  // one twip rounds to the screen's corner
    // The inside is the outer size less the fixed frame.
    EXPECT_EQ(f.insideHeight(), 753 - frameTop - frameBorder);
    EXPECT_EQ(f.window()->height(), 753 - frameTop - frameBorder);
    // The window may be larger than the screen.
    f.setWidth(Screen.Width() * 2);
    EXPECT_EQ(f.Width(), Screen.Width() * 2);
}

TEST_F(FormsTest, CloseBoxUnloadsWithoutHandlersAndLastWindowEndsProgram) {
    auto& f = shown();
    auto& second = form<SecondForm>();
    second.Show();
    EXPECT_EQ(second.Left(), 0);
    f.window()->close();
    EXPECT_FALSE(Runtime::instance().isLoaded<ProbeForm>());
    EXPECT_EQ(programEnds, 0);  // the other window keeps the program running
    second.window()->close();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(FormsTest, HandlerMayUnloadItsOwnWindowAndGoOn) {
    auto& f = shown();
    bool after = false;
    f.onGo = [&] {
        Unload(f);
        after = true;  // statements after Unload still run
        f.Pic.PSet(0, 0);
    };
    QTest::mouseClick(f.window()->findChild<QPushButton*>("cmdGo"), Qt::LeftButton);
    EXPECT_TRUE(after);
    EXPECT_FALSE(Runtime::instance().isLoaded<ProbeForm>());
    EXPECT_EQ(programEnds, 1);
    settle();  // the widgets go now, after the handler
}

TEST_F(FormsTest, EndStopsEverythingAtOnce) {
    auto& f = shown();
    form<SecondForm>().Show();
    bool after = false;
    f.onGo = [&] {
        End();
        after = true;
    };
    f.cmdGo.widget()->setFocus();
    QTest::mouseClick(f.cmdGo.widget(), Qt::LeftButton);
    EXPECT_FALSE(after);
    EXPECT_TRUE(Runtime::instance().loadedForms().empty());
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FormsTest, RuntimeErrorIsReportedAndEndsTheProgram) {
    auto& f = shown();
    bool after = false;
    f.onGo = [&] {
        f.HScroll1.setValue(101);  // outside Min..Max
        after = true;
    };
    QTest::mouseClick(f.cmdGo.widget(), Qt::LeftButton);
    EXPECT_FALSE(after);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], 380);
    EXPECT_EQ(programEnds, 1);
}

// ------------------------------------------------------------- paint --

TEST_F(FormsTest, PaintOnFirstShowAndExposeNeverOnOwnUpdates) {
    auto& f = shown();
    EXPECT_EQ(f.paints, 1);
    f.PSet(100, 100, red);
    f.Pic.Line(0, 0, 1000, 1000, green);
    settle();
    EXPECT_EQ(f.paints, 1);
    f.setBackColor(blue);
    f.Label1.setCaption("neu");
    settle();
    EXPECT_EQ(f.paints, 1);
    f.Move(30, 30);
    settle();
    EXPECT_EQ(f.paints, 1);
    f.Show();
    settle();
    EXPECT_EQ(f.paints, 1);
    f.exposed(QRegion(0, 0, 50, 50));
    settle();
    EXPECT_EQ(f.paints, 2);
}

// A window sets its state in its first Paint (a repaint handler); input
// that the window system hands over with the first expose, before that
// Paint has run, must not reach handlers that rely on the state.
TEST_F(FormsTest, ShownWindowTakesInputOnlyAfterItsFirstPaint) {
    auto& f = form<ProbeForm>();
    f.HScroll1.Change = [&f] { f.log += f.paints ? "C" : "C-before-Paint"; };
    f.Pic.MouseDown = [&f](int, int, float, float) { f.log += f.paints ? "D" : "D-before-Paint"; };
    f.Show();
    QTest::keyClick(f.HScroll1.widget(), Qt::Key_Right);
    QTest::mouseClick(f.Pic.widget(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(f.cmdGo.widget(), Qt::LeftButton);
    EXPECT_EQ(f.log, "");
    EXPECT_EQ(f.HScroll1.Value(), 50);  // the key was not taken by the bar either
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    settle();
    ASSERT_EQ(f.paints, 1);
    QTest::keyClick(f.HScroll1.widget(), Qt::Key_Right);
    QTest::mouseClick(f.Pic.widget(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(f.log, "CD");
    EXPECT_TRUE(errors.empty());
}

TEST_F(FormsTest, ActivateOnceWhenFirstActive) {
    auto& f = shown();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    settle();
    EXPECT_EQ(f.activations, 1);
    auto& second = form<SecondForm>();
    second.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(second.window()));
    f.window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
    settle();
    EXPECT_EQ(f.activations, 1);  // coming back raises nothing
}

TEST_F(FormsTest, MouseOverAChildIsNotTheSurfaces) {
    auto& f = shown();
    QWidget* inner = f.controlNamed("Inner").widget();
    QTest::mouseMove(inner, QPoint(3, 3));
    EXPECT_TRUE(f.moves.empty());
    QTest::mouseMove(f.Pic.widget(), QPoint(150, 150));
    EXPECT_EQ(f.moves.size(), 1u);
}

TEST_F(FormsTest, ClosingAWindowOnTopRestoresWhatItCoveredAtOnce) {
    auto& f = shown();
    f.Pic.setDrawWidth(5);
    f.Pic.PSet(300, 300, red);  // under the second window, not kept
    auto& second = form<SecondForm>();
    second.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.window()));
    settle();
    const int paints = f.paints;
    f.onGo = [&] {
        unload<SecondForm>();
        EXPECT_EQ(f.Pic.Point(300, 300), 0x000000);  // wiped before the handler goes on
        f.Pic.PSet(600, 600, green);                 // drawn where the window was: stays
    };
    static_cast<QPushButton*>(f.cmdGo.widget())->click();
    settle();
    EXPECT_EQ(f.Pic.Point(600, 600), green);
    EXPECT_EQ(f.paints, paints + 1);
    // A window below the closed one's stacking is left alone the other way
    // round: closing the lower window restores nothing in the upper one.
    auto& third = form<SecondForm>();
    third.Show();
    settle();
    f.window()->activateWindow();  // the user brings it to the top
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    f.Pic.PSet(300, 300, red);
    unload<SecondForm>();
    EXPECT_EQ(f.Pic.Point(300, 300), red);
}

TEST_F(FormsTest, ShowingAShownWindowAgainChangesNothing) {
    auto& f = shownForm<ProbeForm>(true);
    auto& second = form<SecondForm>();
    second.Show();  // the first show brings it up and makes it active
    ASSERT_TRUE(QTest::qWaitForWindowActive(second.window()));
    settle();
    const QRect place = f.window()->geometry();
    f.Show();
    settle();
    EXPECT_EQ(QApplication::activeWindow(), second.window());
    EXPECT_EQ(f.window()->geometry(), place);
    // Still below: closing the upper window restores what it covered.
    f.Pic.setDrawWidth(5);
    f.Pic.PSet(300, 300, red);
    unload<SecondForm>();
    EXPECT_EQ(f.Pic.Point(300, 300), 0x000000);
    // So does a Paint handler that shows its own window, as after an uncover.
    auto& third = form<SecondForm>();
    third.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(third.window()));
    settle();
    ProbeForm::onPaint = [](ProbeForm& p) { p.Show(); };
    const int paints = f.paints;
    f.exposed(QRegion(0, 0, 10, 10));
    settle();
    EXPECT_EQ(f.paints, paints + 1);
    EXPECT_EQ(QApplication::activeWindow(), third.window());
    f.Pic.PSet(300, 300, red);
    unload<SecondForm>();
    EXPECT_EQ(f.Pic.Point(300, 300), 0x000000);
}

TEST_F(FormsTest, PictureBoxPaintOnlyWhereUncovered) {
    auto& f = form<ProbeForm>();
    int picPaints = 0, keptPaints = 0;
    f.Pic.Paint = [&] { ++picPaints; };
    f.Kept.Paint = [&] { ++keptPaints; };
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    settle();
    EXPECT_EQ(picPaints, 1);  // first show
    EXPECT_EQ(keptPaints, 1);
    QPoint inPic = f.Pic.widget()->mapTo(f.window(), QPoint(20, 20));
    f.exposed(QRegion(QRect(inPic, QSize(5, 5))));
    settle();
    EXPECT_EQ(picPaints, 2);
    EXPECT_EQ(keptPaints, 1);
    EXPECT_EQ(f.paints, 2);
}

TEST_F(FormsTest, WindowSystemChoosesThePlaceUntilTheProgramMovesIt) {
    struct Placed : Form {
        Placed()
            : Form([] {
                  FormDesign d = SecondForm::design();
                  d.left = 6000;
                  d.top = 6000;
                  d.systemPlaces = true;
                  return d;
              }()) {}
    };
    auto& f = form<Placed>();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    EXPECT_FALSE(f.window()->testAttribute(Qt::WA_Moved));
    EXPECT_EQ(f.Left(), float((f.window()->geometry().x() - frameBorder) * twipsPerPixel));
    f.setHeight(3000);  // a new size keeps the place
    EXPECT_FALSE(f.window()->testAttribute(Qt::WA_Moved));
    f.Move(1500, 1500);
    EXPECT_EQ(f.Left(), 1500);
    EXPECT_EQ(f.window()->geometry().topLeft(), QPoint(100 + frameBorder, 100 + frameTop));
}

TEST_F(FormsTest, KeptLayerAgainstClsBackColorAndExpose) {
    auto& f = shown();
    // Not kept: a Cls wipes it, and so does an expose.
    f.Pic.setDrawWidth(1);
    f.Pic.PSet(300, 300, red);
    EXPECT_EQ(f.Pic.Point(300, 300), red);
    f.Pic.Cls();
    EXPECT_EQ(f.Pic.Point(300, 300), 0x000000);
    // Kept drawing survives Cls with AutoRedraw off and an expose.
    f.Pic.setAutoRedraw(true);
    f.Pic.PSet(600, 600, green);
    f.Pic.setAutoRedraw(false);
    f.Pic.PSet(900, 900, blue);
    f.Pic.Cls();
    EXPECT_EQ(f.Pic.Point(600, 600), green);
    EXPECT_EQ(f.Pic.Point(900, 900), 0x000000);
    f.Pic.PSet(900, 900, blue);
    f.exposed(QRegion(f.window()->rect()));
    EXPECT_EQ(f.Pic.Point(600, 600), green);
    EXPECT_EQ(f.Pic.Point(900, 900), 0x000000);
    // An expose of a part restores only that part.
    f.Pic.PSet(900, 900, blue);
    f.Pic.PSet(2700, 2700, blue);
    QPoint at =
        f.Pic.widget()->mapTo(f.window(), QPoint(int(f.Pic.toPixelX(2700)), int(f.Pic.toPixelY(2700))));
    f.exposed(QRegion(QRect(at - QPoint(3, 3), QSize(7, 7))));
    EXPECT_EQ(f.Pic.Point(900, 900), blue);
    EXPECT_EQ(f.Pic.Point(2700, 2700), 0x000000);
    // Cls with AutoRedraw on clears both layers.
    f.Pic.setAutoRedraw(true);
    f.Pic.Cls();
    f.Pic.setAutoRedraw(false);
    f.Pic.Cls();
    EXPECT_EQ(f.Pic.Point(600, 600), 0x000000);
    // BackColor erases everything.
    f.Kept.PSet(300, 300, red);
    f.Kept.setBackColor(green);
    EXPECT_EQ(f.Kept.Point(300, 300), green);
    f.Kept.Cls();
    EXPECT_EQ(f.Kept.Point(300, 300), green);
    // What the screen shows is the shown layer.
    f.Kept.PSet(300, 300, red);
    settle();
    EXPECT_EQ(screenColour(f.Kept.widget(), QPoint(20, 20)), red);
}

TEST_F(FormsTest, ReplayedDrawingEqualsTheCallsItStandsFor) {
    auto& f = shown();
    using namespace common::draw;
    f.Pic.replay({drawWidth(3), autoRedraw(true), pset(300, 300, red), autoRedraw(false),
                  line(0, 900, 1500, 900, green), lineTo(1500, 1500), drawStyle(2), drawWidth(1),
                  box(1800, 1800, 2400, 2400, blue)});
    EXPECT_EQ(f.Pic.DrawWidth(), 1);
    EXPECT_EQ(f.Pic.DrawStyle(), 2);
    EXPECT_FALSE(f.Pic.AutoRedraw());
    EXPECT_EQ(f.Pic.Point(300, 300), red);
    EXPECT_EQ(f.Pic.keptImage().pixel(20, 20), f.Pic.shownImage().pixel(20, 20));  // kept
    EXPECT_EQ(f.Pic.Point(750, 900), green);
    EXPECT_EQ(f.Pic.Point(1500, 1200), f.Pic.ForeColor());  // LineTo without a colour
    EXPECT_EQ(f.Pic.Point(1800, 1800), blue);
    f.Pic.replay({cls()});
    EXPECT_EQ(f.Pic.Point(750, 900), 0x000000);
    EXPECT_EQ(f.Pic.Point(300, 300), red);
}

TEST_F(FormsTest, CircleRadiusInUnitsOfXAndRadiusZeroIsADot) {
    auto& f = shown();
    auto& p = f.Pic;            // 201 pixels across
    p.setScaleWidth(201 * 2);   // two units a pixel across
    p.setScaleHeight(201 * 4);  // four units a pixel down
    p.setDrawWidth(1);
    p.Circle(200, 400, 20, red);  // ten pixels
    EXPECT_EQ(p.Point(200 + 20, 400), red);
    EXPECT_EQ(p.Point(200, 400 + 40), red);  // still ten pixels down
    EXPECT_EQ(p.Point(200, 400), 0x000000);
    p.setDrawWidth(5);
    p.Circle(100, 100, 0, green);
    EXPECT_EQ(p.Point(100, 100), green);
    EXPECT_EQ(p.Point(104, 100), green);  // a dot five pixels across
    EXPECT_EQ(p.Point(106, 100), 0x000000);
    EXPECT_EQ(p.CurrentX(), 100);
}

TEST_F(FormsTest, AppearanceBordersAndSystemColours) {
    struct Looks : Form {
        Looks()
            : Form([] {
                  FormDesign d = SecondForm::design();
                  d.flat = true;
                  d.controls = {
                      pictureBox("FlatPic").place(0, 0, 600, 600).backColor(0x00FF00),
                      pictureBox("RaisedPic").place(900, 0, 600, 600).backColor(0x00FF00).flatLook(false),
                      pictureBox("Bare").place(1800, 0, 600, 600).backColor(0x00FF00).border(false),
                      label("Plain").place(0, 900, 600, 300),
                      label("Clear").place(900, 900, 600, 300).seeThrough(),
                  };
                  d.back = 0x0000FF;
                  return d;
              }()) {}
    };
    auto& f = form<Looks>();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    auto& flat = f.get<PictureBox>("FlatPic");
    auto& raised = f.get<PictureBox>("RaisedPic");
    auto& bare = f.get<PictureBox>("Bare");
    EXPECT_EQ(flat.borderWidth(), 1);  // the window's flat look reaches its controls
    EXPECT_EQ(raised.borderWidth(), 2);
    EXPECT_EQ(bare.borderWidth(), 0);
    EXPECT_EQ(flat.insideWidth(), 40 - 2);
    EXPECT_EQ(screenColour(flat.widget(), QPoint(0, 20)), 0x000000);
    EXPECT_EQ(screenColour(flat.widget(), QPoint(1, 20)), 0x00FF00);
    EXPECT_EQ(screenColour(bare.widget(), QPoint(0, 0)), 0x00FF00);
    // A label without colours of its own: the system's window background;
    // a transparent one shows what lies below.
    EXPECT_EQ(screenColour(f.controlNamed("Plain").widget(), QPoint(35, 15)), windowBackground);
    EXPECT_EQ(screenColour(f.controlNamed("Clear").widget(), QPoint(35, 15)), 0x0000FF);
}

TEST_F(FormsTest, DrawingInLoadGoesIntoTheKeptLayerBeforeShow) {
    ProbeForm::onLoad = [](ProbeForm& f) {
        f.Kept.setDrawWidth(3);
        f.Kept.PSet(300, 300, red);
        f.Pic.PSet(300, 300, red);  // not kept: gone when the window first shows
    };
    auto& f = shown();
    EXPECT_EQ(f.Kept.Point(300, 300), red);
    EXPECT_EQ(f.Pic.Point(300, 300), 0x000000);
}

// ------------------------------------------------------------- scale --

TEST_F(FormsTest, UserScaleWithUpwardYMapsBothWays) {
    auto& f = shown();
    auto& p = f.Pic;  // 201 x 201 pixels inside
    p.setScaleWidth(300);
    p.setScaleHeight(-300);
    p.setScaleLeft(0);
    p.setScaleTop(300);
    EXPECT_EQ(p.ScaleWidth(), 300);
    EXPECT_EQ(p.ScaleHeight(), -300);
    EXPECT_EQ(p.ScaleTop(), 300);
    EXPECT_EQ(p.toPixelY(300), 0);
    EXPECT_NEAR(p.toPixelY(0), 201, 1e-9);
    // Each property is set on its own: the others stay.
    p.setScaleLeft(10);
    EXPECT_EQ(p.ScaleWidth(), 300);
    p.setScaleLeft(0);
    EXPECT_THROW(p.setScaleWidth(0), RuntimeError);
    // The mouse reports the pixel under the pointer; Point reads it back.
    p.setDrawWidth(1);
    p.PSet(p.fromPixelX(50), p.fromPixelY(60), red);
    QTest::mouseMove(p.widget(), QPoint(50, 60));
    ASSERT_FALSE(f.moves.empty());
    auto m = f.moves.back();
    EXPECT_EQ(p.Point(m.x, m.y), red);
    EXPECT_GT(m.y, 150);  // y grows upwards
    // A control inside: Top is the y of its top edge.
    Control& inner = f.controlNamed("Inner");
    inner.Move(200, 290, 100, 15);
    EXPECT_EQ(inner.widget()->y(), int(std::lround(10 * 201 / 300.0)));
    EXPECT_NEAR(inner.Top(), 290, 1.0);
    EXPECT_NEAR(inner.Height(), 15, 1.0);
    EXPECT_NEAR(inner.Left(), 200, 1.0);
}

TEST_F(FormsTest, ControlsKeepDesignSizeReadInContainerUnits) {
    auto& f = form<ProbeForm>();
    f.setScaleWidth(3000);
    Control& text = f.Text1;
    // 1500 twips = 100 pixels; the inside is 400 pixels for 3000 units.
    EXPECT_NEAR(text.Width(), 100 * 3000.0 / 400, 1e-3);
    text.setWidth(250);
    EXPECT_EQ(text.widget()->width(), 33);  // 250 units are 33.3 pixels
    EXPECT_NEAR(text.Width(), 33 * 7.5, 1e-3);
    EXPECT_THROW(text.setWidth(-1), RuntimeError);
}

TEST_F(FormsTest, MouseKeepsGoingToThePictureWhileAButtonIsHeld) {
    auto& f = shown();
    QWidget* pic = f.Pic.widget();
    QTest::mousePress(pic, Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 150));
    ASSERT_EQ(f.downs.size(), 1u);
    EXPECT_EQ(f.downs[0].button, 1);
    EXPECT_EQ(f.downs[0].shift, 1);
    // Dragged outside: still to the picture, with X beyond its width.
    QMouseEvent move(QEvent::MouseMove, QPointF(pic->width() + 40, 10),
                     pic->mapToGlobal(QPointF(pic->width() + 40, 10)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(pic, &move);
    ASSERT_FALSE(f.moves.empty());
    EXPECT_EQ(f.moves.back().button, 1);
    EXPECT_GT(f.moves.back().x, f.Pic.ScaleWidth());
    EXPECT_EQ(f.Pic.Point(f.moves.back().x, f.moves.back().y), -1);
    QTest::mouseRelease(pic, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

// -------------------------------------------------------- scroll bars --

TEST_F(FormsTest, ScrollBarChangeRulesAndCascade) {
    auto& f = form<ProbeForm>();
    EXPECT_EQ(f.log, "");  // building from the design raises nothing
    f.HScroll1.setValue(50);
    EXPECT_EQ(f.log, "");  // same value: nothing
    f.HScroll1.setValue(60);
    EXPECT_EQ(f.log, "C1(60)");
    f.log.clear();
    f.cascade = true;
    f.HScroll1.setValue(70);  // two levels deep, each before its assignment returns
    EXPECT_EQ(f.log, "C1(70)C2(70)C3(185)");
    f.log.clear();
    f.HScroll1.setValue(70);
    EXPECT_EQ(f.log, "");
    f.HScroll1.setMax(20);  // clamps the value without a Change
    f.HScroll1.setMin(10);
    EXPECT_EQ(f.log, "");
    EXPECT_EQ(f.HScroll1.Value(), 20);
    EXPECT_EQ(f.HScroll1.Max(), 20);
    EXPECT_EQ(f.HScroll1.Min(), 10);
    EXPECT_THROW(f.HScroll1.setValue(9), RuntimeError);
    EXPECT_THROW(f.HScroll1.setValue(21), RuntimeError);
}

TEST_F(FormsTest, ScrollBarUserStepsAndDrag) {
    auto& f = shown();
    auto* bar = static_cast<QScrollBar*>(f.HScroll1.widget());
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(f.HScroll1.Value(), 52);  // SmallChange
    QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_EQ(f.HScroll1.Value(), 62);  // LargeChange
    EXPECT_EQ(f.log, "C1(52)C1(62)");
    // Arrow button click (right end) and a track click (right of the thumb).
    f.log.clear();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 5, bar->height() / 2));
    EXPECT_EQ(f.HScroll1.Value(), 64);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 30, bar->height() / 2));
    EXPECT_EQ(f.HScroll1.Value(), 74);
    EXPECT_EQ(f.log, "C1(64)C1(74)");
    // Dragging the thumb raises Scroll, the release one Change.
    f.log.clear();
    bar->setSliderDown(true);
    bar->setSliderPosition(80);
    bar->setSliderPosition(90);
    bar->setSliderDown(false);
    EXPECT_EQ(f.log, "S1(80)S1(90)C1(90)");
    // Another window becoming active is no loss of focus within the window.
    f.log.clear();
    bar->setFocus();
    auto& second = form<SecondForm>();
    second.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second.window()));
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    EXPECT_EQ(f.log, "");
    // Losing the focus to another control raises LostFocus.
    bar->setFocus();
    f.log.clear();
    f.Text1.SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.log, "L1");
}

TEST_F(FormsTest, VerticalBarHasItsMinimumAtTheTop) {
    auto& f = shown();
    auto* bar = static_cast<QScrollBar*>(f.VScroll1.widget());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 5));
    EXPECT_EQ(f.VScroll1.Value(), 1);  // the lower arrow adds
}

TEST_F(FormsTest, TabFollowsDesignOrder) {
    FormDesign d = SecondForm::design();
    struct TabForm : Form {
        TabForm()
            : Form([] {
                  FormDesign d = SecondForm::design();
                  d.controls = {button("A").place(0, 0, 600, 300).tab(2),
                                button("B").place(0, 300, 600, 300).tab(0),
                                textBox("C").place(0, 600, 600, 300).tab(1)};
                  return d;
              }()) {}
    };
    auto& f = form<TabForm>();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    settle();  // the first Paint, after which keys count
    f.controlNamed("B").SetFocus();
    QWidget* b = f.controlNamed("B").widget();
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Tab);
    EXPECT_TRUE(f.controlNamed("C").widget()->hasFocus());
    QTest::keyClick(f.controlNamed("C").widget(), Qt::Key_Tab);
    EXPECT_TRUE(f.controlNamed("A").widget()->hasFocus());
}

// ------------------------------------------------ labels, text, options --

TEST(Fonts, StandInFaceAtPixelSizesFromPointsAt96Dpi) {
    struct Case {
        float points;
        int pixels;
    } cases[] = {{8.25f, 11}, {9.75f, 13}, {12, 16}, {18, 24}};
    for (const auto& c : cases) {
        QFont f = qtFont(sans(c.points, true));
        EXPECT_EQ(f.pixelSize(), c.pixels) << c.points;
        EXPECT_TRUE(f.bold());
        EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
    }
}

TEST(Platform, X11OnAWaylandDesktopUnlessTheUserChose) {
    struct Case {
        DisplayEnvironment env;  // QT_QPA_PLATFORM, XDG_SESSION_TYPE, WAYLAND_DISPLAY, DISPLAY
        std::string platform;
    };
    const Case cases[] = {
        {{"", "wayland", "wayland-0", ":0"}, "xcb;wayland"},
        {{"", "", "wayland-0", ":0"}, "xcb;wayland"},  // a compositor without a session type
        {{"", "wayland", "", ":1"}, "xcb;wayland"},
        {{"wayland", "wayland", "wayland-0", ":0"}, ""},  // the user's choice wins
        {{"offscreen", "wayland", "wayland-0", ":0"}, ""},
        {{"xcb", "x11", "", ":0"}, ""},
        {{"", "wayland", "wayland-0", ""}, ""},  // no X server: Qt's choice
        {{"", "x11", "", ":0"}, ""},             // X11 anyway
        {{"", "tty", "", ""}, ""},
        {{"", "", "", ""}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platformFor(c.env), c.platform)
            << "QT_QPA_PLATFORM=" << c.env.qtPlatform << " XDG_SESSION_TYPE=" << c.env.sessionType
            << " WAYLAND_DISPLAY=" << c.env.waylandDisplay << " DISPLAY=" << c.env.x11Display;
    }
}

TEST(LabelWrap, BreaksAtBlanksAndKeepsRunsInsideLines) {
    QFont font = qtFont(sans(12));
    QFontMetrics m(font);
    int width = m.horizontalAdvance("aaaa bbbb");
    auto lines = LabelWidget::wrapLines("aaaa bbbb cccc", m, width, true);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "aaaa bbbb");
    EXPECT_EQ(lines[1], "cccc");
    lines = LabelWidget::wrapLines(" r  +  g", m, 1000, true);
    EXPECT_EQ(lines, QStringList{" r  +  g"});
    // A run of blanks at a break vanishes; a long word breaks by characters.
    lines = LabelWidget::wrapLines("aaaa" + QString(60, ' ') + "bbbb", m, width, true);
    EXPECT_EQ(lines, (QStringList{"aaaa", "bbbb"}));
    lines = LabelWidget::wrapLines(QString(40, 'w'), m, m.horizontalAdvance("www"), true);
    EXPECT_GT(lines.size(), 10);
    EXPECT_EQ(lines.join(""), QString(40, 'w'));
    EXPECT_EQ(LabelWidget::wrapLines("a b", m, 1, false), QStringList{"a b"});
}

TEST_F(FormsTest, LabelsShowCaptionColoursAndClick) {
    auto& f = shown();
    f.Label1.setBackColor(red);
    f.Label1.setForeColor(blue);
    EXPECT_EQ(f.Label1.Caption(), "Hallo  Welt");
    EXPECT_EQ(f.Label1.widget()->accessibleName().isEmpty() ? static_cast<QLabel*>(f.Label1.widget())->text()
                                                            : f.Label1.widget()->accessibleName(),
              "Hallo  Welt");
    EXPECT_EQ(screenColour(f.Label1.widget(),
                           QPoint(f.Label1.widget()->width() - 2, f.Label1.widget()->height() - 2)),
              red);
    f.Label1.setVisible(false);
    EXPECT_FALSE(f.Label1.Visible());
    f.Label1.setVisible(true);
    QTest::mouseClick(f.Label1.widget(), Qt::LeftButton);
    EXPECT_EQ(f.log, "LC");
}

// --------------------------------------------------- windowless controls --

constexpr Colour white = 0xFFFFFF, fieldGrey = 0xE0E0E0;

// A picture box with a two-pixel border and pixels as its scale (202 x 102
// pixels, inside 0..197 x 0..97), holding windowless controls: an opaque
// field, a see-through caption, and a label and an image that reach over the
// border.
class LayersForm : public Form {
public:
    LayersForm() : Form(design()) {
        Edge.Click = [this] { ++edgeClicks; };
        Box.MouseDown = [this](int b, int, float x, float y) { downs.push_back({b, 0, x, y}); };
        Box.MouseMove = [this](int b, int, float x, float y) { moves.push_back({b, 0, x, y}); };
    }
    static FormDesign design() {
        FormDesign d;
        d.name = "frmLayers";
        d.insideWidth = 6000;
        d.insideHeight = 3000;
        d.back = grey;
        d.controls = {
            pictureBox("Box").place(150, 150, 3030, 1530).backColor(white).scale(ScaleMode::Pixels),
            label("Field").in("Box").place(300, 300, 900, 600).backColor(fieldGrey),
            label("Clear").in("Box").place(1500, 300, 900, 600).text("WWW").foreColor(blue).seeThrough(),
            label("Edge").in("Box").place(2700, 900, 600, 300).backColor(green),      // x 180..219
            imageBox("Photo").in("Box").place(300, 1200, 600, 600).image(photoPath),  // y 80..119
        };
        return d;
    }
    PictureBox& Box = get<PictureBox>("Box");
    Label& Field = get<Label>("Field");
    Label& Edge = get<Label>("Edge");
    Image& Photo = get<Image>("Photo");
    std::vector<ProbeForm::Mouse> downs, moves;
    int edgeClicks = 0;
    static inline std::string photoPath;  // a plain red picture
};

class LayersTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QImage photo(8, 8, QImage::Format_RGB32);
        photo.fill(QColor(255, 0, 0));
        LayersForm::photoPath = dir.filePath("photo.png").toStdString();
        ASSERT_TRUE(photo.save(QString::fromStdString(LayersForm::photoPath)));
    }
    // What the user sees at a pixel of the box's inside: the box with its
    // controls, as composed for the screen.
    static Colour seen(LayersForm& f, int x, int y) {
        const int b = f.Box.borderWidth();
        return screenColour(f.Box.widget(), QPoint(x + b, y + b));
    }
    // Every pixel of a rectangle of the inside as seen, by colour.
    static std::map<Colour, int> seenIn(LayersForm& f, const QRect& r) {
        const int b = f.Box.borderWidth();
        const QImage shot = f.Box.widget()->grab(r.translated(b, b)).toImage();
        std::map<Colour, int> count;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                QRgb p = shot.pixel(x, y);
                ++count[common::RGB(qRed(p), qGreen(p), qBlue(p))];
            }
        return count;
    }
    QTemporaryDir dir;
};

TEST_F(LayersTest, ControlsLieOverTheKeptImageAndUnderDrawingThatIsNotKept) {
    auto& f = shownForm<LayersForm>();
    auto& box = f.Box;
    const QRect field(20, 20, 60, 40), clear(100, 20, 60, 40);
    ASSERT_EQ(f.Field.widget()->geometry(), field.translated(2, 2));

    // Kept drawing lies below: the field covers it, the caption shows it
    // around its letters; Point reads the drawing.
    box.setAutoRedraw(true);
    box.FilledBox(0, 0, 197, 97, red);
    box.setAutoRedraw(false);
    EXPECT_EQ(seen(f, 10, 10), red);
    EXPECT_EQ(seenIn(f, field), (std::map<Colour, int>{{fieldGrey, 60 * 40}}));
    EXPECT_EQ(seen(f, 101, 58), red);
    EXPECT_GT(seenIn(f, clear)[red], 0);
    EXPECT_LT(seenIn(f, clear)[red], 60 * 40);  // the letters
    EXPECT_EQ(box.Point(40, 40), red);

    // Drawing that is not kept lies above them all, letters and image too.
    box.FilledBox(0, 0, 197, 97, green);
    EXPECT_EQ(seenIn(f, QRect(0, 0, 198, 98)), (std::map<Colour, int>{{green, 198 * 98}}));
    EXPECT_EQ(box.Point(40, 40), green);

    // A repaint of a part brings back the kept image and the controls there.
    const QPoint origin = box.widget()->mapTo(f.window(), QPoint(2, 2));
    f.exposed(QRegion(QRect(origin, QSize(90, 98))));
    EXPECT_EQ(seenIn(f, field), (std::map<Colour, int>{{fieldGrey, 60 * 40}}));
    EXPECT_EQ(seen(f, 10, 10), red);
    EXPECT_EQ(seen(f, 30, 90), red);     // the image is windowless too, and lies on the kept image
    EXPECT_EQ(seen(f, 120, 10), green);  // outside the repainted part
    EXPECT_EQ(box.Point(40, 40), red);

    // Cls with AutoRedraw off wipes only what was not kept.
    box.Cls();
    EXPECT_EQ(seenIn(f, field), (std::map<Colour, int>{{fieldGrey, 60 * 40}}));
    EXPECT_EQ(seen(f, 150, 70), red);

    // Drawing kept over a pixel that was not kept goes below the field.
    box.PSet(40, 40, blue);
    EXPECT_EQ(seen(f, 40, 40), blue);
    box.setAutoRedraw(true);
    box.PSet(40, 40, white);
    box.setAutoRedraw(false);
    EXPECT_EQ(seen(f, 40, 40), fieldGrey);
    EXPECT_EQ(box.Point(40, 40), white);

    // Changes of a label show at once; drawing that was not kept stays above.
    box.Line(0, 30, 198, 30, blue);
    f.Field.setBackColor(green);
    f.Field.setCaption("Feld");
    settle();
    EXPECT_EQ(seen(f, 40, 30), blue);
    EXPECT_EQ(seen(f, 40, 50), green);
    f.Field.setVisible(false);
    settle();
    EXPECT_EQ(seen(f, 40, 30), blue);
    EXPECT_EQ(seen(f, 40, 50), red);
    f.Field.setVisible(true);
    f.Field.Move(120, 20);  // under the see-through caption's right part
    settle();
    EXPECT_EQ(seen(f, 40, 50), red);
    EXPECT_EQ(seen(f, 130, 30), blue);
    EXPECT_EQ(seen(f, 130, 50), green);

    // Cls with AutoRedraw on clears both layers.
    box.setAutoRedraw(true);
    box.Cls();
    EXPECT_EQ(seen(f, 10, 10), white);
    EXPECT_EQ(seen(f, 10, 30), white);
    EXPECT_EQ(box.Point(10, 30), white);
}

TEST_F(LayersTest, ControlsShowAndTakeTheMouseOnlyWithinTheBoxInside) {
    auto& f = shownForm<LayersForm>();
    QWidget* box = f.Box.widget();
    // Border pixels where no control lies, for comparison.
    const QImage bare = box->grab().toImage();
    struct Case {
        const char* name;
        Control* control;
        Colour colour;
        QPoint inside, onBorder;  // box widget pixels, the control's last inside and first border pixel
        QPoint aside;             // from a border pixel to one of the same border with no control
    };
    const Case cases[] = {
        {"label", &f.Edge, green, QPoint(199, 70), QPoint(200, 70), QPoint(0, -30)},
        {"image", &f.Photo, red, QPoint(40, 99), QPoint(40, 100), QPoint(80, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage shot = box->grab().toImage();
        EXPECT_EQ(screenColour(box, c.inside), c.colour);
        for (QPoint p = c.onBorder; box->rect().contains(p); p += c.onBorder - c.inside)
            EXPECT_EQ(shot.pixel(p), bare.pixel(p + c.aside)) << p.x() << ", " << p.y();
        EXPECT_EQ(box->childAt(c.inside), c.control->widget());
        EXPECT_EQ(box->childAt(c.onBorder), nullptr);
        // Drawing that is not kept shows over the control up to the border.
        f.Box.Line(0, float(c.inside.y() - 2), 198, float(c.inside.y() - 2), blue);
        EXPECT_EQ(screenColour(box, c.inside), blue);
        f.Box.Cls();
    }
    // A click on the label's part over the border reaches neither the label
    // nor the box (clicks through the window, which finds the widget).
    auto click = [&](QPoint at) {
        QTest::mouseClick(f.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          box->mapTo(f.window(), at));
    };
    click(QPoint(200, 70));
    EXPECT_EQ(f.edgeClicks, 0);
    EXPECT_TRUE(f.downs.empty());
    click(QPoint(190, 70));
    EXPECT_EQ(f.edgeClicks, 1);
    EXPECT_TRUE(f.downs.empty());

    // The clip follows the box's size and the control's place.
    f.Box.setHeight(75 * 15);  // 75 pixels: the bottom border on rows 73 and 74
    EXPECT_EQ(box->childAt(QPoint(190, 72)), f.Edge.widget());
    EXPECT_EQ(box->childAt(QPoint(190, 73)), nullptr);
    EXPECT_NE(screenColour(box, QPoint(190, 73)), green);
    f.Edge.Move(-10, 10);  // over the left border
    EXPECT_EQ(box->childAt(QPoint(1, 20)), nullptr);
    EXPECT_EQ(box->childAt(QPoint(2, 20)), f.Edge.widget());
    EXPECT_EQ(box->grab().toImage().pixel(1, 20), bare.pixel(1, 40));
    EXPECT_EQ(screenColour(box, QPoint(2, 20)), green);
}

// Only the inside takes the mouse; a button pressed there keeps it.
TEST_F(LayersTest, PictureBoxTakesTheMouseOnlyOverItsInside) {
    auto& f = shownForm<LayersForm>();
    QWidget* box = f.Box.widget();
    struct Case {
        QPoint at;  // box widget pixels, no control there
        bool inside;
    };
    const Case cases[] = {
        {{0, 50}, false},   {{1, 50}, false},   {{2, 50}, true},     {{199, 50}, true},
        {{200, 50}, false}, {{201, 50}, false}, {{100, 0}, false},   {{100, 1}, false},
        {{100, 2}, true},   {{100, 99}, true},  {{100, 100}, false}, {{100, 101}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x() << ", " << c.at.y());
        f.moves.clear();
        f.downs.clear();
        QTest::mouseMove(box, c.at);
        QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, c.at);
        QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, c.at);
        ASSERT_EQ(f.moves.size(), c.inside ? 1u : 0u);
        ASSERT_EQ(f.downs.size(), c.inside ? 1u : 0u);
        if (!c.inside) continue;
        EXPECT_EQ(f.moves[0].x, float(c.at.x() - 2));
        EXPECT_EQ(f.moves[0].y, float(c.at.y() - 2));
        EXPECT_EQ(f.Box.Point(f.moves[0].x, f.moves[0].y), white);
    }
    // Dragged from the inside over the border and beyond: still the box's.
    f.moves.clear();
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    for (QPointF at : {QPointF(201, 50), QPointF(260, 50)}) {
        QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(box, &move);
    }
    ASSERT_EQ(f.moves.size(), 2u);
    EXPECT_EQ(f.moves[0].button, 1);
    EXPECT_EQ(f.moves[0].x, 199);
    EXPECT_EQ(f.moves[1].x, 258);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(260, 50));
}

TEST_F(FormsTest, KeyPressComesFirstAndMayRewriteOrSwallow) {
    auto& f = shown();
    auto* edit = static_cast<QLineEdit*>(f.Text1.widget());
    edit->setFocus();
    f.Text1.setText("");
    QTest::keyClicks(edit, "12x,5");
    EXPECT_EQ(f.Text1.Text(), "12,5");  // 'x' swallowed
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(f.Text1.Text(), "[12,5]");  // rewritten inside its own KeyPress
    EXPECT_EQ(f.keys, (std::vector<int>{'1', '2', 'x', ',', '5', 13}));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(f.keys.back(), 8);
    EXPECT_EQ(f.Text1.Text(), "[12,5");
    QTest::keyClick(edit, Qt::Key_Left);  // no character: no KeyPress
    EXPECT_EQ(f.keys.size(), 7u);
}

TEST_F(FormsTest, OptionButtonsFormOneGroupPerContainer) {
    auto& f = shown();
    EXPECT_EQ(screenColour(f.Option1.widget(), QPoint(f.Option1.widget()->width() - 3, 3)), windowBackground);
    EXPECT_TRUE(f.Option1.Value());
    QTest::mouseClick(f.Option2.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_FALSE(f.Option1.Value());
    QTest::mouseClick(f.Option2.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 10));
    EXPECT_TRUE(f.Option2.Value());  // the user cannot clear the selected one
    f.Option1.setValue(true);
    EXPECT_FALSE(f.Option2.Value());
}

// -------------------------------------------------- event loop, timer --

TEST_F(FormsTest, DoEventsRunsNestedHandlersToTheirEnd) {
    auto& f = shown();
    std::string trace;
    f.onStop = [&] { trace += "stop;"; };
    f.onGo = [&] {
        trace += "go{";
        QMetaObject::invokeMethod(
            f.cmdStop.widget(), [&] { static_cast<QPushButton*>(f.cmdStop.widget())->click(); },
            Qt::QueuedConnection);
        DoEvents();
        f.state = 1;  // shares the window's state after the nested run
        trace += "}";
    };
    static_cast<QPushButton*>(f.cmdGo.widget())->click();
    EXPECT_EQ(trace, "go{stop;}");
    EXPECT_EQ(f.state, 1);
}

TEST_F(FormsTest, DrawingThatYieldsStopsWhenItsWindowIsUnloaded) {
    auto& f = shown();
    int dots = 0;
    f.onStop = [&] { Unload(f); };
    f.onGo = [&] {
        for (int i = 0; i < 1000; ++i) {
            f.Pic.PSet(float(i), 10);
            ++dots;
            if (i == 5)
                QMetaObject::invokeMethod(
                    f.cmdStop.widget(), [&] { static_cast<QPushButton*>(f.cmdStop.widget())->click(); },
                    Qt::QueuedConnection);
            DoEvents();
        }
    };
    static_cast<QPushButton*>(f.cmdGo.widget())->click();
    EXPECT_EQ(dots, 6);  // no statement ran after the DoEvents that unloaded it
    EXPECT_FALSE(Runtime::instance().isLoaded<ProbeForm>());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(programEnds, 1);
    settle();
}

TEST_F(FormsTest, DrawingThatYieldsStopsAtEnd) {
    auto& f = shown();
    int dots = 0;
    f.onStop = [&] { End(); };
    f.onGo = [&] {
        for (int i = 0; i < 1000; ++i) {
            ++dots;
            if (i == 2)
                QMetaObject::invokeMethod(
                    f.cmdStop.widget(), [&] { static_cast<QPushButton*>(f.cmdStop.widget())->click(); },
                    Qt::QueuedConnection);
            DoEvents();
        }
    };
    static_cast<QPushButton*>(f.cmdGo.widget())->click();
    EXPECT_EQ(dots, 3);
    EXPECT_EQ(programEnds, 1);
    // The window is not loaded again by anything after End.
    form<ProbeForm>().Show();
    EXPECT_FALSE(Runtime::instance().isLoaded<ProbeForm>());
}

// A handler that waits for the user in a DoEvents loop (a pause): timers
// tick meanwhile and a click ends the wait.
TEST_F(FormsTest, LoopWaitingInDoEventsGoesOnAtAClickAndTimersTickMeanwhile) {
    auto& f = shown();
    f.Timer1.setInterval(20);
    bool paused = false, after = false;
    int ticksInPause = 0;
    f.onStop = [&] { paused = false; };
    f.onTick = [&] {
        if (paused) ++ticksInPause;
    };
    f.onGo = [&] {
        paused = true;
        f.Timer1.setEnabled(true);
        while (paused) DoEvents();
        f.Timer1.setEnabled(false);
        f.Pic.PSet(100, 100, red);
        after = true;
    };
    QTimer::singleShot(300, f.cmdStop.widget(),
                       [&] { QTest::mouseClick(f.cmdStop.widget(), Qt::LeftButton); });
    QTest::mouseClick(f.cmdGo.widget(), Qt::LeftButton);
    EXPECT_TRUE(after);
    EXPECT_GE(ticksInPause, 3);
    EXPECT_EQ(f.Pic.Point(100, 100), red);
    EXPECT_TRUE(errors.empty());
}

// The condition of a waiting loop may change without any event (here from
// another thread): the wait is short, the loop goes on.
TEST_F(FormsTest, LoopWaitingInDoEventsSeesAChangeWithoutAnEvent) {
    auto& f = shown();
    std::atomic<bool> waiting{true}, ended{false}, rescued{false};
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        waiting = false;
        // Never hang the test: wake the loop after a long while.
        for (int i = 0; i < 300 && !ended; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!ended) {
            rescued = true;
            QMetaObject::invokeMethod(
                qApp, [] {}, Qt::QueuedConnection);
        }
    });
    f.onGo = [&] {
        while (waiting) DoEvents();
        ended = true;
    };
    QTest::mouseClick(f.cmdGo.widget(), Qt::LeftButton);
    other.join();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(rescued);
}

TEST_F(FormsTest, TimerTicksOnlyFromTheLoopNeverNested) {
    ProbeForm::onLoad = [](ProbeForm& f) { f.Timer1.setEnabled(true); };
    auto& f = form<ProbeForm>();
    EXPECT_EQ(f.ticks, 0);  // enabled in Load: the first tick comes after it
    f.Show();
    int depth = 0, deepest = 0;
    f.onTick = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        QTest::qWait(15);  // longer than the interval
        DoEvents();        // a tick that yields is not re-entered
        --depth;
    };
    QTest::qWait(150);
    EXPECT_GT(f.ticks, 2);
    EXPECT_EQ(deepest, 1);
    // Inside a handler no tick arrives, even if something spins the Qt
    // loop without DoEvents.
    f.onTick = nullptr;
    f.onGo = [&] {
        int before = f.ticks;
        QTest::qWait(40);
        EXPECT_EQ(f.ticks, before);
    };
    static_cast<QPushButton*>(f.cmdGo.widget())->click();
    f.Timer1.setEnabled(false);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(f.Timer1.Interval(), 10);
    EXPECT_THROW(f.Timer1.setInterval(-1), RuntimeError);
}

}  // namespace
