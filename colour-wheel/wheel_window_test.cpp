// The wheel program's windows on the offscreen platform (1024 x 768 at
// 96 dpi, 15 twips to the pixel), driven through their real widgets.
#include "wheel_window.h"

#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>

#include "testing/fixture.h"

namespace pastrevo {
namespace {

using common::Colour;
using common::RGB;
using forms::testing::RuntimeFixture;
using forms::testing::screenColour;

constexpr Colour background = 0x404040;

class WheelTest : public RuntimeFixture {
protected:
    void TearDown() override {
        for (auto& t : watchers_) t->stop();
        watchers_.clear();
        RuntimeFixture::TearDown();
    }
    FrmFarbkreis& shown() { return shownForm<FrmFarbkreis>(); }
    static void click(forms::CommandButton& button) { QTest::mouseClick(button.widget(), Qt::LeftButton); }
    static bool infoLoaded() { return forms::Runtime::instance().isLoaded<FrmInfoFarbkreis>(); }
    static bool mainLoaded() { return forms::Runtime::instance().isLoaded<FrmFarbkreis>(); }

    static QPoint pixelOf(const FrmFarbkreis& f, float x, float y) {
        return QPoint(int(std::lround(f.toPixelX(x))), int(std::lround(f.toPixelY(y))));
    }
    // The pointer over a place of the window's scale, as the user moves it.
    static void moveOver(FrmFarbkreis& f, float x, float y) {
        const QPoint at = pixelOf(f, x, y);
        QTest::mouseMove(f.window(), at - QPoint(3, 3));  // a move, even if the last one ended here
        QTest::mouseMove(f.window(), at);
    }
    static std::string probe(const FrmFarbkreis& f) {
        return f.Text1.Text() + " " + f.Text2.Text() + " " + f.Text3.Text();
    }

