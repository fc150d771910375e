// The wheel program in a real X window with real input: clicks draw, the
// pointer probes, the pause button holds a drawing and lets it go on, and a
// click on the end button during a drawing ends it.
#include <QElapsedTimer>
#include <QTimer>
#include <cmath>

#include "testing/smoke.h"
#include "wheel_window.h"

namespace pastrevo {
namespace {

using common::RGB;
using namespace forms::smoke;

QPoint pixelOf(const FrmFarbkreis& f, float x, float y) {
    return QPoint(int(std::lround(f.toPixelX(x))), int(std::lround(f.toPixelY(y))));
}

// True when the screenshot shows `colour` within two pixels of the rim of
// the outer ring's dot of index i, where no later ring reaches.
bool rimShows(const QImage& shot, const FrmFarbkreis& f, int index, common::Colour colour) {
    const float P = f.vars().piValue;
    const float a = float(index) * f.vars().angleStep.toSingle() - 2.0f * P / 3.0f;
    const QPoint rim = pixelOf(f, 1010 * std::cos(a), 1010 * std::sin(a));
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (colourAt(shot, f.window(), rim + QPoint(dx, dy)) == colour) return true;
    return false;
}

TEST_F(SmokeTest, RealClicksDrawProbeAndEndTheProgram) {
    auto& f = forms::form<FrmFarbkreis>();
    ASSERT_TRUE(bringUp(f));

    clickOn(f.Start1.widget());
    ASSERT_TRUE(waitFor([&] { return f.vars().ringRadius == 0 && f.vars().pointIndex == 500; }));
    QImage shot = screenshot();
    EXPECT_TRUE(rimShows(shot, f, 0, RGB(254, 0, 127)));
    EXPECT_TRUE(rimShows(shot, f, 42, RGB(253, 0, 254)));  // magenta above
    EXPECT_TRUE(rimShows(shot, f, 292, RGB(1, 254, 0)));   // green below
    EXPECT_TRUE(rimShows(shot, f, 375, RGB(254, 254, 0)));
    EXPECT_FALSE(rimShows(shot, f, 42, RGB(1, 254, 0)));
    EXPECT_EQ(colourAt(shot, f.window(), pixelOf(f, 0, 0)), RGB(254, 0, 124));
    EXPECT_EQ(colourAt(shot, f.window(), pixelOf(f, 1100, 900)), RGB(64, 64, 64));

    // The real pointer over the centre, then over the bare strip.
    moveTo(f.window(), pixelOf(f, 0, 0));
    EXPECT_TRUE(waitFor([&] { return f.Text1.Text() == "254"; }));
    EXPECT_EQ(f.Text2.Text(), "0");
    EXPECT_EQ(f.Text3.Text(), "124");
    moveTo(f.window(), pixelOf(f, 1100, 900));
    EXPECT_TRUE(waitFor([&] { return f.Text1.Text() == "64"; }));

    // Start2 draws with yields; the end button, clicked for real while it
    // draws, ends it and the program.
    bool endClicked = false;
    float radiusAtEnd = 0;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The complete wheel left the radius at 0; Start2 yields at 1000 down to 5.
        const float r = f.vars().ringRadius;
        if (endClicked || r <= 0 || r > 900) return;
        endClicked = true;
        radiusAtEnd = r;
        watch.stop();
        clickOn(f.cmdEnde.widget());
    });
    watch.start();
    clickOn(f.Start2.widget());
    EXPECT_TRUE(waitFor([&] { return programEnds == 1; }));
    EXPECT_TRUE(endClicked);
    EXPECT_GT(radiusAtEnd, 5.0f);  // well before Start2's last ring
    EXPECT_FALSE(forms::Runtime::instance().isLoaded<FrmFarbkreis>());
    EXPECT_TRUE(errors.empty());
}

// The information window, opened with the real button: its texts show on
// their coloured fields.
TEST_F(SmokeTest, InfoOnShowsTheInformationTextsOnTheScreen) {
    auto& f = forms::form<FrmFarbkreis>();
    expectInfoWindowShows<FrmInfoFarbkreis>(f, f.cmdInfo,
                                            {{"Label1", RGB(255, 224, 192)},
                                             {"Label3", RGB(192, 255, 192)},
                                             {"Label2", RGB(255, 255, 192)},
                                             {"Label4", RGB(192, 255, 255)}});
    EXPECT_TRUE(errors.empty());
}

// The pause button, clicked for real during Start2, holds the drawing at the
// end of its ring; clicked again, it lets the drawing go on to its end.
TEST_F(SmokeTest, RealClicksPauseAndResumeADrawing) {
    auto& f = forms::form<FrmFarbkreis>();
    ASSERT_TRUE(bringUp(f));
    enum { Drawing, Pausing, Paused, Resumed } phase = Drawing;
    float heldAt = 0;
    bool movedWhilePaused = false;
    QElapsedTimer pausedFor;
    QTimer watch;
    watch.setInterval(20);  // ticks while the drawing waits for the click
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const float r = f.vars().ringRadius;
        switch (phase) {
            case Drawing:
                if (r <= 0 || r > 900) return;
                phase = Pausing;
                clickOn(f.cmdStop.widget());
                return;
            case Pausing:
                if (f.cmdStop.Caption() != "Weiter" || f.vars().pointIndex != 500) return;
                heldAt = r;
                pausedFor.start();
                phase = Paused;
                return;
            case Paused:
                if (r != heldAt) movedWhilePaused = true;
                if (pausedFor.elapsed() < 500) return;
                phase = Resumed;
                watch.stop();
                clickOn(f.cmdStop.widget());
                return;
            case Resumed:
                return;
        }
    });
    watch.start();
    clickOn(f.Start2.widget());
    EXPECT_TRUE(waitFor([&] { return f.cmdStop.Caption() == "Halt" && f.vars().ringRadius == 0; }));
    EXPECT_EQ(phase, Resumed);
    EXPECT_GT(heldAt, 5.0f);
    EXPECT_FALSE(movedWhilePaused);
    EXPECT_EQ(f.vars().pauseFlag, 0);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace pastrevo
