/*
 * Checks the wheel computations against a RecordingCanvas that logs each canvas call and stores,
 * with every dot, the ring, index, brightness and pen width in force when it was drawn. Each test
 * starts from fresh WheelVars made by loaded(), runs one drawing or one helper, and compares the
 * dots, yields, log entries and captions with fixed values. The canvas's onYield hook runs test
 * code inside DoEvents. That code can press Halt, start a second drawing on the same WheelVars, or
 * throw WindowGone to stand in for a window that closed.
 */
#include "wheel_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace pastrevo {
namespace {

using common::Components;

// A canvas that records every call, with the state the drawing had at the
// time, and can run code of its own (a nested handler) in a yield.
class RecordingCanvas : public WheelCanvas {
public:
    // Holds the drawing's own WheelVars by reference, so each PSet records the counters as they
    // are at that moment.
    explicit RecordingCanvas(WheelVars& v) : vars(v) {}

    struct Dot {
        float x, y;
        Components colour;
        int drawWidth;
        float radius;
        int index;
        float brightness;
    };

    // Each recorded dot takes the pen width set last, which shows when a nested drawing changed
    // it.
    void setDrawWidth(int pixels) override {
        drawWidth = pixels;
        log.push_back("W" + std::to_string(pixels));
    }
    void Cls() override {
        log.push_back("Cls");
        // The dot count at clearing; zero means Cls came before any dot.
        dotsAtCls = dots.size();
    }
    void PSet(float x, float y, common::Colour colour) override {
        dots.push_back({x, y, common::components(colour), drawWidth, vars.ringRadius, vars.pointIndex,
                        vars.brightnessFactor});
    }
    // Every yield is counted, the pause spin's included, before the hook runs; a hook may toggle
    // the pause, start a nested drawing or throw.
    void DoEvents() override {
        ++yields;
        if (onYield) onYield();
    }
    void setStopCaption(const std::string& caption) override {
        log.push_back("Caption " + caption);
        captions.push_back(caption);
    }

    // The dot drawn with index `index` on the ring `radius` (the first one).
    const Dot& dot(float radius, int index, std::optional<float> brightness = {}) const {
        // The first match wins, so a ring drawn again later answers with its earlier dot; the
        // optional brightness limits the search to one level.
        for (const Dot& d : dots)
            if (d.radius == radius && d.index == index && (!brightness || d.brightness == *brightness))
                return d;
        // A static empty dot lets a failed lookup report the failure and still return something
        // the caller can read.
        static const Dot none{};
        ADD_FAILURE() << "no dot " << index << " on ring " << radius;
        return none;
    }
    std::vector<float> radii() const {
        std::vector<float> r;
        for (const Dot& d : dots)
            if (r.empty() || r.back() != d.radius) r.push_back(d.radius);
        return r;
    }

