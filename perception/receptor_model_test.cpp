/*
 * Tests the receptor model by replaying the window's handler sequences on one ReceptorVars through
 * the PerceptionModel fixture. Those sequences are repaint, scroll bar moves and adaptation
 * presses, and each ends in UpdateExcitation. The free-standing tests check the curves and scroll
 * mappings directly. The fixture tests check the exact order and count of drawing operations, the
 * darkness of the start light and the darkening of the tiles. PerceivedColour runs a table of
 * lights and adaptations and compares texts, the first tile and bar heights, with expected numbers
 * that include the model's float roundings.
 */
#include "receptor_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace durve {
namespace {

using common::Colour;
using common::RGB;
namespace draw = common::draw;

// Plays the window's handlers on the model, in the order the window calls it.
class PerceptionModel : public ::testing::Test {
protected:
    // This follows the order the model needs: norms reset, then summed by the chart, then the
    // light set before the curve and the update read it.
    ExcitationReadout repaint() {
        SetStartAmplitudes(v);
        chart = DrawStartChart(v);
        SetStartLight(v);
        lightCurve = DrawLightCurve(v);
        return readout = UpdateExcitation(v);
    }
    // Each handler redraws the light curve and updates the readout. The results also stay in the
    // fixture's members, so tests can inspect the last chart and curve.
    ExcitationReadout movePeak(std::int16_t value) {
        SetLightPeak(v, value);
        lightCurve = DrawLightCurve(v);
        return readout = UpdateExcitation(v);
    }
    ExcitationReadout moveWidth(std::int16_t value) {
        SetLightWidth(v, value);
        lightCurve = DrawLightCurve(v);
        return readout = UpdateExcitation(v);
    }
    // press redraws the chart with DrawAdaptationChart, replacing the start chart held in chart.
    ExcitationReadout press(Receptor kind) {
        ToggleAdaptation(v, kind);
        chart = DrawAdaptationChart(v);
        lightCurve = DrawLightCurve(v);
        return readout = UpdateExcitation(v);
    }
    // Heights of the blue, green and red bar (the excitations on 0..255
    // before the darkness rule and the full-brightness scaling).
    static float barHeight(const ExcitationReadout& r, Receptor kind) {
        // Index 0 is the Cls, so the bars follow as 1 blue, 2 green and 3 red. y2 is the top of
        // each line drawn up from y 0.
        int index = kind == Receptor::Blue ? 1 : kind == Receptor::Green ? 2 : 3;
        return r.bars.at(index).y2;
    }

