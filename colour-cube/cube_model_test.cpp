// The colour cube program's computations without any window.
#include "cube_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <tuple>

namespace nelbat {
namespace {

using common::RGB;

// Also the colour that Played gives any drawing step that carries no colour of its own, as the
// cube's plain edges and the cage's guides do.
constexpr Colour kWhite = 0xFFFFFF;
// The axis colours in the packed form the tests expect common::RGB to give, red in the low byte:
// RGB(255, 0, 0) is 0x0000FF and RGB(0, 0, 255) is 0xFF0000.
constexpr Colour kRedAxis = 0x0000FF, kGreenAxis = 0x00FF00, kBlueAxis = 0xFF0000;

// Plays a drawing as the picture box would and records what it puts down.
struct Played {
    // One line as it was put down; dotted is true only for pen style 2, and kept records whether
    // AutoRedraw was on at that moment.
    struct Segment {
        PlanePoint from, to;
        Colour colour;
        bool dotted;
        bool kept;
        int width;
    };
    // Boxes keep the raw style number rather than a dotted flag, so a test can check that every
    // section is solid (style 0).
    struct Rect {
        PlanePoint a, b;
        Colour colour;
        int style;
        int width;
    };
    std::vector<Segment> segments;
    std::vector<Rect> boxes;
    // Number of Cls steps; the cage drawing must clear exactly once.
    int clears = 0;
    // Starts from startKept and follows every AutoRedraw step, so each segment can record whether
    // it went into the kept image.
    bool autoRedraw = false;
    int width = 1;
    int style = 0;