    WheelVars& vars;
    int drawWidth = 1;
    std::vector<Dot> dots;
    std::vector<std::string> log;
    std::vector<std::string> captions;
    size_t dotsAtCls = 0;
    int yields = 0;
    std::function<void()> onYield;
};

// State as after the window's load: pi and step set, pause flag clear (the first TogglePause below
// returns the paused caption).
WheelVars loaded() {
    WheelVars v;
    setAngles(v);
    return v;
}

// Thrown by a yield once the test has "closed the window".
struct WindowGone {};

// Float pi, the same value setAngles produces, as the first test checks.
constexpr float P = 3.14159274f;

// ------------------------------------------------------------ hue channel --

TEST(HueChannel, AnglesAndConstants) {
    WheelVars v = loaded();
    EXPECT_EQ(v.piValue, P);
    EXPECT_EQ(v.angleStep, Variant::single(0.012566371f));

    struct Case {
        const char* what;
        float angle;
        Variant expected;
    };
    // Example 0.7 on the falling ramp: 2 - 4.2/P = 0.6631, and (0.6631 + 1) * 127 = 211.21.
    const Case cases[] = {
        {"0", 0.0f, Variant::integer(254)},
        {"P/3", P / 3.0f, Variant::single(127.0f)},
        {"P/2", P / 2.0f, Variant::integer(0)},
        {"P", P, Variant::integer(0)},
        {"4P/3", 4.0f * P / 3.0f, Variant::single(127.0f)},
        {"3P/2 (a float just below the bound: the ramp's top)", 3.0f * P / 2.0f, Variant::single(254.0f)},
        {"2P", 2.0f * P, Variant::integer(254)},
        {"1", 1.0f, Variant::single(138.44788f)},
        {"2P+1", 2.0f * P + 1.0f, Variant::single(138.44788f)},
        {"4P+0.5 (two reductions)", 4.0f * P + 0.5f, Variant::integer(254)},
        {"0.7", 0.7f, Variant::single(211.21352f)},
        {"4.0", 4.0f, Variant::single(81.208527f)},
    };
    for (const Case& c : cases) {
        float angle = c.angle;
        const Variant h = HueChannel(angle, P);
        EXPECT_EQ(h.kind(), c.expected.kind()) << c.what;
        // Integer cases are checked here through their float value; the kind check above tells
        // them apart from Single ones.
        EXPECT_FLOAT_EQ(h.toSingle(), c.expected.toSingle()) << c.what;
    }
}

TEST(HueChannel, RampValuesAreSinglePrecisionExactly) {
    // The last digit of a float ramp value shows whether each step was
    // rounded to 32 bits.
    for (float angle : {1.0f, 0.7f, 4.0f}) {
        float a = angle;
        const Variant h = HueChannel(a, P);
        // Each ramp value is rebuilt with a float cast after every step; 1.0 and 0.7 lie on the
        // falling ramp, 4.0 on the rising one.
        const float expected = angle < 2.0f ? (float(2.0f - float(6.0f * angle) / P) + 1.0f) * 127.0f
                                            : (float(angle * float(6.0f / P)) - 8.0f + 1.0f) * 127.0f;
        EXPECT_EQ(h.toSingle(), expected) << angle;
    }
    float one = 1.0f;
    EXPECT_EQ(HueChannel(one, P).toSingle(), 138.44788f);
}

TEST(HueChannel, ReductionIsWrittenBackToTheCallersAngle) {
    float a = 2.0f * P + 1.0f;
    HueChannel(a, P);
    EXPECT_EQ(a, (2.0f * P + 1.0f) - 2.0f * P);
    float b = 4.0f * P + 0.5f;
    HueChannel(b, P);
    EXPECT_EQ(b, ((4.0f * P + 0.5f) - 2.0f * P) - 2.0f * P);
    float c = 1.0f;
    // An angle that needs no reduction comes back untouched.
    HueChannel(c, P);
    EXPECT_EQ(c, 1.0f);
}

TEST(HueChannel, StaysWithinZeroTo254OverEveryAngleTheDrawingsPass) {
    const WheelVars v = loaded();
    const float T = 2.0f * P / 3.0f, Q = P * 4.0f / 3.0f;
    float lowest = 1000, highest = -1000;
    for (int i = 0; i < kDotsPerRing; ++i) {
        const float a = float(i) * v.angleStep.toSingle();
        // The loop variable is a copy, so a reduction written back does not carry into the next
        // offset.
        for (float angle : {a, a + T, a + Q}) {
            const float h = HueChannel(angle, P).toSingle();
            lowest = std::min(lowest, h);
            highest = std::max(highest, h);
        }
    }
    // Both plateau values are reached, and no ramp value leaves the range between them.
    EXPECT_EQ(lowest, 0.0f);
    EXPECT_EQ(highest, 254.0f);
}

// ----------------------------------------------------------- one dot --

TEST(Dot, PlacementAndColourOnTheOuterRing) {
    WheelVars v = loaded();
    v.ringRadius = 1000;
    struct Case {
        int index;
        bool placed;  // whether the expected place is checked too
        float x, y;
        Components colour;
    };
    // Index 0 sits at -2P/3 with red 254, green 0 and blue 127; indexes 125, 250 and 375 are the
    // next quarter turns.
    const Case cases[] = {
        {0, true, -500.00006f, -866.02539f, {254, 0, 127}},
        {125, true, 866.02539f, -500.0f, {0, 0, 254}},
        {250, true, 500.0f, 866.02539f, {0, 254, 127}},
        {375, true, -866.02539f, 500.0f, {254, 254, 0}},
        {42, false, 0, 0, {253, 0, 254}},  // straight above: magenta
        {292, false, 0, 0, {1, 254, 0}},   // straight below: green
        {458, false, 0, 0, {254, 1, 0}},   // upper left: red
    };
    for (const Case& c : cases) {
        v.pointIndex = common::Int16(std::int16_t(c.index));
        const DotHues h = placeDot(v);
        const Components got{fullComponent(h.red), fullComponent(h.green), fullComponent(h.blue)};
        EXPECT_EQ(got, c.colour) << c.index;
        if (c.placed) {
            EXPECT_FLOAT_EQ(v.pointX, c.x) << c.index;
            EXPECT_FLOAT_EQ(v.pointY, c.y) << c.index;
        }
    }
    // Straight above and below the centre.
    v.pointIndex = 42;
    placeDot(v);
    EXPECT_NEAR(v.pointX, 0.0f, 10.0f);
    EXPECT_LT(v.pointY, -990.0f);
    v.pointIndex = 292;
    placeDot(v);
    EXPECT_NEAR(v.pointX, 0.0f, 10.0f);
    EXPECT_GT(v.pointY, 990.0f);
}

TEST(Dot, ComponentRulesRoundTiesToEven) {
    EXPECT_EQ(mixedComponent(Variant::integer(254), 0.5f), 254);  // 254.5
    EXPECT_EQ(mixedComponent(Variant::integer(0), 0.5f), 128);    // 127.5
    EXPECT_EQ(mixedComponent(Variant::single(127.0f), 0.5f), 191);
    EXPECT_EQ(fullComponent(Variant::single(126.5f)), 126);
    // The sixth brightness factor lies just below one half.
    EXPECT_EQ(dimmedComponent(254, 0.49999991f), 127);
    EXPECT_EQ(dimmedComponent(127, 0.49999991f), 63);
    EXPECT_EQ(dimmedComponent(127, 0.5f), 64);
}

// ------------------------------------------------------------ Start1 --

TEST(Wheel, RingsDotsAndFinalState) {
    WheelVars v = loaded();
    // The flag stays set for the whole drawing, yet the wheel finishes and leaves it as it was.
    v.pauseFlag = 1;  // the wheel ignores a pause
    RecordingCanvas canvas(v);
    DrawWheel(v, canvas);

    EXPECT_EQ(canvas.log.front(), "W10");
    EXPECT_EQ(canvas.yields, 0);
    EXPECT_TRUE(canvas.captions.empty());
    ASSERT_EQ(canvas.dots.size(), 125u * 500u);
    const std::vector<float> radii = canvas.radii();
    ASSERT_EQ(radii.size(), 125u);
    EXPECT_EQ(radii.front(), 1000.0f);
    EXPECT_EQ(radii[1], 992.0f);
    // 8 is the last ring, since the next value, 0, is below the end value 3.
    EXPECT_EQ(radii.back(), 8.0f);

    // The outer ring's first dot and the last dot of all, over the centre.
    EXPECT_EQ(canvas.dots.front().colour, (Components{254, 0, 127}));
    EXPECT_FLOAT_EQ(canvas.dots.front().x, -500.00006f);
    EXPECT_EQ(canvas.dots.back().colour, (Components{254, 0, 124}));
    EXPECT_EQ(canvas.dot(1000, 42).colour, (Components{253, 0, 254}));

    // Both counters end one step past their last drawn value.
    EXPECT_EQ(v.ringRadius, 0.0f);
    EXPECT_EQ(v.pointIndex, 500);
    EXPECT_EQ(v.pauseFlag, 1);
}

// ------------------------------------------------------------ Start2 --

TEST(SaturationDisc, WhiteGrowsInwardsAndEachRingYields) {
    WheelVars v = loaded();
    RecordingCanvas canvas(v);
    DrawSaturationDisc(v, canvas);

    EXPECT_EQ(canvas.log.front(), "W10");
    ASSERT_EQ(canvas.dots.size(), 200u * 500u);
    const std::vector<float> radii = canvas.radii();
    ASSERT_EQ(radii.size(), 200u);
    // Step 5 gives 1000 down to 5, 200 rings, one yield after each.
    EXPECT_EQ(radii[1], 995.0f);
    EXPECT_EQ(radii.back(), 5.0f);
    EXPECT_EQ(canvas.yields, 200);
    EXPECT_EQ(canvas.captions, std::vector<std::string>{"Halt"});

    // The outer ring is the wheel's.
    WheelVars w = loaded();
    RecordingCanvas wheel(w);
    DrawWheel(w, wheel);
    for (int i = 0; i < kDotsPerRing; ++i) ASSERT_EQ(canvas.dots[i].colour, wheel.dots[i].colour) << i;

    // Share 0.5: red 254 gives 254.5 and green 0 gives 127.5, rounded to even as 254 and 128.
    EXPECT_EQ(canvas.dot(500, 0).colour, (Components{254, 128, 191}));
    // Share 0.995: red 1.27 + 253.725 rounds to 255, and green and blue round to 254.
    EXPECT_EQ(canvas.dot(5, 0).colour, (Components{255, 254, 254}));
    EXPECT_EQ(canvas.dots.back().colour, (Components{255, 254, 254}));
    EXPECT_EQ(v.ringRadius, 0.0f);
    EXPECT_EQ(v.pointIndex, 500);
}

TEST(SaturationDisc, PauseSetBeforehandHoldsAfterTheFirstRing) {
    WheelVars v = loaded();
    EXPECT_EQ(TogglePause(v), "Weiter");
    RecordingCanvas canvas(v);
    size_t dotsWhenResumed = 0;
    // The pause spin keeps yielding after the first ring; at the fiftieth yield the hook clears
    // the flag, so 500 dots were drawn while it held.
    canvas.onYield = [&] {
        if (canvas.yields == 50) {  // the user lets it go on
            dotsWhenResumed = canvas.dots.size();
            EXPECT_EQ(TogglePause(v), "Halt");
        }
    };
    DrawSaturationDisc(v, canvas);
    EXPECT_EQ(dotsWhenResumed, 500u);
    EXPECT_EQ(canvas.dots.size(), 200u * 500u);
    EXPECT_EQ(canvas.captions, std::vector<std::string>{"Halt"});
    EXPECT_EQ(v.pauseFlag, 0);
}

// ------------------------------------------------------------ start3 --

TEST(BrightnessDiscs, TenLevelsOverAClearedWindow) {
    WheelVars v = loaded();
    RecordingCanvas canvas(v);
    DrawBrightnessDiscs(v, canvas);

    ASSERT_GE(canvas.log.size(), 2u);
    EXPECT_EQ(canvas.log[0], "W20");
    EXPECT_EQ(canvas.log[1], "Cls");
    EXPECT_EQ(canvas.dotsAtCls, 0u);
    EXPECT_TRUE(canvas.captions.empty());
    ASSERT_EQ(canvas.dots.size(), 10u * 100u * 500u);
    // One yield per ring and one per level; the flag stays clear, so the pause spin adds none.
    EXPECT_EQ(canvas.yields, 10 * 100 + 10);

    std::vector<float> levels;
    for (const auto& d : canvas.dots)
        if (levels.empty() || levels.back() != d.brightness) levels.push_back(d.brightness);
    // Repeated float subtraction of 0.1 drifts just below the decimal values.
    const std::vector<float> expected{1.0f,        0.89999998f, 0.79999995f, 0.69999993f, 0.5999999f,
                                      0.49999991f, 0.39999992f, 0.29999992f, 0.19999993f, 0.09999993f};
    ASSERT_EQ(levels.size(), expected.size());
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_FLOAT_EQ(levels[i], expected[i]) << i;

    // Outer dot 0 on the first, second, sixth and tenth disc.
    EXPECT_EQ(canvas.dot(1000, 0, levels[0]).colour, (Components{254, 0, 127}));
    EXPECT_EQ(canvas.dot(1000, 0, levels[1]).colour, (Components{229, 0, 114}));
    EXPECT_EQ(canvas.dot(1000, 0, levels[5]).colour, (Components{127, 0, 63}));
    // Dimming after mixing: 254 and 127 times about 0.1 give 25.4 and 12.7, which round to 25 and
    // 13.
    EXPECT_EQ(canvas.dot(1000, 0, levels[9]).colour, (Components{25, 0, 13}));
    EXPECT_EQ(canvas.dots.back().colour, (Components{25, 25, 25}));

    // Radii of every level: 1000, 990, ..., 10.
    EXPECT_EQ(canvas.dots[500].radius, 990.0f);
    EXPECT_EQ(canvas.dots[99 * 500].radius, 10.0f);

    EXPECT_EQ(v.ringRadius, 0.0f);
    EXPECT_EQ(v.pointIndex, 500);
    // After the tenth level the counter sits just below zero, and no further level is drawn.
    EXPECT_NEAR(v.brightnessFactor, -0.0000000745, 1e-10);
    EXPECT_LT(v.brightnessFactor, 0.0f);
}

TEST(BrightnessDiscs, HaltInTheYieldAtTheEndOfALevel) {
    // Yields of one level: 100 after the rings, then one at the level's end.
    struct Case {
        int yield;              // the yield in which the user presses "Halt"
        size_t dotsBeforeHold;  // dots drawn when the pause spin first holds
        bool flagLeftSet;
    };
    const Case cases[] = {
        {101, 101 * 500, false},  // end of the first level: holds after the next level's first ring
        {1010, 0, true},          // end of the tenth: start3 ends with the flag still set
    };
    for (const Case& c : cases) {
        WheelVars v = loaded();
        RecordingCanvas canvas(v);
        size_t dotsAtHold = 0;
        int resumeAt = -1;
        // The hook presses Halt at the chosen yield, notes the dot count at the first later yield
        // that finds the flag set, and presses again three yields on, inside the pause spin.
        canvas.onYield = [&] {
            if (canvas.yields == c.yield) {
                TogglePause(v);
            } else if (v.pauseFlag == 1 && resumeAt < 0) {
                dotsAtHold = canvas.dots.size();
                resumeAt = canvas.yields + 3;
            } else if (canvas.yields == resumeAt) {
                TogglePause(v);
            }
        };
        DrawBrightnessDiscs(v, canvas);
        EXPECT_EQ(canvas.dots.size(), 500000u) << c.yield;
        EXPECT_EQ(dotsAtHold, c.dotsBeforeHold) << c.yield;
        EXPECT_EQ(v.pauseFlag == 1, c.flagLeftSet) << c.yield;
    }
}

// ----------------------------------------------- drawings run nested --

TEST(Nested, SaturationDiscInsideTheFourthLevelOfStart3) {
    WheelVars v = loaded();
    RecordingCanvas canvas(v);
    size_t nestedFrom = 0, nestedTo = 0;
    bool done = false;
    canvas.onYield = [&] {
        // First ring yield of the fourth level.
        if (!done && canvas.yields == 3 * 101 + 1) {
            done = true;
            nestedFrom = canvas.dots.size();
            // The nested drawing shares the WheelVars: it leaves ringRadius at 0 and the pen at 10
            // but does not touch brightnessFactor, so the outer drawing ends its fourth level and
            // goes on with the fifth.
            DrawSaturationDisc(v, canvas);
            nestedTo = canvas.dots.size();
        }
    };
    DrawBrightnessDiscs(v, canvas);

    EXPECT_EQ(nestedTo - nestedFrom, 200u * 500u);
    EXPECT_EQ(canvas.captions, std::vector<std::string>{"Halt"});
    // The fourth level stops after its first ring; levels five to ten follow
    // with the nested drawing's pen.
    const size_t outerDots = canvas.dots.size() - (nestedTo - nestedFrom);
    EXPECT_EQ(outerDots, 3u * 50000u + 500u + 6u * 50000u);
    for (size_t i = nestedTo; i < canvas.dots.size(); ++i) ASSERT_EQ(canvas.dots[i].drawWidth, 10) << i;
    // The first outer dot after the nested drawing starts the fifth level's outer ring.
    EXPECT_FLOAT_EQ(canvas.dots[nestedTo].brightness, 0.5999999f);
    EXPECT_EQ(canvas.dots[nestedTo].radius, 1000.0f);
    EXPECT_EQ(canvas.dots.back().colour, (Components{25, 25, 25}));
}

TEST(Nested, InterruptedDrawingEndsAfterItsYield) {
    struct Case {
        const char* what;
        void (*outer)(WheelVars&, WheelCanvas&);
        void (*inner)(WheelVars&, WheelCanvas&);
        size_t innerDots;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {"wheel inside Start2", DrawSaturationDisc, DrawWheel, 62500, {"Halt"}},
        {"start3 inside start3", DrawBrightnessDiscs, DrawBrightnessDiscs, 500000, {}},
    };
    for (const Case& c : cases) {
        WheelVars v = loaded();
        RecordingCanvas canvas(v);
        bool nested = false;
        canvas.onYield = [&] {
            // After three rings the inner drawing takes over the shared counters and leaves them
            // past their ends, so the outer loops stop without another dot.
            if (!nested && canvas.yields == 3) {
                nested = true;
                c.inner(v, canvas);
            }
        };
        c.outer(v, canvas);
        // Three rings before the nested drawing, nothing after it.
        EXPECT_EQ(canvas.dots.size(), 3u * 500u + c.innerDots) << c.what;
        EXPECT_EQ(canvas.captions, c.captions) << c.what;
    }
}

// ------------------------------------------------- the window goes away --

TEST(WindowGone, AYieldThatDoesNotComeBackEndsTheDrawing) {
    struct Case {
        const char* what;
        void (*draw)(WheelVars&, WheelCanvas&);
        bool paused;
    };
    const Case cases[] = {
        {"Start2 drawing", DrawSaturationDisc, false},
        {"Start2 paused", DrawSaturationDisc, true},
        {"start3 paused", DrawBrightnessDiscs, true},
    };
    for (const Case& c : cases) {
        WheelVars v = loaded();
        if (c.paused) TogglePause(v);
        RecordingCanvas canvas(v);
        canvas.onYield = [&] {
            // Stands in for a closed window: the throw unwinds through the drawing from inside
            // DoEvents.
            if (canvas.yields == 5) throw WindowGone{};
        };
        EXPECT_THROW(c.draw(v, canvas), WindowGone) << c.what;
        // Unpaused, five rings come before the fifth yield; paused, the spin yields after the
        // first ring until the throw, and Start2's closing caption is never set.
        EXPECT_EQ(canvas.dots.size(), c.paused ? 500u : 5u * 500u) << c.what;
        EXPECT_TRUE(canvas.captions.empty()) << c.what;
    }
}

// ------------------------------------------------------------- probe --

TEST(Probe, HexSplitTexts) {
    struct Case {
        common::Colour colour;
        const char *red, *green, *blue;
    };
    const Case cases[] = {
        {510, "254", "1", "0"},  // 1FE, padded to 0001FE
        {common::RGB(64, 64, 64), "64", "64", "64"},
        {common::RGB(255, 255, 255), "255", "255", "255"},
        {common::RGB(255, 254, 254), "255", "254", "254"},
    };
    for (const Case& c : cases) {
        const std::optional<ProbeTexts> t = probeTexts(c.colour);
        ASSERT_TRUE(t) << c.colour;
        EXPECT_EQ(t->red, c.red) << c.colour;
        EXPECT_EQ(t->green, c.green) << c.colour;
        EXPECT_EQ(t->blue, c.blue) << c.colour;
    }
    // Outside the window Point gives -1: no colour, so no texts (its hex
    // split would read white).
    EXPECT_FALSE(probeTexts(common::kNoColour));
}

}  // namespace
}  // namespace pastrevo