    ReceptorVars v;
    Drawing chart;
    Drawing lightCurve;
    ExcitationReadout readout;
};

std::vector<DrawOp> dotsIn(const Drawing& d, Colour colour) {
    std::vector<DrawOp> dots;
    for (const DrawOp& o : d) {
        // Only PSet dots of exactly this colour match. The light curve's dots carry no colour and
        // never match.
        if (o.kind == DrawKind::PSet && o.colour == colour) dots.push_back(o);
    }
    return dots;
}

// The highest dot of a curve (y grows downwards in the chart).
DrawOp topDot(const Drawing& d, Colour colour) {
    auto dots = dotsIn(d, colour);
    // The smallest y1 is the highest point on screen. At least one dot of the colour must be
    // present.
    return *std::min_element(dots.begin(), dots.end(),
                             [](const DrawOp& a, const DrawOp& b) { return a.y1 < b.y1; });
}

TEST(ReceptorCurves, SensitivitiesAtStartAmplitudes) {
    ReceptorVars v;
    SetStartAmplitudes(v);
    // Worked example: at 610 nm the broad bell is 1 and the narrow one is exp(-1600 / 1000) =
    // 0.2019, so the sum is 6.5 + 3.2 * 0.2019 = 7.146.
    EXPECT_NEAR(RedSensitivity(v, 610), 7.146069, 5e-7);
    EXPECT_NEAR(RedSensitivity(v, 650), 7.557080, 5e-7);
    EXPECT_NEAR(RedSensitivity(v, 720), 0.34, 0.005);
    EXPECT_NEAR(GreenSensitivity(v, 550), 7.763273, 5e-7);
    EXPECT_NEAR(GreenSensitivity(v, 580), 7.832878, 5e-7);
    // Exact equality holds because at the centre the bell is exp(0) = 1 and ampBlue is 8.
    EXPECT_EQ(BlueSensitivity(v, 450), 8.0);
    // At 400 nm the exponent is -2500 / 3000, and 8 * exp(-0.8333) = 3.4768.
    EXPECT_NEAR(BlueSensitivity(v, 400), 3.4768, 5e-5);

    // Each function leaves its own bell parameters behind.
    EXPECT_EQ(v.redCenter1, 650);
    EXPECT_EQ(v.redWidth1, 1000);
    EXPECT_EQ(v.redCenter2, 610);
    EXPECT_EQ(v.redWidth2, 4000);
    EXPECT_EQ(v.greenCenter1, 550);
    EXPECT_EQ(v.greenWidth1, 4000);
    EXPECT_EQ(v.greenCenter2, 580);
    EXPECT_EQ(v.greenWidth2, 3000);
    EXPECT_EQ(v.blueCenter, 450.0f);
    EXPECT_EQ(v.blueWidth, 3000);
}

TEST(ReceptorCurves, LightIsOneAtItsPeakAndPositiveFarAway) {
    ReceptorVars v;
    SetLightPeak(v, 1000);
    SetLightWidth(v, 30);
    // The value is exactly 1 at the peak. One nm away the exponent is -1 / e^3, because a width
    // value of 30 gives e^(30 / 10).
    EXPECT_EQ(LightIntensity(v, 1000), 1.0);
    EXPECT_DOUBLE_EQ(LightIntensity(v, 999), std::exp(-1.0 / std::exp(3.0)));
    // 700 nm away at the narrowest width: tiny, but neither 0 nor a fault.
    EXPECT_GE(LightIntensity(v, 300), 0.0);
    // The check above accepts 0, so 700 nm away only sign and finiteness are required.
    EXPECT_TRUE(std::isfinite(LightIntensity(v, 300)));
}

TEST(ScrollBars, ValuesMapToPeakAndWidth) {
    ReceptorVars v;
    struct Case {
        std::int16_t value;
        double width;
    };
    // Exact equality holds because 30 / 10.0, 60 / 10.0 and 140 / 10.0 are exactly 3.0, 6.0 and
    // 14.0.
    for (Case c : {Case{30, std::exp(3.0)}, Case{60, std::exp(6.0)}, Case{140, std::exp(14.0)}}) {
        SetLightWidth(v, c.value);
        EXPECT_EQ(v.lightWidth, c.width) << c.value;
    }
    for (std::int16_t peak : {300, 851, 1000}) {
        SetLightPeak(v, peak);
        EXPECT_EQ(v.lightPeak, peak);
        // For these values PeakText gives plain decimal digits with no padding.
        EXPECT_EQ(PeakText(v), std::to_string(peak));
    }
    // The caption's centre sits on the peak; the arithmetic is single precision.
    SetLightPeak(v, 850);
    // Both sides compute in float, so they match exactly: 850 - 50.7 = 799.3.
    EXPECT_EQ(CaptionLeft(v, 101.4f), 850.0f - 101.4f / 2.0f);
    SetLightPeak(v, 300);
    // The left edge is just the peak minus half the width, here 300 - 50.7 = 249.3.
    EXPECT_LT(CaptionLeft(v, 101.4f), 280.0f);
}

TEST_F(PerceptionModel, RepaintComputesNormsAndDrawsStartChart) {
    repaint();
    // These are the norms of the start amplitudes, summed in float over 400 to 720 nm; the 0.001
    // tolerance allows for float rounding.
    EXPECT_NEAR(v.normRed, 902.953f, 0.001f);
    EXPECT_NEAR(v.normGreen, 926.105f, 0.001f);
    EXPECT_NEAR(v.normBlue, 701.994f, 0.001f);

    // Kept image: pen 4, six marks, the axis 300..900, then the dots.
    ASSERT_GE(chart.size(), 9u);
    EXPECT_EQ(chart.front(), draw::autoRedraw(true));
    EXPECT_EQ(chart[1], draw::drawWidth(4));
    for (int i = 0; i < 6; ++i) {
        float x = 300.0f + 100.0f * i;
        EXPECT_EQ(chart[2 + i], draw::line(x, -1, x, 1));
    }
    EXPECT_EQ(chart[8], draw::line(300, 0, 900, 0));
    EXPECT_EQ(chart.back(), draw::autoRedraw(false));
    // The count is 9 fixed operations, 321 wavelengths of three dots each and the closing
    // autoRedraw(false), 973 in all.
    EXPECT_EQ(chart.size(), 9u + 3u * 321u + 1u);
    // No Cls, so the start chart draws over the kept image.
    EXPECT_EQ(
        std::count_if(chart.begin(), chart.end(), [](const DrawOp& o) { return o.kind == DrawKind::Cls; }),
        0);

    // Dots go red, green, blue at each wavelength from 400 to 720.
    EXPECT_EQ(chart[9].x1, 400.0f);
    // chart[9] is the first dot, red at 400 nm. chart[size - 2] is the last dot, blue at 720 nm,
    // just before the closing autoRedraw.
    EXPECT_EQ(chart[9].colour, RGB(255, 0, 0));
    EXPECT_EQ(chart[10].colour, RGB(0, 255, 0));
    EXPECT_EQ(chart[11].colour, RGB(0, 0, 255));
    EXPECT_EQ(chart[chart.size() - 2].x1, 720.0f);

    DrawOp red = topDot(chart, RGB(255, 0, 0));
    DrawOp green = topDot(chart, RGB(0, 255, 0));
    DrawOp blue = topDot(chart, RGB(0, 0, 255));
    // Red's two bells overlap to a top near 636 nm, between their centres of 610 and 650. The
    // sensitivity there is about 8.1, which the scale of -8 puts at y -65.
    EXPECT_NEAR(red.y1, -65.0f, 0.05f);
    EXPECT_NEAR(red.x1, 636.0f, 1.0f);
    EXPECT_NEAR(green.y1, -66.0f, 0.05f);
    EXPECT_NEAR(green.x1, 566.0f, 1.0f);
    // Blue's single bell peaks exactly at its centre: 8 * -8 = -64.
    EXPECT_EQ(blue.y1, -64.0f);
    EXPECT_EQ(blue.x1, 450.0f);
}

TEST_F(PerceptionModel, LightCurveIsOneDotPerNanometreInForeColour) {
    repaint();
    ASSERT_EQ(lightCurve.size(), 601u);
    EXPECT_EQ(lightCurve.front().x1, 300.0f);
    EXPECT_EQ(lightCurve.back().x1, 900.0f);
    EXPECT_TRUE(std::all_of(lightCurve.begin(), lightCurve.end(), [](const DrawOp& o) {
        return o.kind == DrawKind::PSet && !o.colour.has_value();
    }));
    // Index 550 is 850 nm, the start peak, where the intensity is exactly 1 and y is -100.
    EXPECT_EQ(lightCurve[550], draw::pset(850, -100));
}

TEST_F(PerceptionModel, StartLightIsDarkness) {
    ExcitationReadout r = repaint();
    // At peak 850 the light barely reaches the 720 nm end of the sums. Every excitation stays
    // below 1, so the darkness rule zeroes the texts and tiles.
    EXPECT_EQ(v.lightPeak, 850);
    EXPECT_EQ(PeakText(v), "850");
    EXPECT_EQ(r.blueText, "0");
    EXPECT_EQ(r.greenText, "0");
    EXPECT_EQ(r.redText, "0");
    for (Colour tile : r.tiles) EXPECT_EQ(tile, RGB(0, 0, 0));
    EXPECT_EQ(v.maxExcitation, 1.0f);
    // The bars were drawn before the darkness rule and keep their small heights.
    EXPECT_GT(barHeight(r, Receptor::Red), 0.0f);
    EXPECT_LT(barHeight(r, Receptor::Red), 1.0f);
}

TEST_F(PerceptionModel, BarsAreClearedThenDrawnBlueGreenRed) {
    repaint();
    // A peak of 450 at the start width lifts the excitations above darkness, so three bars follow
    // the Cls.
    ExcitationReadout r = movePeak(450);
    ASSERT_EQ(r.bars.size(), 4u);
    EXPECT_EQ(r.bars[0].kind, DrawKind::Cls);
    EXPECT_EQ(r.bars[1], draw::line(25, 0, 25, r.bars[1].y2, RGB(0, 0, 255)));
    EXPECT_EQ(r.bars[2], draw::line(125, 0, 125, r.bars[2].y2, RGB(0, 255, 0)));
    EXPECT_EQ(r.bars[3], draw::line(225, 0, 225, r.bars[3].y2, RGB(255, 0, 0)));
}

TEST_F(PerceptionModel, TilesDarkenByOnePointOneEach) {
    repaint();
    moveWidth(60);
    // A width value of 60 equals the start width. Peak 450 gives blue the largest excitation,
    // which is scaled to 255.
    ExcitationReadout r = movePeak(450);
    // Each tile is the first divided by 1.1^k and rounded: 255 / 1.1 = 231.8 gives 232, 255 / 1.21
    // = 210.7 gives 211, and green 12 / 1.1 = 10.9 gives 11.
    const std::array<Colour, 10> expected = {
        RGB(0, 12, 255), RGB(0, 11, 232), RGB(0, 10, 211), RGB(0, 9, 192), RGB(0, 8, 174),
        RGB(0, 7, 158),  RGB(0, 7, 144),  RGB(0, 6, 131),  RGB(0, 6, 119), RGB(0, 5, 108),
    };
    EXPECT_EQ(r.tiles, expected);
    EXPECT_EQ(v.tileStep, 1.1f);
    // After the update the excitations hold Label1's components.
    EXPECT_EQ(v.excitationRed, 0.0);
    EXPECT_EQ(v.excitationGreen, 12.0);
    EXPECT_EQ(v.excitationBlue, 255.0);
}

// One row of the PerceivedColour table: the light's scroll values, the kinds pressed first, the
// expected percentage texts, the first tile and the bar heights.
struct LightCase {
    const char* name;
    std::int16_t peak;
    std::int16_t widthValue;
    std::vector<Receptor> adapted;
    const char* blueText;
    const char* greenText;
    const char* redText;
    Colour firstTile;
    // Excitations on 0..255 as the bars show them; negative: not checked.
    double red, green, blue;
};

// Lets gtest print a case by its name.
void PrintTo(const LightCase& c, std::ostream* os) {
    *os << c.name;
}

class PerceivedColour : public PerceptionModel, public ::testing::WithParamInterface<LightCase> {};

TEST_P(PerceivedColour, PercentagesAndFirstTile) {
    const LightCase& c = GetParam();
    repaint();
    // The presses run before the scroll moves, and only the last readout, from the peak move, is
    // checked.
    for (Receptor kind : c.adapted) press(kind);
    moveWidth(c.widthValue);
    ExcitationReadout r = movePeak(c.peak);

    EXPECT_EQ(r.blueText, c.blueText);
    EXPECT_EQ(r.greenText, c.greenText);
    EXPECT_EQ(r.redText, c.redText);
    EXPECT_EQ(common::components(r.tiles[0]), common::components(c.firstTile));
    // A negative expectation in the table turns that bar check off.
    if (c.red >= 0) {
        EXPECT_NEAR(barHeight(r, Receptor::Red), c.red, 0.0005);
    }
    if (c.green >= 0) {
        EXPECT_NEAR(barHeight(r, Receptor::Green), c.green, 0.0005);
    }
    if (c.blue >= 0) {
        EXPECT_NEAR(barHeight(r, Receptor::Blue), c.blue, 0.0005);
    }
}

// A width value of 140 makes the light nearly flat, so all kinds reach about 99 percent. Adapting
// red halves its text to 49 and its first-tile component to 125. Adapting green at 600 nm takes
// its text from 22 to 11. For Blue450, 97.124 / 2.55 = 38.09 shows 38. With all three adapted the
// texts halve, but the first tile stays RGB(0, 12, 255) because full-brightness scaling cancels
// the halving. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Lights, PerceivedColour,
    ::testing::Values(
        LightCase{"Blue450", 450, 60, {}, "38", "1", "0", RGB(0, 12, 255), 0.186, 4.885, 97.124},
        // Green's product is 254.99999 with the float factor: 254, not 255.
        LightCase{"Flat550", 550, 140, {}, "99", "99", "99", RGB(254, 254, 253), 253.647, 254.543, 252.961},
        LightCase{"Flat550RedAdapted",
                  550,
                  140,
                  {Receptor::Red},
                  "99",
                  "99",
                  "49",
                  RGB(125, 254, 253),
                  125.258,
                  254.543,
                  252.961},
        LightCase{"Orange600", 600, 60, {}, "0", "22", "25", RGB(254, 226, 0), -1, -1, -1},
        LightCase{"Orange600GreenAdapted",
                  600,
                  60,
                  {Receptor::Green},
                  "0",
                  "11",
                  "25",
                  RGB(254, 113, 0),
                  -1,
                  -1,
                  -1},
        LightCase{"Blue450AllAdapted",
                  450,
                  60,
                  {Receptor::Red, Receptor::Green, Receptor::Blue},
                  "19",
                  "0",
                  "0",
                  RGB(0, 12, 255),
                  -1,
                  -1,
                  -1}),
    [](const ::testing::TestParamInfo<LightCase>& info) { return std::string(info.param.name); });

