// Layout checks of the perception window shared by the tests on the
// 1024 x 768 screen and on a screen of twice the height.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

#include "durve_window.h"

namespace durve_test {

// A control's place and size in twips as read back from the window.
struct Box {
    // Each entry is looked up by name through controlNamed, so the name must match a control of
    // Form1; the four numbers are twips and are compared within 0.01.
    std::string name;
    float left, top, width, height;
};

// The figures on a screen 768 pixels high (window 13695 x 10950 twips),
// worked out from the layout rules with every value rounded to whole pixels
// when it is set.
inline const std::vector<Box> kLayout768 = {
    {"Picture1", 75, 105, 13425, 4380},  {"Label10", 3705, 4650, 4110, 435},
    {"Label2", 10275, 4650, 2745, 435},  {"HScroll1", 1365, 5040, 6855, 555},
    {"Text1", 8220, 5040, 555, 555},     {"Label8", 8775, 5040, 405, 555},
    {"HScroll2", 9585, 5040, 2745, 555}, {"Picture2", 1365, 5820, 2745, 3285},
    {"Label1", 4380, 5820, 915, 3285},   {"Label20", 5280, 5820, 465, 3285},
    {"Label21", 5730, 5820, 465, 3285},  {"Label22", 6180, 5820, 465, 3285},
    {"Label23", 6630, 5820, 465, 3285},  {"Label24", 7080, 5820, 480, 3285},
    {"Label25", 7545, 5820, 465, 3285},  {"Label26", 7995, 5820, 465, 3285},
    {"Label27", 8445, 5820, 465, 3285},  {"Label28", 8895, 5820, 465, 3285},
    {"Label4", 1365, 9210, 2745, 660},   {"Label3", 9630, 6375, 1695, 435},
    {"Command3", 9630, 6915, 480, 435},  {"Command2", 10185, 6915, 480, 435},
    {"Command1", 10740, 6915, 480, 435}, {"Command4", 9630, 8700, 825, 435},
    {"Command5", 10590, 8700, 825, 435}, {"Label9", 4380, 9210, 5745, 660},
};

// The same on a screen 1536 pixels high (window 27360 x 21885 twips).
inline const std::vector<Box> kLayout1536 = {
    {"Picture1", 135, 225, 26820, 8760},    {"Label10", 7380, 9300, 8205, 870},
    {"Label2", 20520, 9300, 5475, 870},     {"HScroll1", 2730, 10065, 13680, 1095},
    {"Text1", 16410, 10065, 1095, 1095},    {"Label8", 17505, 10065, 825, 1095},
    {"HScroll2", 19155, 10065, 5475, 1095}, {"Picture2", 2730, 11595, 5475, 6570},
    {"Label1", 8745, 11595, 1830, 6570},    {"Label20", 10560, 11595, 915, 6570},
    {"Label21", 11460, 11595, 915, 6570},   {"Label22", 12360, 11595, 915, 6570},
    {"Label23", 13260, 11595, 915, 6570},   {"Label24", 14160, 11595, 960, 6570},
    {"Label25", 15105, 11595, 915, 6570},   {"Label26", 16005, 11595, 915, 6570},
    {"Label27", 16905, 11595, 915, 6570},   {"Label28", 17805, 11595, 915, 6570},
    {"Label4", 2730, 18390, 5475, 1320},    {"Label3", 19260, 12690, 1695, 870},
    {"Command3", 19260, 13785, 960, 870},   {"Command2", 20355, 13785, 960, 870},
    {"Command1", 21450, 13785, 960, 870},   {"Command4", 19260, 17340, 1635, 870},
    {"Command5", 21165, 17340, 1635, 870},  {"Label9", 8745, 18390, 11490, 1320},
};

// Compares each listed control's read-back place and size with its figures within 0.01 twips, so
// the tables pass only when every value lands exactly on its rounded pixel. The control's name is
// streamed into each failure, so a mismatch can be traced to its entry.
inline void expectFigures(const Form1& f, const std::vector<Box>& figures) {
    for (const Box& b : figures) {
        const forms::Control& c = f.controlNamed(b.name);
        EXPECT_NEAR(c.Left(), b.left, 0.01) << b.name;
        EXPECT_NEAR(c.Top(), b.top, 0.01) << b.name;
        EXPECT_NEAR(c.Width(), b.width, 0.01) << b.name;
        EXPECT_NEAR(c.Height(), b.height, 0.01) << b.name;
    }
}

// Every place and size follows its rule from the values read back from the
// window and the controls, within the rounding to whole pixels; constants
// (the tiles' 10-twip overlap, Label3's width, the sizes of the labels inside
// the pictures) stay what they are on every screen.
inline void expectLayoutFollowsRules(const Form1& f) {
    // W and H are read back from the window, so every rule below is checked against the rounded
    // outer size, the same size Load computes from.
    const double W = f.Width(), H = f.Height();
    const double sh = forms::Screen.Height();
    // The extra 1e-3 lets a value that rounding moved exactly half a pixel still pass. With 15
    // twips per pixel, as the 768-pixel figures imply, px is 7.501, and a screen height of 11520
    // gives 0.95 × 11520 = 10944 against the read-back 10950.
    const double px = forms::twipsPerPixel / 2.0 + 1e-3;  // half a pixel in twips
    EXPECT_NEAR(H, sh * 0.95, px);
    // On the 768-pixel screen, 1.25 × 10950 = 13687.5, read back as 13695, is 7.5 twips away.
    EXPECT_NEAR(W, H * 1.25, px);

    // The tolerance is half a pixel converted into the container's own units, because children of
    // Picture1 and Picture2 are measured in their user scale, not twips. fabs keeps the tolerance
    // positive when a negative ScaleHeight, as in Picture2, gives a negative count of pixels per
    // unit.
    auto expectBox = [&](const forms::Control& c, double l, double t, double w, double h) {
        // Half a pixel in the container's units.
        const double ux = px / forms::twipsPerPixel / std::fabs(c.container()->pixelsPerUnitX());
        const double uy = px / forms::twipsPerPixel / std::fabs(c.container()->pixelsPerUnitY());
        EXPECT_NEAR(c.Left(), l, ux) << c.name() << " Left";
        EXPECT_NEAR(c.Top(), t, uy) << c.name() << " Top";
        EXPECT_NEAR(c.Width(), w, ux) << c.name() << " Width";
        EXPECT_NEAR(c.Height(), h, uy) << c.name() << " Height";
    };
    // Edges are summed in double so the float fields are not rounded again before comparison,
    // matching the double sums in Load.
    auto right = [](const forms::Control& c) { return double(c.Left()) + c.Width(); };
    auto bottom = [](const forms::Control& c) { return double(c.Top()) + c.Height(); };
    // Design sizes in twips stay, whatever the container's scale.
    auto expectDesignSize = [](const forms::Control& c, int w, int h) {
        EXPECT_EQ(c.widget()->width() * forms::twipsPerPixel, w) << c.name();
        EXPECT_EQ(c.widget()->height() * forms::twipsPerPixel, h) << c.name();
    };

    expectBox(f.Picture1, 0.005 * W, 0.01 * H, 0.98 * W, 0.4 * H);
    // Picture1 spans 280 to 980 nm across and chart units -110 to 30 downwards.
    EXPECT_EQ(f.Picture1.ScaleLeft(), 280);
    EXPECT_EQ(f.Picture1.ScaleWidth(), 700);
    EXPECT_EQ(f.Picture1.ScaleTop(), -110);
    EXPECT_EQ(f.Picture1.ScaleHeight(), 140);
    // Passing a label's own Width and Height makes only its position a real check; its size is
    // covered by expectDesignSize below.
    expectBox(f.Label5, 380, 5, f.Label5.Width(), f.Label5.Height());
    expectBox(f.Label6, 680, 5, f.Label6.Width(), f.Label6.Height());
    expectBox(f.Label11, 550, 5, f.Label11.Width(), f.Label11.Height());
    // These are the two grey fields, 700 to 900 nm and 300 to 400 nm, each running from -100 over
    // 99 units.
    expectBox(f.Label12, 700, -100, 200, 99);
    expectBox(f.Label13, 300, -100, 100, 99);
    expectBox(f.Label14, 910, -100, f.Label14.Width(), f.Label14.Height());
    expectBox(f.Label15, 910, -50, f.Label15.Width(), f.Label15.Height());
    expectBox(f.Label16, 910, -5, f.Label16.Width(), f.Label16.Height());
    expectDesignSize(f.Label5, 735, 375);
    expectDesignSize(f.Label6, 735, 375);
    expectDesignSize(f.Label11, 975, 255);
    expectDesignSize(f.Label14, 855, 495);
    expectDesignSize(f.Label15, 975, 495);
    expectDesignSize(f.Label16, 855, 495);
    expectDesignSize(f.Label7, 2535, 495);
    // Label7's top is checked on its own because Load never sets it and Paint only moves its Left;
    // its design top is read back as -110 under the user scale.
    EXPECT_NEAR(f.Label7.Top(), -110, 1e-3);  // on the chart's top edge

    expectBox(f.Label10, 0.27 * W, 0.425 * H, 0.3 * W, 0.04 * H);
    expectBox(f.Label2, 0.75 * W, f.Label10.Top(), 0.2 * W, f.Label10.Height());
    expectBox(f.HScroll1, 0.1 * W, 0.46 * H, 0.5 * W, 0.05 * H);
    expectBox(f.Text1, right(f.HScroll1), f.HScroll1.Top(), 0.04 * W, f.HScroll1.Height());
    expectBox(f.Label8, right(f.Text1), f.Text1.Top(), 0.03 * W, f.Text1.Height());
    expectBox(f.HScroll2, 0.7 * W, f.HScroll1.Top(), 0.2 * W, f.HScroll1.Height());
    expectBox(f.Picture2, f.HScroll1.Left(), bottom(f.HScroll2) + 0.02 * H, 0.2 * W, 0.3 * H);

    // A negative ScaleHeight with ScaleTop 300 puts y = 300 at the top edge and 0 at the bottom.
    EXPECT_EQ(f.Picture2.ScaleLeft(), 0);
    EXPECT_EQ(f.Picture2.ScaleWidth(), 300);
    EXPECT_EQ(f.Picture2.ScaleTop(), 300);
    EXPECT_EQ(f.Picture2.ScaleHeight(), -300);
    expectBox(f.Text2, 40, 20, f.Text2.Width(), f.Text2.Height());
    expectBox(f.Text3, 140, 20, f.Text3.Width(), f.Text3.Height());
    expectBox(f.Text4, 240, 20, f.Text4.Width(), f.Text4.Height());
    expectDesignSize(f.Text2, 615, 375);
    expectDesignSize(f.Text3, 495, 375);
    expectDesignSize(f.Text4, 615, 375);

    expectBox(f.Label1, right(f.Picture2) + 0.02 * W, f.Picture2.Top(), f.Picture2.Width() / 3.0,
              f.Picture2.Height());
    // Each tile after the first starts 10 twips left of its predecessor's right edge. On the
    // 768-pixel screen Label20's rule gives 4380 + 915 - 10 = 5285 and a width of 915 / 2 = 457.5,
    // read back as 5280 and 465, both within 7.501.
    for (size_t k = 1; k < f.tiles.size(); ++k) {
        const forms::Label& tile = *f.tiles[k];
        // Only Label24 divides by 1.9, giving 915 / 1.9 ≈ 481.6, read back as 480.
        const double divisor = &tile == &f.Label24 ? 1.9 : 2.0;
        expectBox(tile, right(*f.tiles[k - 1]) - 10, f.Label1.Top(), f.Label1.Width() / divisor,
                  f.Label1.Height());
    }
    expectBox(f.Label4, f.Picture2.Left(), bottom(f.Picture2) + 0.01 * H, f.Picture2.Width(), 0.06 * H);
    // Load never sets Label3's width, so it keeps 1695 twips on every screen, as both figure
    // tables show.
    expectBox(f.Label3, right(f.Label28) + 0.02 * W, f.Picture2.Top() + 0.05 * H, 1695, 0.04 * H);
    expectBox(f.Command3, f.Label3.Left(), bottom(f.Label3) + 0.01 * H, 0.035 * W, 0.04 * H);
    expectBox(f.Command2, right(f.Command3) + 0.005 * W, f.Command3.Top(), f.Command3.Width(), 0.04 * H);
    expectBox(f.Command1, right(f.Command2) + 0.005 * W, f.Command2.Top(), f.Command3.Width(), 0.04 * H);
    // The second button row is measured from Command3's top plus Command2's height, mirroring
    // Load: 6915 + 435 + 0.123 × 10950 ≈ 8696.9, read back as 8700.
    const double secondRow = double(f.Command3.Top()) + f.Command2.Height() + 0.123 * H;
    expectBox(f.Command4, f.Command3.Left(), secondRow, 0.06 * W, f.Command3.Height());
    expectBox(f.Command5, double(f.Command3.Left()) + f.Command4.Width() + 0.01 * W, secondRow,
              f.Command4.Width(), f.Command3.Height());
    // Label9 borrows Label4's height, so the two bottom captions share one row height.
    expectBox(f.Label9, f.Label1.Left(), bottom(f.Label1) + 0.01 * H, 0.42 * W, f.Label4.Height());
}

}  // namespace durve_test
