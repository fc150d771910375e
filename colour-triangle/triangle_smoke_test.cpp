// The triangle program in a real X window: real clicks and pointer moves
// through the X server, colours from a screenshot of the screen.
#include <QPointer>

#include "testing/smoke.h"
#include "triangle_window.h"

namespace kelmora {
namespace {

using namespace forms::smoke;
using common::RGB;

// A place of Picture1's scale as a point of its widget.
QPoint pixelOf(forms::PictureBox& p, float x, float y) {
    return QPoint(int(std::lround(p.toPixelX(x))) + p.borderWidth(),
                  int(std::lround(p.toPixelY(y))) + p.borderWidth());
}

// A point of a widget within two pixels of `near` where the screenshot
// shows exactly `colour`: the corner dots' centres are overlapped by their
// neighbours, their outer rims are not.
std::optional<QPoint> pureNear(const QImage& shot, QWidget* w, QPoint near, common::Colour colour) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (colourAt(shot, w, near + QPoint(dx, dy)) == colour) return near + QPoint(dx, dy);
    return std::nullopt;
}

TEST_F(SmokeTest, StartDrawsTheTriangleTheProbeReadsItAndEndCloses) {
    auto& f = forms::form<FrmKelmora>();
    ASSERT_TRUE(bringUp(f));
    QPointer<QWidget> main = f.window();  // the window goes once the program has ended
    QWidget* pic = f.Picture1.widget();

    clickOn(f.cmdStartG.widget());
    ASSERT_TRUE(waitFor([&] { return f.Picture1.Point(275, 30) == RGB(255, 0, 0); }));
    const QImage shot = screenshot();
    EXPECT_EQ(colourAt(shot, pic, pixelOf(f.Picture1, 275, 30)), RGB(255, 0, 0));
    const auto green = pureNear(shot, pic, pixelOf(f.Picture1, 148, 260), RGB(0, 255, 0));
    EXPECT_TRUE(green);
    EXPECT_TRUE(pureNear(shot, pic, pixelOf(f.Picture1, 20, 30), RGB(0, 0, 255)));
    EXPECT_EQ(colourAt(shot, pic, pixelOf(f.Picture1, 60, 200)), RGB(64, 64, 64));

    // The real pointer over the green corner.
    ASSERT_TRUE(green);
    moveTo(pic, *green);
    ASSERT_TRUE(waitFor([&] { return f.txtGruen.Text() == "100%"; }));
    EXPECT_EQ(f.txtRot.Text(), "0%");
    EXPECT_EQ(f.txtBlau.Text(), "0%");
    EXPECT_EQ(f.Label3.Caption(), "g = 255");
    const QImage bands = screenshot();
    EXPECT_EQ(colourAt(bands, f.Picture2.widget(), pixelOf(f.Picture2, 50, 5.5f)), RGB(0, 255, 0));
    EXPECT_EQ(colourAt(bands, f.Picture2.widget(), pixelOf(f.Picture2, 50, 195.5f)), RGB(0, 64, 0));

    clickOn(f.cmdEnde.widget());
    EXPECT_TRUE(waitFor([&] { return programEnds == 1; }));
    EXPECT_FALSE(forms::Runtime::instance().isLoaded<FrmKelmora>());
    EXPECT_TRUE(main.isNull() || !main->isVisible());
    EXPECT_TRUE(errors.empty());
}

// The information window, opened with the real button, lies within the
// main window's area: its texts show on their coloured fields.
TEST_F(SmokeTest, InfoOnShowsTheInformationTextsOnTheScreen) {
    auto& f = forms::form<FrmKelmora>();
    expectInfoWindowShows<FrmFdreiInf>(f, f.cmdInfo,
                                       {{"Label1", RGB(255, 192, 192)},
                                        {"Label3", RGB(192, 255, 192)},
                                        {"Label2", RGB(255, 224, 192)},
                                        {"Label4", RGB(192, 255, 192)}});
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace kelmora