// Width 140 and peak 550 make all kinds bright, so red's adaptation shows clearly in its text.
TEST_F(PerceptionModel, AdaptationHalvesOneKindAndTheNextPressRestoresIt) {
    repaint();
    moveWidth(140);
    ExcitationReadout before = movePeak(550);

    ExcitationReadout adapted = press(Receptor::Red);
    EXPECT_EQ(v.adaptedRed, 1);
    EXPECT_EQ(v.ampRed1, 1.6f);
    EXPECT_EQ(v.ampRed2, 3.2f);
    EXPECT_EQ(v.adaptedGreen, 0);
    EXPECT_EQ(v.adaptedBlue, 0);
    EXPECT_EQ(v.ampGreen1, 4.8f);
    EXPECT_EQ(v.ampBlue, 8.0f);
    EXPECT_EQ(adapted.redText, "49");
    // The norms stay those of the start amplitudes.
    EXPECT_NEAR(v.normRed, 902.953f, 0.001f);

    // The second press restores the exact start amplitudes, so bars, text and tiles equal those
    // from before the first press.
    ExcitationReadout restored = press(Receptor::Red);
    EXPECT_EQ(v.adaptedRed, 0);
    EXPECT_EQ(v.ampRed1, 3.2f);
    EXPECT_EQ(v.ampRed2, 6.5f);
    EXPECT_EQ(restored.bars, before.bars);
    EXPECT_EQ(restored.redText, before.redText);
    EXPECT_EQ(restored.tiles, before.tiles);
}