    // Runs `action` once, at the first moment that `when` holds while the
    // event loop runs, which inside a drawing is one of its yields.
    void once(std::function<bool()> when, std::function<void()> action) {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(0);
        QTimer* t = timer.get();
        QObject::connect(t, &QTimer::timeout, [t, when, action] {
            if (!when()) return;
            t->stop();
            action();
        });
        t->start();
        watchers_.push_back(std::move(timer));
    }

private:
    std::vector<std::unique_ptr<QTimer>> watchers_;
};

// ---------------------------------------------------------------- layout --

TEST_F(WheelTest, LoadFitsTheWindowSetsTheScaleAndPlacesTheControls) {
    auto& f = forms::form<FrmFarbkreis>();
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(f.Height(), 753 * 15);  // 0.98 x 11520 twips = 752.64 pixels
    EXPECT_EQ(f.Width(), 941 * 15);   // 1.25 x 11295 = 14118.75 twips
    EXPECT_EQ(f.Left(), 0);           // one twip rounds to the screen's corner
    EXPECT_EQ(f.Top(), 0);
    EXPECT_EQ(f.ScaleWidth(), 3000);
    EXPECT_FLOAT_EQ(f.ScaleHeight(), f.Height() * 3000 / f.Width());
    EXPECT_NEAR(f.ScaleHeight(), 2400, 1);
    EXPECT_EQ(f.ScaleTop(), -f.ScaleHeight() / 2);
    EXPECT_EQ(f.ScaleLeft(), f.ScaleTop());
    EXPECT_EQ(f.vars().piValue, 3.14159274f);
    EXPECT_EQ(f.vars().angleStep, Variant::single(0.012566371f));

    // The strip of controls right of the disc, within a pixel of its places.
    struct Place {
        forms::Control* control;
        float left, top, width, height;
    };
    const Place places[] = {
        {&f.Start1, 1200, -900, 200, 100},  {&f.Start2, 1500, -900, 200, 100},
        {&f.start3, 1200, -700, 200, 100},  {&f.cmdStop, 1500, -700, 200, 100},
        {&f.cmdEnde, 1200, -500, 200, 100}, {&f.cmdInfo, 1500, -500, 200, 100},
        {&f.Text1, 1200, -300, 500, 200},   {&f.Text2, 1200, 0, 500, 200},
        {&f.Text3, 1200, 300, 500, 200},
    };
    const double ux = 1 / f.pixelsPerUnitX(), uy = 1 / f.pixelsPerUnitY();
    for (const Place& p : places) {
        EXPECT_NEAR(p.control->Left(), p.left, ux) << p.control->name();
        EXPECT_NEAR(p.control->Top(), p.top, uy) << p.control->name();
        EXPECT_NEAR(p.control->Width(), p.width, ux) << p.control->name();
        EXPECT_NEAR(p.control->Height(), p.height, uy) << p.control->name();
    }
    EXPECT_LE(f.cmdInfo.widget()->geometry().right(), f.window()->width());
    // The disc of radius 1000 fits left of the strip.
    EXPECT_GE(f.toPixelX(-1000), 0);
    EXPECT_GE(f.toPixelY(-1000), 0);
    EXPECT_LE(f.toPixelY(1000), f.insideHeight());
}

TEST_F(WheelTest, DesignCaptionsColoursAndFonts) {
    auto& f = shown();
    EXPECT_EQ(f.Caption(), "Farbkreis und Pastrevo");
    EXPECT_EQ(f.BackColor(), background);
    EXPECT_EQ(f.Start1.Caption(), "Start1");
    EXPECT_EQ(f.Start2.Caption(), "Start2");
    EXPECT_EQ(f.start3.Caption(), "Start3");
    EXPECT_EQ(f.cmdStop.Caption(), "Halt");
    EXPECT_EQ(f.cmdEnde.Caption(), "Ende");
    EXPECT_EQ(f.cmdInfo.Caption(), "Info On");
    EXPECT_EQ(probe(f), "Text1 Text2 Text3");
    EXPECT_EQ(f.Text1.BackColor(), RGB(255, 128, 128));
    EXPECT_EQ(f.Text2.BackColor(), RGB(0, 255, 0));
    EXPECT_EQ(f.Text3.BackColor(), RGB(128, 128, 255));
    EXPECT_EQ(f.Text1.ForeColor(), forms::windowText);
    // 13.5 points are 18 pixels at 96 dpi, 24 points 32.
    EXPECT_EQ(f.window()->font().pixelSize(), 18);
    EXPECT_TRUE(f.Start1.widget()->font().bold());
    EXPECT_FALSE(f.cmdStop.widget()->font().bold());
    EXPECT_EQ(f.cmdStop.widget()->font().pixelSize(), 18);
    EXPECT_EQ(f.Text2.widget()->font().pixelSize(), 32);
    EXPECT_FALSE(f.Text2.widget()->font().bold());
    // Nothing is drawn at load.
    EXPECT_EQ(f.Point(0, 0), background);
}

// ------------------------------------------------------ drawings and probe --

TEST_F(WheelTest, ProbeShowsTheLastDotOverTheCentreAfterEachDrawing) {
    auto& f = shown();
    moveOver(f, 0, 0);
    EXPECT_EQ(probe(f), "64 64 64");

    struct Case {
        forms::CommandButton* button;
        const char* centre;
    };
    const Case cases[] = {
        {&f.Start1, "254 0 124"},
        {&f.Start2, "255 254 254"},
        {&f.start3, "25 25 25"},
        {&f.Start1, "254 0 124"},  // painted over the stack
    };
    for (const Case& c : cases) {
        click(*c.button);
        moveOver(f, 0, 0);
        EXPECT_EQ(probe(f), c.centre) << c.button->name();
        EXPECT_EQ(f.vars().ringRadius, 0.0f);
        EXPECT_EQ(f.vars().pointIndex, 500);
    }
    // The strip right of the disc stays bare.
    moveOver(f, 1100, 800);
    EXPECT_EQ(probe(f), "64 64 64");
    EXPECT_TRUE(errors.empty());
}

TEST_F(WheelTest, ProbeDraggedOutOfTheWindowKeepsTheLastReading) {
    auto& f = shown();
    click(f.Start1);
    QWidget* w = f.window();
    const QPoint centre = pixelOf(f, 0, 0);
    moveOver(f, 0, 0);
    ASSERT_EQ(probe(f), "254 0 124");
    // With the button held the window keeps getting the moves, also beyond
    // each of its edges, where Point finds no colour.
    QTest::mousePress(w, Qt::LeftButton, {}, centre);
    const QPoint outside[] = {
        {w->width() + 20, centre.y()}, {-20, centre.y()}, {centre.x(), -20}, {centre.x(), w->height() + 20}};
    for (const QPoint& at : outside) {
        QTest::mouseMove(w, at);
        EXPECT_EQ(probe(f), "254 0 124") << at.x() << ", " << at.y();
    }
    // Back over the window the probe reads again.
    const QPoint bare = pixelOf(f, 1100, 800);
    QTest::mouseMove(w, bare);
    EXPECT_EQ(probe(f), "64 64 64");
    QTest::mouseRelease(w, Qt::LeftButton, {}, bare);
    EXPECT_TRUE(errors.empty());
}

// True when a pixel within two pixels of a place shows exactly `colour`:
// neighbouring dots overlap, so a dot's own colour shows on its outer rim.
bool showsNear(const FrmFarbkreis& f, float x, float y, Colour colour) {
    const QPoint centre = QPoint(int(std::lround(f.toPixelX(x))), int(std::lround(f.toPixelY(y))));
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (screenColour(f.window(), centre + QPoint(dx, dy)) == colour) return true;
    return false;
}

TEST_F(WheelTest, WheelShowsItsHuesInTheirDirections) {
    auto& f = shown();
    click(f.Start1);
    // Outside the reach of the second ring only the outer ring's dots show.
    struct Case {
        int index;
        Colour colour;
    };
    const Case cases[] = {
        {0, RGB(254, 0, 127)}, {42, RGB(253, 0, 254)},  {125, RGB(0, 0, 254)}, {250, RGB(0, 254, 127)},
        {292, RGB(1, 254, 0)}, {375, RGB(254, 254, 0)}, {458, RGB(254, 1, 0)},
    };
    const float P = f.vars().piValue, T = 2.0f * P / 3.0f;
    for (const Case& c : cases) {
        const float a = float(c.index) * f.vars().angleStep.toSingle() - T;
        EXPECT_TRUE(showsNear(f, 1010 * std::cos(a), 1010 * std::sin(a), c.colour)) << c.index;
        // Half a turn on, across the centre, lies another hue.
        EXPECT_FALSE(showsNear(f, -1010 * std::cos(a), -1010 * std::sin(a), c.colour)) << c.index;
    }
}

TEST_F(WheelTest, KeptDrawingComesBackWhenUncovered) {
    auto& f = shown();
    click(f.Start1);
    const QImage before = f.shownImage().copy();
    f.exposed(QRegion(f.window()->rect()));
    settle();
    EXPECT_TRUE(before == f.shownImage());
    // start3 clears the window, kept image included, before it draws.
    f.setDrawWidth(5);
    f.PSet(-1150, 1150, RGB(1, 2, 3));
    click(f.start3);
    EXPECT_EQ(f.Point(-1150, 1150), background);
    f.exposed(QRegion(f.window()->rect()));
    EXPECT_EQ(f.Point(-1150, 1150), background);
}

// ---------------------------------------------------------- pause --------

TEST_F(WheelTest, HaltWhileIdleHoldsStart2AfterItsFirstRing) {
    auto& f = shown();
    click(f.cmdStop);
    EXPECT_EQ(f.cmdStop.Caption(), "Weiter");
    EXPECT_EQ(f.vars().pauseFlag, 1);

    bool held = false;
    once([&] { return f.vars().ringRadius == 1000 && f.vars().pointIndex == 500; },
         [&] {
             // Held in the pause spin: one ring drawn, the probe still works.
             held = true;
             QTest::qWait(20);
             EXPECT_EQ(f.vars().ringRadius, 1000.0f);
             moveOver(f, 0, -1000);
             EXPECT_NE(probe(f), "64 64 64");
             moveOver(f, 0, -900);
             EXPECT_EQ(probe(f), "64 64 64");
             EXPECT_EQ(f.cmdStop.Caption(), "Weiter");
             click(f.cmdStop);
         });
    click(f.Start2);
    EXPECT_TRUE(held);
    EXPECT_EQ(f.cmdStop.Caption(), "Halt");
    EXPECT_EQ(f.vars().pauseFlag, 0);
    EXPECT_EQ(f.vars().ringRadius, 0.0f);
    moveOver(f, 0, 0);
    EXPECT_EQ(probe(f), "255 254 254");
}

TEST_F(WheelTest, HaltDuringStart3TakesEffectAtTheRingsEnd) {
    auto& f = shown();
    float heldAt = 0;
    once([&] { return f.vars().ringRadius == 500 && f.vars().pauseFlag == 0; },
         [&] {
             click(f.cmdStop);
             EXPECT_EQ(f.cmdStop.Caption(), "Weiter");
             // Some turns of the pause spin later, still at the same ring.
             once([&, turns = 0]() mutable { return ++turns > 5; },
                  [&] {
                      heldAt = f.vars().ringRadius;
                      click(f.cmdStop);
                  });
         });
    click(f.start3);
    EXPECT_EQ(heldAt, 500.0f);
    EXPECT_EQ(f.cmdStop.Caption(), "Halt");  // start3 sets no caption; the press did
    EXPECT_EQ(f.vars().ringRadius, 0.0f);
    EXPECT_LT(f.vars().brightnessFactor, 0.0f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WheelTest, Start1PressedWhileStart2YieldsEndsStart2) {
    auto& f = shown();
    once([&] { return f.vars().ringRadius == 900; }, [&] { click(f.Start1); });
    click(f.Start2);
    EXPECT_EQ(f.cmdStop.Caption(), "Halt");
    moveOver(f, 0, 0);
    EXPECT_EQ(probe(f), "254 0 124");  // the wheel's centre, no white disc after it
}

// ------------------------------------------------ end and close box -------

TEST_F(WheelTest, EndButtonEndsAPausedStart2) {
    auto& f = shown();
    click(f.cmdStop);
    once([&] { return f.vars().ringRadius == 1000; }, [&] { click(f.cmdEnde); });
    click(f.Start2);  // comes back: no pause spin goes on
    EXPECT_FALSE(mainLoaded());
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WheelTest, EndButtonEndsStart3AndClosesTheInfoWindow) {
    auto& f = shown();
    click(f.cmdInfo);
    ASSERT_TRUE(infoLoaded());
    once([&] { return f.vars().ringRadius == 990; }, [&] { click(f.cmdEnde); });
    click(f.start3);
    EXPECT_FALSE(mainLoaded());
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WheelTest, CloseBoxDuringADrawingLeavesTheInfoWindowRunning) {
    auto& f = shown();
    click(f.cmdInfo);
    once([&] { return f.vars().ringRadius == 995; }, [&] { f.window()->close(); });
    click(f.Start2);
    EXPECT_FALSE(mainLoaded());
    EXPECT_TRUE(infoLoaded());
    EXPECT_EQ(programEnds, 0);
    settle();
    forms::form<FrmInfoFarbkreis>().window()->close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(errors.empty());
}

// ------------------------------------------------------- information -----

TEST_F(WheelTest, InfoToggleGoesByTheCaption) {
    auto& f = shown();
    click(f.cmdInfo);
    ASSERT_TRUE(infoLoaded());
    EXPECT_TRUE(forms::form<FrmInfoFarbkreis>().window()->isVisible());
    EXPECT_EQ(f.cmdInfo.Caption(), "Info Off");
    click(f.cmdInfo);
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(f.cmdInfo.Caption(), "Info On");

    // Closed by its own close box: the next press only resets the caption.
    click(f.cmdInfo);
    forms::form<FrmInfoFarbkreis>().window()->close();
    settle();
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(f.cmdInfo.Caption(), "Info Off");
    click(f.cmdInfo);
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(f.cmdInfo.Caption(), "Info On");
    click(f.cmdInfo);
    ASSERT_TRUE(infoLoaded());
    // Loaded anew: the window system places it again, with the same texts.
    auto& again = forms::form<FrmInfoFarbkreis>();
    EXPECT_TRUE(again.window()->isVisible());
    EXPECT_FALSE(again.window()->testAttribute(Qt::WA_Moved));
    EXPECT_EQ(again.Caption(), "Informationen zum Farbreis");
    EXPECT_EQ(again.Label4.Caption().rfind("Mit Start3 wird schließlich", 0), 0u);
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WheelTest, InformationWindowShowsItsFourPanels) {
    auto& info = forms::form<FrmInfoFarbkreis>();
    info.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(info.window()));
    settle();
    EXPECT_EQ(info.Caption(), "Informationen zum Farbreis");
    EXPECT_EQ(info.BackColor(), RGB(192, 192, 192));
    EXPECT_EQ(info.insideWidth(), 12450 / 15);
    EXPECT_EQ(info.insideHeight(), 6600 / 15);

    struct Panel {
        forms::Label* label;
        QRect place;  // pixels
        Colour back;
        const char* begins;
        const char* ends;
    };
    const Panel panels[] = {
        {&info.Label1,
         {16, 8, 393, 201},
         RGB(255, 224, 192),
         "Der Farbkreis wird mit Start1 aufgerufen. Er",
         "komple- mentär, ergänzen sich also zu Weiß."},
        {&info.Label3,
         {424, 8, 401, 201},
         RGB(192, 255, 192),
         "Mit Start2 wird die zunächst",
         "so dass ein Weißanteil entsteht."},
        {&info.Label2,
         {16, 216, 393, 209},
         RGB(255, 255, 192),
         "Setzt man den Mauszeiger",
         "additiv zusammenmischt. "},
        {&info.Label4,
         {424, 216, 401, 209},
         RGB(192, 255, 255),
         "Mit Start3 wird schließlich",
         "in der Helligkeit ab- nehmend."},
    };
    for (const Panel& p : panels) {
        const std::string text = p.label->Caption();
        EXPECT_EQ(text.rfind(p.begins, 0), 0u) << p.label->name();
        EXPECT_EQ(text.substr(text.size() - std::string(p.ends).size()), p.ends) << p.label->name();
        EXPECT_EQ(p.label->widget()->geometry(), p.place) << p.label->name();
        EXPECT_EQ(p.label->BackColor(), p.back) << p.label->name();
        EXPECT_EQ(screenColour(info.window(), p.place.bottomRight() - QPoint(2, 2)), p.back)
            << p.label->name();
        EXPECT_EQ(p.label->widget()->font().pixelSize(), 16) << p.label->name();
        EXPECT_FALSE(p.label->widget()->font().bold()) << p.label->name();
    }
    EXPECT_NE(info.Label1.Caption().find("Spektrumsvon Blau"), std::string::npos);
    EXPECT_NE(info.Label4.Caption().find("mit Start2  erzeugt"), std::string::npos);
    EXPECT_EQ(screenColour(info.window(), QPoint(5, 5)), RGB(192, 192, 192));
}

}  // namespace
}  // namespace pastrevo
