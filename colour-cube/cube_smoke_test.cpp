// The colour cube program in a real X window: real clicks on the cage's
// controls through the X server, colours from a screenshot of the screen.
#include <QPointer>
#include <cmath>

#include "cube_window.h"
#include "testing/smoke.h"

namespace nelbat {
namespace {

using namespace forms::smoke;
using common::RGB;

// The pixel of a picture box's widget that a place of its scale is drawn at.
QPoint pixelOf(forms::PictureBox& p, float x, float y) {
    return QPoint(int(std::floor(p.toPixelX(x) + 0.5)) + p.borderWidth(),
                  int(std::floor(p.toPixelY(y) + 0.5)) + p.borderWidth());
}

TEST_F(SmokeTest, CageMovesAndShrinksTheObserverReportsAndEndCloses) {
    auto& f = forms::form<Form1>();
    ASSERT_TRUE(bringUp(f));
    QPointer<QWidget> main = f.window();  // goes with the window at the end

    // One less red: the lower arrow of the red slider.
    QWidget* red = f.VScroll1.widget();
    clickOn(red, QPoint(red->width() / 2, red->height() - 4));
    ASSERT_TRUE(waitFor([&] { return f.Text5.Text() == "179"; }));
    // A smaller cage: the left arrow of the edge slider.
    QWidget* edge = f.HScroll1.widget();
    clickOn(edge, QPoint(4, edge->height() / 2));
    ASSERT_TRUE(waitFor([&] { return f.Text1.Text() == "24"; }));
    EXPECT_EQ(f.state().edgeLength, 24);

    // The observer has run; hold it so that the screen and the state agree.
    ASSERT_TRUE(waitFor([&] { return f.Text2.Text() != "Text2"; }));
    clickOn(f.Command2.widget());
    ASSERT_TRUE(waitFor([&] { return f.Command2.Caption() == "Spion weiter"; }));

    const QImage shot = screenshot();
    forms::PictureBox& cube = f.Picture4;
    QWidget* pic = cube.widget();
    EXPECT_EQ(colourAt(shot, pic, pixelOf(cube, 60, 0)), RGB(255, 0, 0));         // red axis
    EXPECT_EQ(colourAt(shot, pic, pixelOf(cube, 0, 120)), RGB(0, 0, 255));        // blue axis
    EXPECT_EQ(colourAt(shot, pic, pixelOf(cube, 255, 128)), RGB(255, 255, 255));  // red-magenta edge
    EXPECT_EQ(colourAt(shot, pic, pixelOf(cube, 60, 300)), RGB(128, 128, 128));   // nothing drawn
    // The moved, smaller cage: front face (129, 210) to (153, 234).
    EXPECT_EQ(colourAt(shot, pic, pixelOf(cube, 141, 210)), kFrontFace);
    EXPECT_EQ(colourAt(shot, pic, pixelOf(cube, 153, 222)), kFrontFace);
    // The reference patch, the frame and the observer's colour beside them.
    const Colour reference = RGB(179, 150, 160);
    EXPECT_EQ(colourAt(shot, f.Picture1.widget(), QPoint(8, 8)), reference);
    EXPECT_EQ(colourAt(shot, f.Picture2.widget(), QPoint(8, 8)), reference);
    const auto s = f.state();
    const Colour observer = RGB(179 + s.stepRed.value(), 150 + s.stepGreen.value(), 160 + s.stepBlue.value());
    EXPECT_EQ(f.Picture3.BackColor(), observer);
    QWidget* spy = f.Picture3.widget();
    EXPECT_EQ(colourAt(shot, spy, spy->rect().center()), observer);

    clickOn(f.Command4.widget());
    EXPECT_TRUE(waitFor([&] { return programEnds == 1; }));
    EXPECT_FALSE(forms::Runtime::instance().isLoaded<Form1>());
    EXPECT_TRUE(!main || !main->isVisible());
    EXPECT_TRUE(errors.empty());
}

// The information window, opened with the real button: its texts show on
// their coloured fields.
TEST_F(SmokeTest, InfoOnShowsTheInformationTextsOnTheScreen) {
    auto& f = forms::form<Form1>();
    expectInfoWindowShows<FrmInfoSpion>(f, f.Command3,
                                        {{"Label1", RGB(255, 192, 192)},
                                         {"Label6", RGB(255, 192, 128)},
                                         {"Label2", RGB(192, 255, 192)},
                                         {"Label4", RGB(128, 255, 255)}});
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace nelbat
