// The perception program in a real X window with real input.
#include <cmath>

#include "durve_window.h"
#include "scroll_parts.h"
#include "testing/smoke.h"

using namespace forms;
using namespace forms::smoke;

namespace {

// The first tile's colour for a light, from the model alone.
Colour modelColour(std::int16_t peak, std::int16_t width) {
    durve::ReceptorVars v;
    durve::SetStartAmplitudes(v);
    durve::DrawStartChart(v);  // sums the norms
    durve::SetLightPeak(v, peak);
    durve::SetLightWidth(v, width);
    return durve::UpdateExcitation(v).tiles[0];
}

TEST_F(SmokeTest, PeakByRealInputInfoWindowAndEnd) {
    auto& f = form<Form1>();
    ASSERT_TRUE(bringUp(f));
    ASSERT_TRUE(waitFor([&] { return f.Text1.Text() == "850"; }));
    QWidget* tile = f.Label1.widget();
    const QPoint inTile = tile->rect().center();
    EXPECT_EQ(colourAt(screenshot(), tile, inTile), 0x000000);
    // The start light's bell runs over the grey field of 700 to 900 nm.
    const int border = f.Picture1.borderWidth();
    const QPoint bellTop(int(std::floor(f.Picture1.toPixelX(850) + 0.5)) + border,
                         int(std::floor(f.Picture1.toPixelY(-100) + 0.5)) + border);
    EXPECT_TRUE(waitFor([&] { return colourAt(screenshot(), f.Picture1.widget(), bellTop) == 0x000000; }));

    // A click on the track left of the thumb focuses the bar and pages down.
    auto* bar = static_cast<QScrollBar*>(f.HScroll1.widget());
    clickOn(bar, durve_test::partOf(bar, QStyle::SC_ScrollBarSubPage).center());
    ASSERT_TRUE(waitFor([&] { return f.HScroll1.Value() == 830; }));
    ASSERT_TRUE(bar->hasFocus());
    pressKey("Page_Up", 11);
    pressKey("Left", 5);
    ASSERT_TRUE(waitFor([&] { return f.HScroll1.Value() == 600; }));
    EXPECT_EQ(f.Text1.Text(), "600");

    const Colour expected = modelColour(600, 60);
    EXPECT_EQ(expected, common::RGB(254, 226, 0));
    EXPECT_TRUE(waitFor([&] { return colourAt(screenshot(), tile, inTile) == expected; }));

    // The information window opens at the screen's corner and closes again.
    clickOn(f.Command4.widget());
    ASSERT_TRUE(waitFor([] { return Runtime::instance().isLoaded<frmmurtinf>(); }));
    auto& info = form<frmmurtinf>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(info.window(), 5000));
    EXPECT_EQ(f.Command4.Caption(), "Info Off");
    QWidget* text = info.controlNamed("Label1").widget();
    EXPECT_TRUE(waitFor([&] {
        return colourAt(screenshot(), text, QPoint(text->width() - 1, 0)) == common::RGB(255, 192, 192);
    }));
    clickOn(f.Command4.widget());
    ASSERT_TRUE(waitFor([] { return !Runtime::instance().isLoaded<frmmurtinf>(); }));
    EXPECT_EQ(f.Command4.Caption(), "Info On");
    // Uncovering the main window repaints it with the start light.
    EXPECT_TRUE(waitFor([&] { return f.Text1.Text() == "850"; }));
    EXPECT_TRUE(waitFor([&] { return colourAt(screenshot(), tile, inTile) == 0x000000; }));
    EXPECT_EQ(f.HScroll1.Value(), 600);

    clickOn(f.Command5.widget());
    EXPECT_TRUE(waitFor([&] { return programEnds == 1; }));
    EXPECT_TRUE(Runtime::instance().loadedForms().empty());
    EXPECT_TRUE(errors.empty());
}

// The information window, opened with the real button, lies within the
// main window's area: its texts show on their coloured fields.
TEST_F(SmokeTest, InfoOnShowsTheInformationTextsOnTheScreen) {
    auto& f = form<Form1>();
    expectInfoWindowShows<frmmurtinf>(f, f.Command4,
                                      {{"Label1", common::RGB(255, 192, 192)},
                                       {"Label2", common::RGB(255, 255, 224)},
                                       {"Label3", common::RGB(255, 192, 192)},
                                       {"Label4", common::RGB(255, 255, 224)}});
    EXPECT_TRUE(errors.empty());
}

TEST_F(SmokeTest, InfoWindowStaysInFrontWhenTheMainWindowRepaints) {
    auto& f = form<Form1>();
    ASSERT_TRUE(bringUp(f));
    f.HScroll1.setValue(600);
    ASSERT_EQ(f.Text1.Text(), "600");
    clickOn(f.Command4.widget());
    ASSERT_TRUE(waitFor([] { return Runtime::instance().isLoaded<frmmurtinf>(); }));
    auto& info = form<frmmurtinf>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(info.window(), 5000));
    QWidget* text = info.controlNamed("Label1").widget();
    const QPoint corner(text->width() - 1, 0);  // over the main window's chart
    ASSERT_TRUE(waitFor([&] { return colourAt(screenshot(), text, corner) == common::RGB(255, 192, 192); }));

    // Another program's window goes away from a part of the main window
    // that the information window leaves free: the main window repaints.
    const QRect inside(f.window()->mapToGlobal(QPoint(0, 0)), f.window()->size());
    const QRect free = QRect(info.window()->frameGeometry().bottomRight() + QPoint(20, 20), QSize(80, 80));
    ASSERT_TRUE(inside.contains(free));
    {
        QWidget other;
        other.setGeometry(free);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, 5000));
        pump(300);
    }
    EXPECT_TRUE(waitFor([&] { return f.Text1.Text() == "850"; }));
    EXPECT_EQ(colourAt(screenshot(), text, corner), common::RGB(255, 192, 192));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