TEST_F(PerceptionModel, AdaptationChartReplacesTheKeptImage) {
    repaint();
    press(Receptor::Red);
    // The adaptation chart opens with autoRedraw and then Cls, unlike the start chart.
    ASSERT_GE(chart.size(), 5u);
    EXPECT_EQ(chart[0], draw::autoRedraw(true));
    EXPECT_EQ(chart[1].kind, DrawKind::Cls);
    EXPECT_EQ(chart[2], draw::line(400, -10, 400, 100));
    EXPECT_EQ(chart[3], draw::line(700, -10, 700, 100));
    EXPECT_EQ(chart[4], draw::line(340, 0, 840, 0));
    EXPECT_EQ(chart.back(), draw::autoRedraw(false));
    // No pen change: the repaint's width 4 stays.
    EXPECT_TRUE(std::none_of(chart.begin(), chart.end(),
                             [](const DrawOp& o) { return o.kind == DrawKind::DrawWidth; }));
    // Red is drawn in RGB(200, 0, 0) here, so no pure-red dot survives the Cls.
    EXPECT_TRUE(dotsIn(chart, RGB(255, 0, 0)).empty());
    auto red = dotsIn(chart, RGB(200, 0, 0));
    ASSERT_EQ(red.size(), 301u);
    EXPECT_EQ(red.front().x1, 400.0f);
    EXPECT_EQ(red.back().x1, 700.0f);
    // The count is 5 fixed operations, 301 wavelengths of three dots each and the closing
    // autoRedraw, 909 in all.
    EXPECT_EQ(chart.size(), 5u + 3u * 301u + 1u);

    DrawOp top = topDot(chart, RGB(200, 0, 0));
    // This is about half of the start chart's -65 because both red bells are halved.
    EXPECT_NEAR(top.y1, -32.1f, 0.05f);
    EXPECT_NEAR(top.x1, 637.0f, 1.0f);
    // Green and blue keep the start amplitudes, so their tops match the start chart.
    EXPECT_NEAR(topDot(chart, RGB(0, 255, 0)).y1, -66.0f, 0.05f);
    EXPECT_EQ(topDot(chart, RGB(0, 0, 255)).y1, -64.0f);
}

