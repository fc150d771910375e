// A fixture program in a real X window: a real click ends it.
#include <QTest>

#include "testing/smoke.h"

using namespace forms;
using namespace forms::smoke;

namespace {

class Fixture : public Form {
public:
    Fixture() : Form(design()) {
        cmdPaint.Click = [this] {
            Picture1.setDrawWidth(9);
            for (int i = 0; i < 200; ++i) {
                Picture1.PSet(float(i * 10), 1000, 0x0000FF);
                DoEvents();
            }
        };
        cmdEnde.Click = [this] { Unload(*this); };
        cmdInfo.Click = [this] {
            if (cmdInfo.Caption() == "Info On") {
                form<Cover>().Show();
                cmdInfo.setCaption("Info Off");
            } else {
                unload<Cover>();
                cmdInfo.setCaption("Info On");
                Picture1.setDrawWidth(9);
                Picture1.PSet(300, 300, 0x00FF00);  // where the other window was
                QTest::qSleep(400);                 // a long drawing, without yielding
            }
        };
    }
    static FormDesign design() {
        FormDesign d;
        d.name = "frmFixture";
        d.caption = "Fixture";
        d.insideWidth = 4500;
        d.insideHeight = 3600;
        d.controls = {
            pictureBox("Picture1").place(150, 150, 3000, 2000).backColor(0x000000),
            button("cmdPaint").place(150, 2400, 1200, 450).text("Malen"),
            button("cmdEnde").place(1500, 2400, 1200, 450).text("Ende"),
            button("cmdInfo").place(2850, 2400, 1200, 450).text("Info On"),
        };
        return d;
    }
    void Load() override { Move(1, 1); }
    PictureBox& Picture1 = get<PictureBox>("Picture1");
    CommandButton& cmdPaint = get<CommandButton>("cmdPaint");
    CommandButton& cmdEnde = get<CommandButton>("cmdEnde");
    CommandButton& cmdInfo = get<CommandButton>("cmdInfo");

    static constexpr Colour coverBack = 0xC0FFFF;  // RGB(255, 255, 192)

    // A second window that opens over the first, within its area.
    class Cover : public Form {
    public:
        Cover()
            : Form([] {
                  FormDesign d;
                  d.name = "frmCover";
                  d.insideWidth = 2400;
                  d.insideHeight = 1500;
                  d.back = coverBack;
                  return d;
              }()) {}
        void Load() override { Move(1, 1); }
    };
};

TEST_F(SmokeTest, RealClicksDrawAndEndTheProgram) {
    auto& f = form<Fixture>();
    ASSERT_TRUE(bringUp(f));
    clickOn(f.cmdPaint.widget());
    ASSERT_TRUE(waitFor([&] { return f.Picture1.Point(1990, 1000) == 0x0000FF; }));
    QImage shot = screenshot();
    QWidget* pic = f.Picture1.widget();
    QPoint dot(int(f.Picture1.toPixelX(1000)) + 2, int(f.Picture1.toPixelY(1000)) + 2);
    EXPECT_EQ(colourAt(shot, pic, dot), 0x0000FF);
    EXPECT_EQ(colourAt(shot, pic, QPoint(5, 5)), 0x000000);
    clickOn(f.cmdEnde.widget());
    EXPECT_TRUE(waitFor([&] { return programEnds == 1; }));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SmokeTest, DrawingRightAfterClosingAWindowOverItStays) {
    auto& f = form<Fixture>();
    ASSERT_TRUE(bringUp(f));
    clickOn(f.cmdInfo.widget());
    ASSERT_TRUE(waitFor([] { return Runtime::instance().isLoaded<Fixture::Cover>(); }));
    pump(300);
    clickOn(f.cmdInfo.widget());
    pump(400);  // the window system's expose of the uncovered area arrives
    EXPECT_EQ(f.Picture1.Point(300, 300), 0x00FF00);
    QPoint at(int(f.Picture1.toPixelX(300)) + 2, int(f.Picture1.toPixelY(300)) + 2);
    EXPECT_EQ(colourAt(screenshot(), f.Picture1.widget(), at), 0x00FF00);
}

// Screen-capture tools read a window that lies wholly within another window
// of the program as the X server gives the lower one: black where covered,
// unless both share the screen's visual and colour map.
TEST_F(SmokeTest, AWindowWithinAnotherShowsInAScreenDump) {
    auto& f = form<Fixture>();
    ASSERT_TRUE(bringUp(f));
    clickOn(f.cmdInfo.widget());
    ASSERT_TRUE(waitFor([] { return Runtime::instance().isLoaded<Fixture::Cover>(); }));
    QWidget* cover = form<Fixture::Cover>().window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cover, 5000));
    ASSERT_TRUE(f.window()->geometry().contains(cover->geometry()));
    EXPECT_TRUE(waitFor([&] { return shareOf(screenshot(), cover, Fixture::coverBack) > 0.9; }));
    EXPECT_GT(shareOf(screenDump(), cover, Fixture::coverBack), 0.9);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
