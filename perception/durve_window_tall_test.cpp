// The perception window's layout on a screen of twice the height (2048 x 1536
// pixels): everything set from the window's size doubles, the constants stay.
#include "durve_layout_check.h"
#include "durve_window.h"
#include "testing/fixture.h"

namespace {

using forms::testing::RuntimeFixture;

class TallScreen : public RuntimeFixture {};

TEST_F(TallScreen, LayoutDoublesWithTheScreen) {
    ASSERT_EQ(forms::Screen.Height(), 2 * 768 * 15) << "run with the tall offscreen screen";
    Form1& f = forms::form<Form1>();
    EXPECT_EQ(f.Height(), 21885);  // 23040 * 0.95 = 21888 twips, 1459 pixels
    EXPECT_EQ(f.Width(), 27360);   // 21885 * 1.25 = 27356.25 twips, 1824 pixels
    durve_test::expectFigures(f, durve_test::kLayout1536);
    durve_test::expectLayoutFollowsRules(f);

    // Against the test screen: twice every figure, up to the pixel rounding
    // of the window's size and of each value; Label3's design width stays.
    const float slack = 4 * forms::twipsPerPixel;
    for (const auto& small : durve_test::kLayout768) {
        const forms::Control& c = f.controlNamed(small.name);
        EXPECT_NEAR(c.Left(), 2 * small.left, slack) << small.name;
        EXPECT_NEAR(c.Top(), 2 * small.top, slack) << small.name;
        if (small.name == "Label3")
            EXPECT_EQ(c.Width(), small.width);
        else
            EXPECT_NEAR(c.Width(), 2 * small.width, slack) << small.name;
        EXPECT_NEAR(c.Height(), 2 * small.height, slack) << small.name;
    }
    // The tiles still overlap by a single pixel.
    EXPECT_EQ(f.Label20.widget()->x(), f.Label1.widget()->geometry().right());
}

}  // namespace