    // Replays the steps in order while tracking the pen position: Line, LineTo and Box all leave
    // the pen at their second point, and Cls puts it back at the origin, so a LineTo starts where
    // the previous step ended.
    explicit Played(const Drawing& drawing, bool startKept = false) : autoRedraw(startKept) {
        PlanePoint current{0, 0};
        for (const DrawOp& op : drawing) {
            const Colour colour = op.colour.value_or(kWhite);
            switch (op.kind) {
                case DrawKind::AutoRedraw:
                    autoRedraw = op.value != 0;
                    break;
                case DrawKind::DrawWidth:
                    width = op.value;
                    break;
                case DrawKind::DrawStyle:
                    style = op.value;
                    break;
                case DrawKind::Cls:
                    ++clears;
                    current = {0, 0};
                    break;
                case DrawKind::Line:
                    segments.push_back(
                        {{op.x1, op.y1}, {op.x2, op.y2}, colour, style == 2, autoRedraw, width});
                    current = {op.x2, op.y2};
                    break;
                case DrawKind::LineTo:
                    // LineTo carries only its end point; its start is the pen position left by the
                    // previous step.
                    segments.push_back({current, {op.x2, op.y2}, colour, style == 2, autoRedraw, width});
                    current = {op.x2, op.y2};
                    break;
                case DrawKind::Box:
                    boxes.push_back({{op.x1, op.y1}, {op.x2, op.y2}, colour, style, width});
                    current = {op.x2, op.y2};
                    break;
                case DrawKind::PSet:
                    // Any dot is a test failure, but replay goes on so the remaining checks still
                    // report.
                    ADD_FAILURE() << "the cube's drawings have no dots";
                    break;
            }
        }
    }
};

// An edge without its direction, for comparing sets of edges.
using Edge = std::tuple<float, float, float, float, Colour, bool>;
// Orders the two ends by (x, y) so that the same edge drawn in either direction compares equal,
// e.g. the green axis (0, 0) to (-85, 85) becomes {-85, 85, 0, 0}.
Edge edgeOf(const Played::Segment& s) {
    auto a = std::make_pair(s.from.x, s.from.y), b = std::make_pair(s.to.x, s.to.y);
    if (b < a) std::swap(a, b);
    return {a.first, a.second, b.first, b.second, s.colour, s.dotted};
}

// Only the reference corner and edge length are set; the observer, steps, frame mode and counter
// stay 0.
CubeVars cage(int r, int g, int b, int e) {
    CubeVars v;
    v.refRed = std::int16_t(r);
    v.refGreen = std::int16_t(g);
    v.refBlue = std::int16_t(b);
    v.edgeLength = std::int16_t(e);
    return v;
}

// ---------------------------------------------------------- projection --

TEST(Projection, CornersOfTheCube) {
    // Exact float comparison works because every case's green is a multiple of 3: e.g. (180, 150,
    // 160) gives x = 180 - 50 = 130 and y = 160 + 50 = 210.
    struct Case {
        int r, g, b;
        float x, y;
    } cases[] = {
        {0, 0, 0, 0, 0},         {255, 0, 0, 255, 0},       {0, 0, 255, 0, 255},
        {255, 0, 255, 255, 255}, {0, 255, 0, -85, 85},      {255, 255, 0, 170, 85},
        {0, 255, 255, -85, 340}, {255, 255, 255, 170, 340}, {180, 150, 160, 130, 210},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(project(c.r, c.g, c.b), (PlanePoint{c.x, c.y})) << c.r << "," << c.g << "," << c.b;
    }
}

// ---------------------------------------------------------------- cube --

TEST(CubeDrawing, TwelveEdgesKeptWithAxesInColourAndHiddenCornerDotted) {
    // Replay starts with AutoRedraw off, so the kept check below passes only because cubeDrawing
    // itself switches it on first.
    const Played p(cubeDrawing());
    std::set<Edge> drawn;
    for (const auto& s : p.segments) {
        EXPECT_TRUE(s.kept);
        EXPECT_EQ(s.width, 1);
        drawn.insert(edgeOf(s));
    }
    // The count matters beside the set comparison: a duplicated edge would collapse in the set and
    // go unnoticed otherwise.
    EXPECT_EQ(p.segments.size(), 12u);
    const std::set<Edge> expected = {
        // The axes from the black corner.
        {0, 0, 255, 0, kRedAxis, false},
        {-85, 85, 0, 0, kGreenAxis, false},
        {0, 0, 0, 255, kBlueAxis, false},
        // The three edges at the hidden yellow corner (170, 85).
        {-85, 85, 170, 85, kWhite, true},
        {170, 85, 255, 0, kWhite, true},
        {170, 85, 170, 340, kWhite, true},
        // The other six.
        {0, 255, 255, 255, kWhite, false},
        {170, 340, 255, 255, kWhite, false},
        {-85, 340, 170, 340, kWhite, false},
        {-85, 85, -85, 340, kWhite, false},
        {255, 0, 255, 255, kWhite, false},
        {-85, 340, 0, 255, kWhite, false},
    };
    // The dotted flags prove the style switches land on exactly the three edges at (170, 85) and
    // nowhere else.
    EXPECT_EQ(drawn, expected);
    // Afterwards nothing more is kept, the pen is thin and the screen shows
    // the kept cube alone.
    EXPECT_FALSE(p.autoRedraw);
    EXPECT_EQ(p.width, 1);
    ASSERT_FALSE(cubeDrawing().empty());
    EXPECT_EQ(cubeDrawing().back().kind, DrawKind::Cls);
    EXPECT_EQ(cubeDrawing().front(), common::draw::autoRedraw(true));
}

// ---------------------------------------------------------------- cage --

TEST(CageDrawing, StartCageGuidesSectionsAndFrontFace) {
    // The reference (180, 150, 160) and edge 25 are what the sliders 75, 105, 95 give through
    // sliderComponent.
    CubeVars v = cage(180, 150, 160, 25);
    const Drawing d = drawCage(v);
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.front().kind, DrawKind::Cls);  // the previous overlay goes first
    const Played p(d);
    EXPECT_EQ(p.clears, 1);

    // Four dotted white guides, then two solid lines over the cage.
    ASSERT_EQ(p.segments.size(), 6u);
    struct Guide {
        float x1, y1, x2, y2;
    } guides[] = {{-50, 50, 130, 50}, {130, 50, 180, 0}, {130, 50, 130, 210}, {130, 210, 0, 160}};
    for (int i = 0; i < 4; ++i) {
        const auto& s = p.segments[i];
        EXPECT_EQ(s.from, (PlanePoint{guides[i].x1, guides[i].y1})) << i;
        EXPECT_EQ(s.to, (PlanePoint{guides[i].x2, guides[i].y2})) << i;
        EXPECT_TRUE(s.dotted) << i;
        EXPECT_EQ(s.colour, kWhite) << i;
        // Nothing in the cage is kept: replay starts with AutoRedraw off and drawCage never turns
        // it on.
        EXPECT_FALSE(s.kept) << i;
    }
    EXPECT_EQ(edgeOf(p.segments[4]), (Edge{0, 255, 255, 255, kWhite, false}));
    EXPECT_EQ(edgeOf(p.segments[5]), (Edge{0, 0, 0, 255, kBlueAxis, false}));

