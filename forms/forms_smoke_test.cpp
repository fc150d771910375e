// A fixture program in a real X window: a real click ends it.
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
        };
        return d;
    }
    void Load() override { Move(1, 1); }
    PictureBox& Picture1 = get<PictureBox>("Picture1");
    CommandButton& cmdPaint = get<CommandButton>("cmdPaint");
    CommandButton& cmdEnde = get<CommandButton>("cmdEnde");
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

}  // namespace
