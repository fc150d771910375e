// The blob window in a real X window: real clicks through the X server,
// colours from a screenshot of the screen.
#include <QPointer>
#include <QTimer>

#include "testing/smoke.h"
#include "weldo_window.h"

namespace weldo {
namespace {

using namespace forms::smoke;

// A place of Picture1's pixel scale as a point of its widget.
QPoint inPicture(FrmWeldo& f, int x, int y) {
    return QPoint(f.Picture1.borderWidth() + x, f.Picture1.borderWidth() + y);
}

TEST_F(SmokeTest, ColourButtonsDrawBothColoursAndEndStopsADrawing) {
    auto& f = forms::form<FrmWeldo>();
    ASSERT_TRUE(bringUp(f));
    QPointer<QWidget> main = f.window();
    QWidget* pic = f.Picture1.widget();

    // Activate has armed red and green at size 80.
    clickOn(f.Klecks_halb.widget());
    ASSERT_TRUE(waitFor([&] { return f.Picture1.Point(272, 230) == kGreen; }));
    EXPECT_EQ(f.Text1.Text(), "Klecksgröße = 80");
    QImage shot = screenshot();
    EXPECT_EQ(colourAt(shot, pic, inPicture(f, 160, 160)), kRed);
    EXPECT_EQ(colourAt(shot, pic, inPicture(f, 300, 100)), kGreen);

    clickOn(f.RGB_Button.widget());
    ASSERT_TRUE(waitFor([&] { return f.Picture1.Point(80, 236) == kBlue; }));
    EXPECT_EQ(f.Text1.Text(), "Klecksgröße = 16");
    shot = screenshot();
    for (int x : {0, 32, 64, 96}) EXPECT_EQ(colourAt(shot, pic, inPicture(f, x, 0)), kYellow) << x;
    for (int x : {112, 304, 336}) EXPECT_EQ(colourAt(shot, pic, inPicture(f, x, 16)), kBlue) << x;
    EXPECT_EQ(colourAt(shot, pic, inPicture(f, 184, 136)), 0x000000);
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), 0);

    // Down to size 1, then a real click on the end button while that drawing
    // runs (after about 100 blobs); the picture is taken as the program ends.
    for (int i = 0; i < 3; ++i) clickOn(f.Klecks_halb.widget());
    ASSERT_TRUE(waitFor([&] { return f.Text1.Text() == "Klecksgröße = 2"; }));
    QImage atEnd;
    forms::Runtime::instance().setProgramEndHandler([&] {
        ++programEnds;
        atEnd = f.Picture1.shownImage().copy();
    });
    const QPoint end = onScreen(f.END_Button.widget(), f.END_Button.widget()->rect().center());
    auto* trigger = new QTimer;
    trigger->setInterval(0);
    int passes = 0;
    QObject::connect(trigger, &QTimer::timeout, [&, trigger] {
        if (++passes < 100) return;
        trigger->stop();
        trigger->deleteLater();
        // Sent from inside the drawing's DoEvents; the drawing handles the
        // click at one of its next blobs.
        xdotool({"mousemove", "--sync", QString::number(end.x()), QString::number(end.y()), "click", "1"});
    });
    trigger->start();
    clickOn(f.Klecks_halb.widget());
    ASSERT_TRUE(waitFor([&] { return programEnds == 1; }));
    EXPECT_TRUE(main.isNull() || !main->isVisible());
    EXPECT_FALSE(forms::Runtime::instance().isLoaded<FrmWeldo>());
    ASSERT_FALSE(atEnd.isNull());
    EXPECT_EQ(atEnd.pixel(0, 0), qRgb(255, 255, 0));  // begun ...
    EXPECT_EQ(atEnd.pixel(288, 238), qRgb(0, 0, 0));  // ... but stopped in the first grid
    EXPECT_EQ(atEnd.pixel(349, 237), qRgb(0, 0, 0));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace weldo
