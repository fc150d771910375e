/*
 * Exercises drawTriangleDots and probeColour without any window. draw() runs one complete drawing
 * with brightenMode preset and records every dot's counters, position and split colour. plain()
 * and brightened() each cache one drawing in a function-local static, so every test reads the same
 * two runs. The drawing tests check pass counts, landmark dots, component sums and brightness. The
 * probe tests call probeColour directly with chosen colours and gain variables.
 */
#include "triangle_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kelmora {
namespace {

using common::Components;

// Shares are the window variables at the moment plot is called, not recomputed from the position.
struct Dot {
    float shareRed;
    float shareGreen;
    float x;
    float y;
    // Holds the components of the colour handed to plot.
    Components colour;
};

struct Drawing {
    std::vector<Dot> dots;
    TriangleVars vars;  // as the drawing left them
};

// Reserving 126000 covers the 125664 dots without reallocation.
Drawing draw(int mode) {
    Drawing d;
    d.vars.brightenMode = common::Int16(std::int16_t(mode));
    d.dots.reserve(126000);
    TriangleVars& v = d.vars;
    drawTriangleDots(v, [&](float x, float y, common::Colour colour) {
        // Reads v's counters, which drawTriangleDots has already set for this dot before calling
        // plot.
        d.dots.push_back({v.shareRed, v.shareGreen, x, y, common::components(colour)});
    });
    return d;
}

const Drawing& plain() {
    // Built once on first use and then shared by all tests.
    static const Drawing d = draw(0);
    return d;
}
const Drawing& brightened() {
    static const Drawing d = draw(1);
    return d;
}

TEST(TriangleDrawing, PassCountsFollowSinglePrecision) {
    for (const Drawing* d : {&plain(), &brightened()}) {
        const auto& dots = d->dots;
        // 125751 is 501 + 500 + … + 1 = 501·502/2.
        ASSERT_EQ(dots.size(), 125751u - 87u);

        // Split into outer passes by the red share; exact arithmetic would give
        // pass p (1-based) 502 - p dots.
        std::vector<long> passSizes;
        for (size_t i = 0; i < dots.size(); ++i) {
            // A new pass starts whenever the red share changes. This relies on red staying fixed
            // through each inner loop.
            if (i == 0 || dots[i].shareRed != dots[i - 1].shareRed) passSizes.push_back(0);
            ++passSizes.back();
        }
        ASSERT_EQ(passSizes.size(), 501u);
        int shortPasses = 0;
        long firstShort = 0;
        for (long p = 1; p <= 501; ++p) {
            const long size = passSizes[p - 1];
            if (size == 502 - p) continue;
            // A pass that is not full must be exactly one dot short, never more.
            EXPECT_EQ(size, 501 - p) << "pass " << p;
            if (++shortPasses == 1) firstShort = p;
        }
        EXPECT_EQ(shortPasses, 87);
        EXPECT_EQ(firstShort, 208);
        EXPECT_EQ(passSizes.front(), 501);
        EXPECT_EQ(passSizes.back(), 1);

        // The counters are the window's: they keep the values that ended the loops.
        EXPECT_FLOAT_EQ(dots.back().shareRed, 0.9999942f);
        // After the loop the counter holds the value that ended it: one step past the last drawn
        // 0.9999942, about 1.0019942.
        EXPECT_FLOAT_EQ(d->vars.shareRed, 1.0019943f);
    }
}

TEST(TriangleDrawing, LandmarkDotsInBothModes) {
    const auto& dots = plain().dots;
    // Finds the dot whose shares lie closest in summed absolute difference. On ties min_element
    // keeps the first in drawing order.
    auto nearestShares = [&](double a, double b) {
        auto off = [&](const Dot& d) { return std::fabs(d.shareRed - a) + std::fabs(d.shareGreen - b); };
        return size_t(std::min_element(dots.begin(), dots.end(),
                                       [&](const Dot& x, const Dot& y) { return off(x) < off(y); }) -
                      dots.begin());
    };
    struct Case {
        const char* name;
        size_t index;
        double x, y, tolerance;
        Components plain, brightened;
    };
    const Case cases[] = {
        {"first", 0, 20, 30, 1e-5, {0, 0, 255}, {0, 0, 255}},
        {"second", 1, 20.256, 30.46, 1e-4, {0, 1, 254}, {0, 1, 255}},
        {"last of first pass", 500, 147.9993, 259.9987, 1e-4, {0, 255, 0}, {0, 255, 0}},
        {"last", dots.size() - 1, 274.9985, 30, 1e-4, {255, 0, 0}, {255, 0, 0}},
        {"blue-green middle", nearestShares(0, 0.5), 84.0, 145.0, 1e-3, {0, 128, 127}, {0, 255, 255}},
        // Exact products: plain blue 255 * 0.9 is 229.49999 with the float
        // shares (229.5 once rounded to float, which would give 230); the
        // brightened red gain product is 8.5000009.
        {"a 0.03, b 0.07", nearestShares(0.03, 0.07), 36.61, 46.1, 1e-3, {8, 18, 229}, {9, 20, 255}},
        // Brightened green product 8.5000004 (8.5 in float, which would give 8).
        {"a 0.008, b 0.032", nearestShares(0.008, 0.032), 26.136, 37.36, 1e-3, {2, 8, 245}, {2, 9, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Dot& p = plain().dots[c.index];
        const Dot& b = brightened().dots[c.index];
        EXPECT_NEAR(p.x, c.x, c.tolerance);
        EXPECT_NEAR(p.y, c.y, c.tolerance);
        // Positions must match bit for bit, since the mode only changes the gain and so the
        // colour.
        EXPECT_EQ(b.x, p.x);
        EXPECT_EQ(b.y, p.y);
        EXPECT_EQ(p.colour, c.plain);
        EXPECT_EQ(b.colour, c.brightened);
    }
}

TEST(TriangleDrawing, PlainDotsKeepTheSumAndGreyAtTheWhitePoint) {
    const auto& dots = plain().dots;
    // The centroid of the corners (20, 30), (148, 260) and (275, 30) is (443/3, 320/3), where all
    // three shares are about 1/3.
    auto distanceToWhite = [](const Dot& d) { return std::hypot(d.x - 443.0 / 3, d.y - 320.0 / 3); };
    const Dot& nearest = *std::min_element(dots.begin(), dots.end(), [&](const Dot& a, const Dot& b) {
        return distanceToWhite(a) < distanceToWhite(b);
    });
    // 255 · 1/3 rounds to 85 in each channel.
    EXPECT_EQ(nearest.colour, (Components{85, 85, 85}));

    for (const Dot& d : dots) {
        // The shares sum to about 1, so the products sum to about 255. Three separate roundings of
        // up to half a unit each can shift the integer sum by one either way.
        const int sum = d.colour.red + d.colour.green + d.colour.blue;
        ASSERT_TRUE(sum >= 254 && sum <= 256) << d.x << ", " << d.y;
    }
}

TEST(TriangleDrawing, BrightenedDotsReachFullBrightness) {
    for (const Dot& d : brightened().dots) {
        // The brightened gain 255/largestShare lifts the largest component to 255 at every dot.
        ASSERT_EQ(std::max({d.colour.red, d.colour.green, d.colour.blue}), 255) << d.x << ", " << d.y;
    }
}

// ---- Colour probe ----

static_assert(bandCounter(0) == 1 && bandCounter(kBandCount - 1) == 191);

// Band levels of a colour whose largest component is full, brightest first.
constexpr int kFalling[kBandCount] = {255, 237, 221, 205, 191, 177, 165, 153, 143, 133,
                                      123, 115, 107, 99,  92,  86,  80,  74,  69,  64};

TEST(ColourProbe, SharesCaptionsAndBands) {
    using Bands = std::vector<std::pair<int, Components>>;  // band index, colour
    // Channels that are present follow kFalling, and absent ones stay 0 in every band.
    auto falling = [](bool red, bool green, bool blue) {
        Bands bands;
        for (int k = 0; k < kBandCount; ++k)
            bands.push_back({k, {red ? kFalling[k] : 0, green ? kFalling[k] : 0, blue ? kFalling[k] : 0}});
        return bands;
    };
    // Black yields all-zero bands whatever the gain, since every product is 0.
    Bands black;
    for (int k = 0; k < kBandCount; ++k) black.push_back({k, {0, 0, 0}});

    struct Case {
        const char* name;
        common::Colour colour;
        const char* shares[3];
        const char* captions[3];
        Bands bands;
    };
    // As a worked case, brown 30/20/10 sums to 60, giving 50%, 33.3% rounded to 33 and 16.7%
    // rounded to 17. The largest component is 30, so the gain is 8.5 and band 0 is 255, 170, 85.
    const Case cases[] = {
        // Hex text "FF" only reads right once padded to six digits.
        {"pure red",
         common::RGB(255, 0, 0),
         {"100%", "0%", "0%"},
         {"r = 255", "g = 0", "b = 0"},
         falling(true, false, false)},
        {"background grey",
         common::RGB(64, 64, 64),
         {"33%", "33%", "33%"},
         {"r = 64", "g = 64", "b = 64"},
         falling(true, true, true)},
        {"blue-ish",
         common::RGB(31, 63, 127),
         {"14%", "29%", "57%"},
         {"r = 31", "g = 63", "b = 127"},
         {{0, {62, 126, 255}}, {19, {16, 32, 64}}}},
        {"brown",
         common::RGB(30, 20, 10),
         {"50%", "33%", "17%"},
         {"r = 30", "g = 20", "b = 10"},
         {{0, {255, 170, 85}}}},
        {"black", common::RGB(0, 0, 0), {"0%", "0%", "0%"}, {"r = 0", "g = 0", "b = 0"}, black},
        // Real white is a colour like any other.
        {"white",
         common::RGB(255, 255, 255),
         {"33%", "33%", "33%"},
         {"r = 255", "g = 255", "b = 255"},
         falling(true, true, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float gainFactor = 0;
        const std::optional<ProbeReading> r = probeColour(c.colour, gainFactor);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->redShareText, c.shares[0]);
        EXPECT_EQ(r->greenShareText, c.shares[1]);
        EXPECT_EQ(r->blueShareText, c.shares[2]);
        EXPECT_EQ(r->redCaption, c.captions[0]);
        EXPECT_EQ(r->greenCaption, c.captions[1]);
        EXPECT_EQ(r->blueCaption, c.captions[2]);
        // Only the listed bands are checked, so partial lists such as blue-ish test band 0 and
        // band 19 alone.
        for (const auto& [k, expected] : c.bands) {
            EXPECT_EQ(common::components(r->bandColours[k]), expected) << "band " << k;
        }
    }
}

TEST(ColourProbe, NoColourOutsideThePictureGivesNoReading) {
    // Point's -1 would split into 255, 255, 255: a white that is not there.
    float gainFactor = 0.25f;
    // kNoColour gives no reading, and the seeded 0.25 must survive unchanged.
    EXPECT_FALSE(probeColour(common::kNoColour, gainFactor));
    EXPECT_EQ(gainFactor, 0.25f);
}

TEST(ColourProbe, GainFactorIsOverwrittenAndLeftAfterTheLastBand) {
    // The window's gain variable is shared with the triangle; whatever it held
    // before must not matter, and it keeps the gain one step past band 19.
    float fromZero = 0;
    float fromLeftover = 255;
    const std::optional<ProbeReading> a = probeColour(common::RGB(255, 0, 0), fromZero);
    const std::optional<ProbeReading> b = probeColour(common::RGB(255, 0, 0), fromLeftover);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->bandColours, b->bandColours);
    EXPECT_EQ(fromZero, fromLeftover);
    // For pure red the largest component is 255, so band 0 uses gain 1. After twenty
    // multiplications by 0.93 the variable is near 0.93^20, about 0.234. The tolerance absorbs the
    // single-precision rounding at each step.
    EXPECT_NEAR(fromZero, std::pow(0.93, 20), 1e-6);
}

}  // namespace
}  // namespace kelmora
