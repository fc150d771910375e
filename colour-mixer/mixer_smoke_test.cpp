// The mixer in a real X window: real clicks and a real drag through the X
// server, colours from a screenshot of the screen.
#include <QPointer>

#include "mixer_window.h"
#include "testing/smoke.h"

namespace zaphel {
namespace {

using namespace forms::smoke;
using common::RGB;

// A place of the hue circle's scale as a point of its widget.
QPoint circlePixel(Form1& f, float x, float y) {
    auto& p = f.Picture2;
    return QPoint(int(std::lround(p.toPixelX(x))) + p.borderWidth(),
                  int(std::lround(p.toPixelY(y))) + p.borderWidth());
}

TEST_F(SmokeTest, SliderAndHueCircleMixTheColourAndEndCloses) {
    auto& f = forms::form<Form1>();
    ASSERT_TRUE(bringUp(f));
    QPointer<QWidget> main = f.window();  // the window goes once the program has ended

    // A hue picked on the circle: red at full brightness and saturation.
    clickOn(f.Picture2.widget(), circlePixel(f, 60, 0));
    ASSERT_TRUE(waitFor([&] { return f.Picture1.BackColor() == RGB(255, 0, 0); }));

    // A click on the green slider's upper arrow: a little green.
    clickOn(f.VScroll2.widget(), QPoint(f.VScroll2.widget()->width() / 2, 5));
    ASSERT_TRUE(waitFor([&] { return f.VScroll2.Value() < 255; }));
    const int green = 255 - int(f.VScroll2.Value().value());
    EXPECT_EQ(f.Text2.Text(), std::to_string(green));
    QImage shot = screenshot();
    EXPECT_EQ(colourAt(shot, f.Picture1.widget(), QPoint(250, 300)), RGB(255, green, 0));
    EXPECT_EQ(colourAt(shot, f.Picture3.widget(), QPoint(40, 300)), RGB(255, 0, 0));
    EXPECT_EQ(colourAt(shot, f.Picture4.widget(), QPoint(250, 30)), RGB(0, green, 0));
    EXPECT_EQ(colourAt(shot, f.Picture5.widget(), QPoint(40, 300)), RGB(0, 0, 0));
    EXPECT_EQ(colourAt(shot, f.Picture2.widget(), circlePixel(f, 0, 0)), RGB(255, 255, 255));

    // A drag with the left button held over the circle to cyan.
    moveTo(f.Picture2.widget(), circlePixel(f, 60, 0));
    xdotool({"mousedown", "1"});
    pump();
    moveTo(f.Picture2.widget(), circlePixel(f, 0, -60));
    moveTo(f.Picture2.widget(), circlePixel(f, -60, 0));
    xdotool({"mouseup", "1"});
    ASSERT_TRUE(waitFor([&] { return f.Picture1.BackColor() == RGB(0, 255, 255); }));
    shot = screenshot();
    EXPECT_EQ(colourAt(shot, f.Picture1.widget(), QPoint(250, 300)), RGB(0, 255, 255));
    EXPECT_EQ(colourAt(shot, f.Picture5.widget(), QPoint(40, 300)), RGB(0, 0, 255));
    EXPECT_EQ(f.VScroll1.Value(), 255);
    EXPECT_EQ(f.VScroll3.Value(), 0);

    // The end button lies partly below the window's inside on this screen:
    // its visible top is clicked.
    clickOn(f.Command3.widget(), QPoint(f.Command3.widget()->width() / 2, 5));
    EXPECT_TRUE(waitFor([&] { return programEnds == 1; }));
    EXPECT_FALSE(forms::Runtime::instance().isLoaded<Form1>());
    EXPECT_TRUE(main.isNull() || !main->isVisible());
    EXPECT_TRUE(errors.empty());
}

// The information window, opened with the real button: its texts show on
// their coloured fields.
TEST_F(SmokeTest, InfoOnShowsTheInformationTextsOnTheScreen) {
    auto& f = forms::form<Form1>();
    // Like the end button, partly below the window's inside on this screen.
    expectInfoWindowShows<KurbInf>(f, f.Command4,
                                   {{"Label1", RGB(192, 255, 192)},
                                    {"Label3", RGB(255, 192, 192)},
                                    {"Label2", RGB(192, 255, 255)},
                                    {"Label4", RGB(255, 224, 192)}},
                                   QPoint(f.Command4.widget()->width() / 2, 5));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace zaphel