    // 26 cross-sections from the back to the front, then the front face.
    ASSERT_EQ(p.boxes.size(), 27u);
    for (size_t i = 0; i < p.boxes.size(); ++i) {
        const auto& b = p.boxes[i];
        EXPECT_EQ(b.style, 0) << i;
        EXPECT_EQ(b.width, 1) << i;
        EXPECT_EQ(b.colour, i + 1 < p.boxes.size() ? kCageColour : kFrontFace) << i;
        EXPECT_FLOAT_EQ(b.b.x - b.a.x, 25) << i;
        EXPECT_FLOAT_EQ(b.b.y - b.a.y, 25) << i;
    }
    // The back section has depth (150 + 25) / 3 = 58.33, so x = 180 - 58.33 = 121.67 and y = 160 +
    // 58.33 = 218.33.
    EXPECT_FLOAT_EQ(p.boxes[0].a.x, 121.666666f);
    EXPECT_FLOAT_EQ(p.boxes[0].a.y, 218.333333f);
    // The exact float of the double computation, pinning down that drawCage rounds once at the end
    // rather than per term.
    EXPECT_EQ(p.boxes[0].a.x, float(180 - 175.0 / 3));
    // The last section has depth 0, so it coincides with the front face drawn after it.
    EXPECT_EQ(p.boxes[25].a, (PlanePoint{130, 210}));
    EXPECT_EQ(p.boxes[26].a, (PlanePoint{130, 210}));
    EXPECT_EQ(p.boxes[26].b, (PlanePoint{155, 235}));
    // Each section lies a third of a unit further forward than the one before.
    for (size_t i = 1; i < 26; ++i) EXPECT_NEAR(p.boxes[i - 1].a.x - p.boxes[i].a.x, -1.0 / 3, 1e-4) << i;

    // The loop ends only when the counter drops below 0, so the shared state variable is left at
    // -1.
    EXPECT_EQ(v.cageDepth, -1);  // the counter ran past 0
}

TEST(CageDrawing, SmallestCageIsTwoSectionsAndTheFrontFace) {
    CubeVars v = cage(180, 150, 160, 1);
    const Played p(drawCage(v));
    ASSERT_EQ(p.boxes.size(), 3u);
    // Depth (150 + 1) / 3 is computed exactly as project does for green 151, so the points match
    // to the bit.
    EXPECT_EQ(p.boxes[0].a, project(180, 151, 160));  // green G + 1
    EXPECT_EQ(p.boxes[1].a, project(180, 150, 160));
    EXPECT_EQ(p.boxes[2].a, p.boxes[1].a);
    EXPECT_EQ(p.boxes[2].b, p.boxes[1].b);
    EXPECT_EQ(p.boxes[2].colour, kFrontFace);
}

TEST(CageDrawing, GuidesAtTheAxes) {
    // In the black corner every guide shrinks to the origin.
    CubeVars black = cage(0, 0, 0, 10);
    const Played p(drawCage(black));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.segments[i].from, (PlanePoint{0, 0})) << i;
        EXPECT_EQ(p.segments[i].to, (PlanePoint{0, 0})) << i;
    }
    // The back section at depth (0 + 10) / 3 still moves into the green depth even in the black
    // corner.
    EXPECT_EQ(p.boxes.front().a, project(0, 10, 0));
    // With no green the first guide runs along the red axis.
    CubeVars floor = cage(100, 0, 40, 10);
    const Played q(drawCage(floor));
    EXPECT_EQ(q.segments[0].from, (PlanePoint{0, 0}));
    EXPECT_EQ(q.segments[0].to, (PlanePoint{100, 0}));
}

TEST(CageDrawing, CageIsNotLimitedToTheCubeOrThePicture) {
    // Expected extents: at (255, 0, 255) the front face reaches x = 305 and the back section y =
    // 255 + 50/3 + 50; at the white corner x peaks at 255 - 85 + 50 and y at 255 + 305/3 + 50.
    struct Case {
        int r, g, b, e;
        double maxX, maxY;
    } cases[] = {
        {255, 0, 255, 50, 305, 305 + 50.0 / 3},
        {255, 255, 255, 50, 255 - 255.0 / 3 + 50, 255 + 305.0 / 3 + 50},
    };
    for (const auto& c : cases) {
        CubeVars v = cage(c.r, c.g, c.b, c.e);
        const Played p(drawCage(v));
        float maxX = -1e9f, maxY = -1e9f;
        for (const auto& b : p.boxes) maxX = std::max(maxX, b.b.x), maxY = std::max(maxY, b.b.y);
        EXPECT_FLOAT_EQ(maxX, float(c.maxX)) << c.r << "," << c.g << "," << c.b;
        EXPECT_FLOAT_EQ(maxY, float(c.maxY)) << c.r << "," << c.g << "," << c.b;
    }
    // The white corner's back square reaches above the picture's top (400).
    CubeVars white = cage(255, 255, 255, 50);
    // 255 + (255 + 50) / 3 + 50 = 406.667, beyond the picture's top of 400 set by kScaleTop.
    EXPECT_NEAR(Played(drawCage(white)).boxes.front().b.y, 406.667, 1e-3);
}

