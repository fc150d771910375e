// The mixer's colour model: hue ramp, hue of a pure colour, the piston rule
// in its three directions, the slider conversions and the hue circle.
#include "mixer_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zaphel {
namespace {

using common::CInt;
using common::RGB;

// ------------------------------------------------------------- hue ramp --

struct ShareCase {
    float angle;
    float share;
    // PrimaryShare takes the angle by reference and writes back the folded angle, which this field
    // holds.
    float foldedTo;
};

// The share is 1 from 300 to 60 degrees, falls from 1 to 0 between 60 and 120, and stays 0 from
// 120 to 240. It rises from 0 to 1 between 240 and 300. An angle is folded by 360 only once, so
// 800 becomes 440 and -400 becomes -40, and both still give 0.
TEST(PrimaryShare, RampPlateauZeroStretchAndSingleFold) {
    const ShareCase cases[] = {
        {0, 1, 0},           {59.9f, 1, 59.9f}, {60, 1, 60},    {90, 0.5f, 90}, {120, 0, 120},
        {239.9f, 0, 239.9f}, {270, 0.5f, 270},  {300, 1, 300},  {360, 1, 360},  {420, 1, 60},
        {-30, 1, 330},       {800, 0, 440},     {-400, 0, -40},  // folded once upwards, still below 0
    };
    for (const auto& c : cases) {
        float angle = c.angle;
        EXPECT_FLOAT_EQ(PrimaryShare(angle), c.share) << c.angle;
        EXPECT_FLOAT_EQ(angle, c.foldedTo) << "written back for " << c.angle;
    }
}

// The exact comparison needs the ramp to come out exact in float. For example, (120 - 75) / 60 and
// (285 - 240) / 60 are both exactly 0.75.
TEST(PrimaryShare, RampsAreLinearInSinglePrecision) {
    float angle = 75;
    EXPECT_EQ(PrimaryShare(angle), 0.75f);
    angle = 285;
    EXPECT_EQ(PrimaryShare(angle), 0.75f);
}

// -------------------------------------------------------- hue of a pure --

TEST(HueFromRGB, LaterRulesOverwriteEarlierOnes) {
    struct Case {
        float r, g, b, hue;
    };
    // Within a sector, the hue is the sector's start plus the middle component over 255 times 60.
    // For example, 255,128,0 gives 128 / 255 * 60 = 30.1176.
    const Case cases[] = {
        {255, 0, 0, 0},  // rule 4 gives 360, rule 5 overwrites it
        {255, 255, 0, 60},  {0, 255, 0, 120},        {0, 255, 255, 180}, {0, 0, 255, 240},
        {255, 0, 255, 300}, {255, 128, 0, 30.1176f}, {255, 85, 0, 20},   {255, 191, 0, 44.94118f},
    };
    for (const auto& c : cases) {
        MixerVars v;
        // A hue of -1 shows whether a rule has written the hue or not.
        v.hue = -1;
        EXPECT_NEAR(HueFromRGB(v, c.r, c.g, c.b), c.hue, 1e-4) << c.r << "," << c.g << "," << c.b;
        // Calling a second time gives back the same hue it stored in v.hue.
        EXPECT_EQ(v.hue, HueFromRGB(v, c.r, c.g, c.b));
    }
}

// A grey with no component at 0 or 255 matches no rule, so neither the return value nor the stored
// hue changes.
TEST(HueFromRGB, ColourMatchingNoRuleKeepsTheHue) {
    MixerVars v;
    v.hue = 123.5f;
    EXPECT_EQ(HueFromRGB(v, 100, 100, 100), 123.5f);
    EXPECT_EQ(v.hue, 123.5f);
}

// ---------------------------------------------------------- piston rule --

MixerVars mix(float r, float g, float b) {
    // Starts from the start values, so every field other than the three components has its start
    // value.
    MixerVars v;
    SetStartValues(v);
    v.mixRed = r;
    v.mixGreen = g;
    v.mixBlue = b;
    return v;
}

// For 200,100,50, brightness is the largest component (200), the white share is smallest over
// largest (50 / 200), and the stroke is their difference (150). The pure components are (c - 50) /
// 150 * 255, giving 255, 85 and 0. The hue is 85 / 255 * 60 = 20.
TEST(PistonRule, WorkedExampleThereAndBack) {
    MixerVars v = mix(200, 100, 50);
    EXPECT_EQ(DeriveFromComponents(v), MixKind::Coloured);
    EXPECT_EQ(v.brightness, 200);
    EXPECT_EQ(v.whiteShare, 0.25f);
    EXPECT_EQ(v.pistonStroke, 150);
    EXPECT_EQ(v.pureRed, 255);
    EXPECT_EQ(v.pureGreen, 85);
    EXPECT_EQ(v.pureBlue, 0);
    EXPECT_EQ(v.hue, 20);

    // With the components overwritten, ComputePistons has to rebuild them. The lower limit is 200
    // * 0.25 = 50, and green is 50 + 85 / 255 * 150 = 100.
    v.mixRed = v.mixGreen = v.mixBlue = -1;
    ComputePistons(v);
    EXPECT_EQ(v.pistonStroke, 150);
    EXPECT_EQ(v.mixRed, 200);
    EXPECT_EQ(v.mixGreen, 100);
    EXPECT_EQ(v.mixBlue, 50);
}

TEST(PistonRule, LargestPureComponentIsExactly255AndSmallestExactly0) {
    // Largest 130 and smallest 32 give a stroke of 98, so red's pure value is 36 / 98 * 255 =
    // 93.67347. Blue leads, so the hue lies past 240.
    MixerVars v = mix(68, 32, 130);
    ASSERT_EQ(DeriveFromComponents(v), MixKind::Coloured);
    EXPECT_EQ(v.pureBlue, 255);
    EXPECT_EQ(v.pureGreen, 0);
    EXPECT_NEAR(v.pureRed, 93.67347, 1e-4);
    EXPECT_NEAR(v.hue, 240 + 93.67347 / 255 * 60, 1e-4);
}

// Black and grey derive only part of the state; the rest survives.
TEST(PistonRule, BlackAndGreyKeepTheLastHueAndPureColour) {
    MixerVars v = mix(0, 255, 0);
    ASSERT_EQ(DeriveFromComponents(v), MixKind::Coloured);
    ASSERT_EQ(v.hue, 120);

    // For black, every value is zero, the stroke becomes 255, and the pure colour and hue are left
    // as they were.
    MixerVars black = v;
    black.mixGreen = 0;
    EXPECT_EQ(DeriveFromComponents(black), MixKind::Black);
    EXPECT_EQ(black.brightness, 0);
    EXPECT_EQ(black.whiteShare, 0);
    EXPECT_EQ(black.pistonStroke, 255);
    EXPECT_EQ(black.pureGreen, 255);
    EXPECT_EQ(black.hue, 120);

    // For grey, brightness is the common value, the white share is 1 and the stroke is 0. The pure
    // colour and hue are left as they were.
    MixerVars grey = v;
    grey.mixRed = grey.mixGreen = grey.mixBlue = 120;
    EXPECT_EQ(DeriveFromComponents(grey), MixKind::Grey);
    EXPECT_EQ(grey.brightness, 120);
    EXPECT_EQ(grey.whiteShare, 1);
    EXPECT_EQ(grey.pistonStroke, 0);
    EXPECT_EQ(grey.pureRed, 0);
    EXPECT_EQ(grey.pureGreen, 255);
    EXPECT_EQ(grey.pureBlue, 0);
    EXPECT_EQ(grey.hue, 120);
}

TEST(PistonRule, FromAnUnsetPureColourAllComponentsAreTheLowerLimit) {
    MixerVars v = mix(0, 0, 0);
    // Half white from the start values makes both the lower limit and the stroke 127.5. With the
    // start pure colour adding nothing, each component sits at the lower limit.
    WhiteShareFromSlider(v, 50);
    ComputePistons(v);
    EXPECT_EQ(v.pistonStroke, 127.5f);
    EXPECT_EQ(v.mixRed, 127.5f);
    EXPECT_EQ(v.mixBlue, 127.5f);
    // The slider value is 255 minus the component, rounded half to even, so 127.5 gives 128 and
    // 252.45 gives 252.
    EXPECT_EQ(ComponentSliderValue(v.mixRed), 128);  // ties to even

    WhiteShareFromSlider(v, 1);
    ComputePistons(v);
    EXPECT_FLOAT_EQ(v.mixGreen, 2.55f);
    EXPECT_EQ(ComponentSliderValue(v.mixGreen), 252);
}

TEST(PistonRule, FullWhiteShareIsHeldJustShortOfOne) {
    MixerVars v = mix(255, 0, 0);
    ASSERT_EQ(DeriveFromComponents(v), MixKind::Coloured);
    WhiteShareFromSlider(v, 100);
    // The top of the saturation slider gives 0.99 rather than 1, so the lower limit for red is
    // 252.45. Red still reaches 255, and green's slider value is 255 - 252.45, which rounds to 3.
    EXPECT_EQ(v.whiteShare, 0.99f);
    ComputePistons(v);
    EXPECT_EQ(CInt(v.mixRed), 255);
    EXPECT_NEAR(v.mixGreen, 252.45, 1e-4);
    EXPECT_EQ(ComponentSliderValue(v.mixGreen), 3);
}

TEST(PistonRule, ZeroBrightnessFromTheSliderCountsAsOne) {
    MixerVars v = mix(255, 0, 0);
    ASSERT_EQ(DeriveFromComponents(v), MixKind::Coloured);
    // Brightness is 255 minus the slider value, except that 0 is raised to 1, so full-down gives a
    // dim 1,0,0 rather than black.
    BrightnessFromSlider(v, 255);
    EXPECT_EQ(v.brightness, 1);
    ComputePistons(v);
    EXPECT_EQ(MixColour(v), RGB(1, 0, 0));
    BrightnessFromSlider(v, 0);
    EXPECT_EQ(v.brightness, 255);
}

TEST(PistonRule, SliderPositionsOfTheCurrentMix) {
    MixerVars v = mix(68, 32, 130);
    DeriveFromComponents(v);
    // Brightness 130 gives 255 - 130 = 125. The white share of 32 / 130 gives 25 as a rounded
    // percentage.
    EXPECT_EQ(BrightnessSliderValue(v), 125);
    EXPECT_EQ(SaturationSliderValue(v), 25);  // 24.6 per cent white
    v = mix(200, 100, 50);
    DeriveFromComponents(v);
    EXPECT_EQ(BrightnessSliderValue(v), 55);
    EXPECT_EQ(SaturationSliderValue(v), 25);
}

// -------------------------------------------------------- hue from mouse --

TEST(HueFromPointer, AngleOfEachQuadrantAndAxis) {
    struct Case {
        float x, y, hue;
    };
    const Case cases[] = {
        {56.57f, -56.57f, 45}, {-60, 0, 180},  {60, 0, 0},    {0, -50, 90},  {0, 50, 270},
        {-50, -50, 135},       {-50, 50, 225}, {50, 50, 315}, {70, 70, 315},
    };
    for (const auto& c : cases) {
        MixerVars v = mix(0, 0, 0);
        v.hue = -1;
        // The pointer's y runs downwards, so the hue is the angle of (x, -y). Points at radius 80
        // and at radius 98.99 all act.
        EXPECT_TRUE(HueFromPointer(v, 1, c.x, c.y)) << c.x << "," << c.y;
        EXPECT_NEAR(v.hue, c.hue, 1e-4) << c.x << "," << c.y;
    }
}

TEST(HueFromPointer, OnlyTheLeftButtonStrictlyInsideRadius99) {
    struct Case {
        int button;
        float x, y;
        bool acts;
    };
    const Case cases[] = {
        {1, 0, 0, true},  // the centre acts but sets no hue
        {1, 99, 0, false},  {1, 0, -99, false}, {1, 104, 0, false},
        {2, 10, 10, false}, {3, 10, 10, false}, {0, 10, 10, false},
    };
    for (const auto& c : cases) {
        MixerVars v = mix(0, 0, 0);
        v.hue = 360.0128f;
        EXPECT_EQ(HueFromPointer(v, c.button, c.x, c.y), c.acts) << c.button << " " << c.x << "," << c.y;
        EXPECT_EQ(v.hue, 360.0128f);
    }
}

TEST(MixFromHue, SharesOfTheStrokeAboveTheLowerLimit) {
    MixerVars v = mix(0, 0, 0);
    v.hue = 45;
    // Each component is the lower limit plus its primary's share of the stroke. At 45 degrees, red
    // gets share 1 and green gets 0.75, so green is 191.25 and its slider value is 255 - 191.25,
    // which rounds to 64.
    MixFromHue(v);
    EXPECT_EQ(v.mixRed, 255);
    EXPECT_EQ(v.mixGreen, 191.25f);
    EXPECT_EQ(v.mixBlue, 0);
    EXPECT_EQ(ComponentSliderValue(v.mixGreen), 64);

    // With a white share the lower limit lifts all three.
    v.whiteShare = 0.25f;
    v.brightness = 200;
    v.pistonStroke = 150;
    v.hue = 20;
    // The lower limit is 200 * 0.25 = 50, and at 20 degrees green's share is 1/3, so green is 50 +
    // 50 = 100.
    MixFromHue(v);
    EXPECT_EQ(v.mixRed, 200);
    EXPECT_EQ(v.mixGreen, 100);
    EXPECT_EQ(v.mixBlue, 50);
}

TEST(MixFromHue, StartUpHueIsFoldedByTheRedShare) {
    MixerVars v = mix(0, 0, 0);
    v.hue = 360.0128f;
    // The red share's write-back folds the hue itself. The green that is left, about 0.054, rounds
    // away in MixColour.
    MixFromHue(v);
    EXPECT_NEAR(v.hue, 0.0128, 1e-4);
    EXPECT_EQ(v.mixRed, 255);
    EXPECT_NEAR(v.mixGreen, 0.0128 / 60 * 255, 1e-3);
    EXPECT_EQ(v.mixBlue, 0);
    EXPECT_EQ(MixColour(v), RGB(255, 0, 0));
}

// ----------------------------------------------------------- hue circle --

// Records what a drawing does, in order.
struct Recorder : Canvas {
    struct Op {
        char kind;  // 'C' Cls, 'A' AutoRedraw, 'W' DrawWidth, 'P' PSet, 'O' Circle
        float x = 0, y = 0, r = 0;
        Colour colour = 0;
        // Holds the AutoRedraw flag or the draw width.
        int value = 0;
    };
    std::vector<Op> ops;
    void Cls() override { ops.push_back({'C'}); }
    void setAutoRedraw(bool on) override { ops.push_back({'A', 0, 0, 0, 0, on}); }
    void setDrawWidth(int w) override { ops.push_back({'W', 0, 0, 0, 0, w}); }
    void PSet(float x, float y, Colour c) override { ops.push_back({'P', x, y, 0, c}); }
    void Circle(float x, float y, float r, Colour c) override { ops.push_back({'O', x, y, r, c}); }
};

TEST(HueRing, RingsOfSaturatedHuesAroundAWhiteDisc) {
    MixerVars v = mix(0, 0, 0);
    Recorder rec;
    DrawHueRing(v, rec);
    const auto& ops = rec.ops;
    // Three setup calls, then 26 rings of 3600 dots each spaced 0.1 degree apart, then 31 centre
    // discs, then two calls to restore the settings.
    ASSERT_EQ(ops.size(), 3u + 26 * 3600 + 31 + 2);
    EXPECT_EQ(ops[0].kind, 'C');
    EXPECT_EQ(ops[1].kind, 'A');
    EXPECT_EQ(ops[1].value, 1);
    EXPECT_EQ(ops[2].kind, 'W');
    EXPECT_EQ(ops[2].value, 4);

    // First ring: radius 105, starting with red on the right.
    EXPECT_EQ(ops[3].x, 105);
    EXPECT_EQ(ops[3].y, 0);
    EXPECT_EQ(ops[3].colour, RGB(255, 0, 0));
    float expectedRadius = 105;
    for (size_t i = 0; i < 26 * 3600; ++i) {
        const auto& op = ops[3 + i];
        ASSERT_EQ(op.kind, 'P');
        // Rings shrink by 3 per ring, from 105 down to 105 - 25 * 3 = 30.
        if (i % 3600 == 0 && i > 0) expectedRadius -= 3;
        ASSERT_NEAR(std::hypot(op.x, op.y), expectedRadius, 1e-3) << i;
        // Full saturation: one primary at 255, another at 0.
        const auto c = common::components(op.colour);
        const int hi = std::max({c.red, c.green, c.blue}), lo = std::min({c.red, c.green, c.blue});
        ASSERT_EQ(hi, 255) << i;
        ASSERT_EQ(lo, 0) << i;
    }
    EXPECT_EQ(expectedRadius, 30);
    // Blue a third of the way round (above-left is 120; 240 is below-left).
    const auto& at240 = ops[3 + 2400];
    EXPECT_LT(at240.x, 0);
    EXPECT_GT(at240.y, 0);
    EXPECT_EQ(common::components(at240.colour).blue, 255);

    // Discs of radius 0 to 30, all white and centred, fill the middle of the ring.
    for (int r = 0; r <= 30; ++r) {
        const auto& op = ops[3 + 26 * 3600 + r];
        ASSERT_EQ(op.kind, 'O');
        EXPECT_EQ(op.r, float(r));
        EXPECT_EQ(op.x, 0);
        EXPECT_EQ(op.colour, RGB(255, 255, 255));
    }
    EXPECT_EQ(ops[ops.size() - 2].kind, 'A');
    EXPECT_EQ(ops[ops.size() - 2].value, 0);
    EXPECT_EQ(ops.back().kind, 'W');
    EXPECT_EQ(ops.back().value, 1);

    // The working variables as the loops left them.
    EXPECT_NEAR(v.hue, 360.0128, 1e-4);
    EXPECT_GT(v.hue, 360.0f);
    // The disc loop leaves the radius one past its last value, 30.
    EXPECT_EQ(v.ringRadius, 31);
    EXPECT_EQ(v.mixRed, 0);
    EXPECT_EQ(v.mixGreen, 0);
    EXPECT_EQ(v.mixBlue, 0);
    // The last dot: radius 30 at 359.9128 degrees.
    EXPECT_NEAR(std::atan2(-double(v.markY), double(v.markX)) * 180 / M_PI + 360, 359.9128, 1e-3);
}

TEST(HueMarker, OnTheRingAtTheHueOrAtTheCentre) {
    MixerVars v = mix(0, 0, 0);
    v.hue = 90;
    Recorder rec;
    // The canvas is cleared first, then a radius-4 circle is drawn at radius 80 at the hue. Its
    // position is kept in markX and markY.
    DrawMarkerAtHue(v, rec, 0x000000);
    ASSERT_EQ(rec.ops.size(), 2u);
    EXPECT_EQ(rec.ops[0].kind, 'C');
    EXPECT_EQ(rec.ops[1].kind, 'O');
    EXPECT_NEAR(rec.ops[1].x, 0, 1e-4);
    EXPECT_NEAR(rec.ops[1].y, -80, 1e-4);  // above the centre
    EXPECT_EQ(rec.ops[1].r, 4);
    EXPECT_EQ(v.markY, rec.ops[1].y);

    rec.ops.clear();
    DrawMarkerAtCentre(rec, RGB(255, 255, 255));
    ASSERT_EQ(rec.ops.size(), 2u);
    EXPECT_EQ(rec.ops[0].kind, 'C');
    EXPECT_EQ(rec.ops[1].x, 0);
    EXPECT_EQ(rec.ops[1].y, 0);
    EXPECT_EQ(rec.ops[1].colour, RGB(255, 255, 255));
    EXPECT_NEAR(v.markY, -80, 1e-4);  // the centre marker leaves the mark
}

}  // namespace
}  // namespace zaphel