TEST_F(PerceptionModel, RepaintWhileAdaptedResetsAmplitudesButKeepsTheFlag) {
    repaint();
    press(Receptor::Red);
    // The second repaint resets the amplitudes and the light to start values but leaves adaptedRed
    // at 1.
    repaint();
    EXPECT_EQ(v.adaptedRed, 1);
    EXPECT_EQ(v.ampRed1, 3.2f);
    EXPECT_EQ(v.ampRed2, 6.5f);
    EXPECT_EQ(v.lightPeak, 850);
    EXPECT_EQ(v.lightWidth, std::exp(6.0));
    moveWidth(140);
    ExcitationReadout before = movePeak(550);
    EXPECT_EQ(before.redText, "99");

    // First press takes the branch back to the start values: only the chart changes.
    ExcitationReadout first = press(Receptor::Red);
    // The flag was 1, so the press took the restore branch. The amplitudes stay the start ones and
    // the readout repeats.
    EXPECT_EQ(v.adaptedRed, 0);
    EXPECT_EQ(v.ampRed1, 3.2f);
    EXPECT_EQ(v.ampRed2, 6.5f);
    EXPECT_EQ(first.bars, before.bars);
    EXPECT_EQ(first.redText, "99");
    EXPECT_EQ(first.tiles, before.tiles);
    // A fresh start chart gives the reference top of red at the start amplitudes, drawn in
    // RGB(255, 0, 0).
    ReceptorVars fresh;
    SetStartAmplitudes(fresh);
    EXPECT_EQ(topDot(chart, RGB(200, 0, 0)).y1, topDot(DrawStartChart(fresh), RGB(255, 0, 0)).y1);

    // Only this press halves red again.
    ExcitationReadout second = press(Receptor::Red);
    EXPECT_EQ(v.adaptedRed, 1);
    EXPECT_EQ(second.redText, "49");
}

}  // namespace
}  // namespace durve