// The largest intermediate here is green 255 plus depth 50, i.e. 305, which the checked Int16
// holds.
TEST(CageDrawing, ExtremesStayWithin16Bits) {
    // The largest edge at the far corner: the counter and the sums never
    // overflow.
    CubeVars v = cage(255, 255, 255, 50);
    EXPECT_NO_THROW(drawCage(v));
    EXPECT_EQ(v.cageDepth, -1);
}

// ------------------------------------------------------- random numbers --

TEST(Rnd, SameSequenceOnEveryRunAndAfterRestart) {
    // The first numbers of an unseeded run.
    const float first[] = {0.705547512f, 0.53342402f, 0.579518616f,  0.289562464f,
                           0.301948011f, 0.7747401f,  0.0140176415f, 0.760723591f};
    restartRnd();
    for (float f : first) EXPECT_EQ(Rnd(), f);
    restartRnd();
    EXPECT_EQ(Rnd(), first[0]);
    // A fresh RandomSequence starts from kStart as well and does not share state with the
    // program's sequence behind Rnd.
    RandomSequence own;
    EXPECT_EQ(own.next(), first[0]);
    // After one step the state is the 24-bit value whose ratio to 2^24 is first[0].
    EXPECT_EQ(own.state(), 11837123u);
}

TEST(Rnd, FullPeriodInZeroToOne) {
    RandomSequence s;
    float lowest = 1, highest = 0;
    std::uint32_t steps = 0;
    do {
        const float r = s.next();
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        ++steps;
    } while (s.state() != RandomSequence::kStart && steps <= (1u << 24));
    // A period of exactly 2^24 means each state from 0 to 2^24 - 1 comes once, which fixes the
    // lowest and highest numbers below.
    EXPECT_EQ(steps, 1u << 24);  // every 24-bit state once
    EXPECT_EQ(lowest, 0.0f);
    EXPECT_EQ(highest, 1.0f - 1.0f / 16777216);
}

// ------------------------------------------------------------ observer --

float rndOf(std::uint32_t x) {
    // The number the sequence yields when its state is x.
    return float(x) / 16777216.0f;
}

