// The filter program in a real X window: a real click on a preset colours the
// emerging light, a real click on ENDE ends the program.
#include "testing/smoke.h"
#include "trova_window.h"

using namespace forms;
using namespace forms::smoke;
using trova::Form1;

namespace {

TEST_F(SmokeTest, PresetTwoColoursTheEmergingLightAndEndeEnds) {
    auto& f = form<Form1>();
    ASSERT_TRUE(bringUp(f));
    clickOn(f.WAhl2Button.widget());
    ASSERT_TRUE(waitFor([&] { return f.Text13.Text() == "81"; }));
    // The segment runs past the window's right edge on a 1024-wide screen:
    // sample inside its visible part.
    QWidget* segment = f.Label23.widget();
    const int visible = f.insideWidth() - segment->x();
    ASSERT_GT(visible, 20);
    QImage shot = screenshot();
    EXPECT_EQ(colourAt(shot, segment, QPoint(visible / 2, segment->height() / 2)), common::RGB(208, 167, 2));
    clickOn(f.EndeButton.widget());
    EXPECT_TRUE(waitFor([&] { return programEnds == 1; }));
    EXPECT_TRUE(Runtime::instance().loadedForms().empty());
    EXPECT_TRUE(errors.empty());
}

// The information window, opened with the real button, lies within the
// main window's area: its texts show on their coloured fields.
TEST_F(SmokeTest, InfoOnShowsTheInformationTextsOnTheScreen) {
    auto& f = form<Form1>();
    expectInfoWindowShows<trova::Form2>(f, f.InfoButton,
                                        {{"Label1", common::RGB(255, 255, 224)},
                                         {"Label2", common::RGB(255, 224, 192)},
                                         {"Label5", common::RGB(255, 224, 192)},
                                         {"Label6", common::RGB(255, 255, 224)}});
    EXPECT_TRUE(errors.empty());
}

}  // namespace