TEST(ObserverStep, RoundsTheSinglePrecisionProductHalvesToEven) {
    struct Case {
        float rnd;
        int edge;
        int step;
    } cases[] = {
        {0.0f, 25, 0},
        {0.5f, 1, 0},  // 0.5 to even
        {0.5f, 3, 2},  // 1.5 to even
        {0.5f, 5, 2},  // 2.5 to even
        {0.5f, 25, 12},
        {rndOf(0xFFFFFF), 50, 50},
        {0.3f, 1, 0},
        {0.7f, 1, 1},
        // Products that the float rounds onto a half: double precision would
        // give 3 (3.4999999) and 3 (2.5000001).
        {rndOf(11744051), 5, 4},
        {rndOf(13981014), 3, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(randomStep(c.rnd, std::int16_t(c.edge)), c.step) << c.rnd << " x " << c.edge;
    }
}

TEST(ObserverStep, EndsComeUpHalfAsOftenAsTheMiddle) {
    // Over the whole period every number comes once.
    RandomSequence s;
    long counts[3] = {};
    // With edge 2 the step indexes counts directly; over the full period each state x in 0..2^24-1
    // is used once.
    for (std::uint32_t i = 0; i < (1u << 24); ++i) ++counts[randomStep(s.next(), 2)];
    // Product = x / 2^23, which is at most 0.5 for x up to 2^22, giving 2^22 + 1 states; 2.0 is
    // reached from x = 3 * 2^22, giving 2^22 states, and the middle gets the remaining 2^23 - 1.
    EXPECT_EQ(counts[0], (1 << 22) + 1);  // up to and with 0.25, the tie to 0
    EXPECT_EQ(counts[1], (1 << 23) - 1);
    EXPECT_EQ(counts[2], 1 << 22);  // from 0.75, the tie to 2
}

// A fixed list of random numbers.
struct Script {
    // Numbers are handed out front first; a case must list exactly as many as are drawn, since
    // front() on an empty deque is undefined.
    std::deque<float> numbers;
    float operator()() {
        float r = numbers.front();
        numbers.pop_front();
        return r;
    }
};

TEST(ObserverStep, StepsInOrderRedGreenBlueAndTheObserversColour) {
    struct Case {
        int v1, v2, v3, edge;
        std::deque<float> rnd;
        int steps[3];
        int observer[3];
        Colour shown;
    } cases[] = {
        // The start reference (180, 150, 160), edge 25.
        {75, 105, 95, 25, {0.0f, rndOf(0xFFFFFF), 0.5f}, {0, 25, 12}, {180, 175, 172}, RGB(180, 175, 172)},
        // Edge 1: the steps are drawn and shown, the colour stays the reference.
        {75, 105, 95, 1, {0.6f, 0.2f, 0.5f}, {1, 0, 0}, {180, 150, 160}, RGB(180, 150, 160)},
        {75, 105, 95, 1, {0.9f, 0.9f, 0.9f}, {1, 1, 1}, {180, 150, 160}, RGB(180, 150, 160)},
        // The white corner with the largest cage: components above 255 show
        // as 255.
        {0, 0, 0, 50, {rndOf(0xFFFFFF), 0.3f, 0.0f}, {50, 15, 0}, {305, 270, 255}, RGB(255, 255, 255)},
        // The black corner.
        {255, 255, 255, 50, {0.0f, 0.0f, 0.01f}, {0, 0, 0}, {0, 0, 0}, RGB(0, 0, 0)},
    };
    for (auto& c : cases) {
        CubeVars v;
        v.edgeLength = std::int16_t(c.edge);
        Script script{c.rnd};
        takeObserverStep(v, std::int16_t(c.v1), std::int16_t(c.v2), std::int16_t(c.v3), script);
        // An empty script proves exactly three numbers were drawn, one per component.
        EXPECT_TRUE(script.numbers.empty());
        EXPECT_EQ(v.stepRed, c.steps[0]);
        EXPECT_EQ(v.stepGreen, c.steps[1]);
        EXPECT_EQ(v.stepBlue, c.steps[2]);
        EXPECT_EQ(v.observerRed, c.observer[0]);
        EXPECT_EQ(v.observerGreen, c.observer[1]);
        EXPECT_EQ(v.observerBlue, c.observer[2]);
        EXPECT_EQ(observerColour(v), c.shown);
    }
}

TEST(ObserverStep, WandersThroughTheWholeStartCage) {
    CubeVars v;
    v.edgeLength = 25;
    restartRnd();
    std::set<int> reds, greens, blues;
    for (int i = 0; i < 2000; ++i) {
        // Passing Rnd itself draws from the program's sequence, restarted just above so the run
        // repeats.
        takeObserverStep(v, 75, 105, 95, Rnd);
        reds.insert(v.observerRed);
        greens.insert(v.observerGreen);
        blues.insert(v.observerBlue);
    }
    // 26 distinct reds from 180 to 205 mean every step from 0 to 25 came up at least once in 2000
    // ticks.
    EXPECT_EQ(reds.size(), 26u);
    EXPECT_EQ(*reds.begin(), 180);
    EXPECT_EQ(*reds.rbegin(), 205);
    EXPECT_EQ(*greens.begin(), 150);
    EXPECT_EQ(*greens.rbegin(), 175);
    EXPECT_EQ(*blues.begin(), 160);
    EXPECT_EQ(*blues.rbegin(), 185);
}

// ------------------------------------------------- reference and frame --

TEST(Reference, InvertedSlidersAndTheFrame) {
    CubeVars v;
    setReference(v, 75, 105, 95);
    EXPECT_EQ(v.refRed, 180);
    EXPECT_EQ(v.refGreen, 150);
    EXPECT_EQ(v.refBlue, 160);
    EXPECT_EQ(referenceColour(v), RGB(180, 150, 160));
    // 255 - 0 = 255, 255 - 255 = 0 and 255 - 128 = 127, so the sliders read inverted.
    setReference(v, 0, 255, 128);
    EXPECT_EQ(referenceColour(v), RGB(255, 0, 127));

    v.frameMode = 1;
    EXPECT_EQ(frameColour(v), referenceColour(v));
    // 1 - 1 = 0; a second toggle gives 1 - 0 = 1, so the mode alternates between 0 and 1.
    toggleFrame(v);
    EXPECT_EQ(v.frameMode, 0);
    EXPECT_EQ(frameColour(v), RGB(0, 0, 0));
    toggleFrame(v);
    EXPECT_EQ(v.frameMode, 1);
}

}  // namespace
}  // namespace nelbat
