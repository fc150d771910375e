/*
 * Checks the filter model through a Window struct that models the filter window. Its controls are
 * plain values, and its handlers call the model functions in the same order as the real window, so
 * the tests check the calling order as well as the numbers. Picture keeps the drawing operations
 * since it was last cleared. Both a new BackColor and a Cls clear it, so a spectrum drawn before
 * its box is recoloured would not survive. The fixture loads and paints under the English locale.
 * The tests then cover the start state, presets, worked settings, palette clicks and typed entry.
 */
#include "filter_model.h"

#include <common/testing/scoped_locale.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace trova;
using common::Colour;
using common::RGB;

namespace {

// Stand-in for the window: the controls as plain values, driven the way the
// window's handlers drive them, so that the calling order is exercised too.
struct Picture {
    Colour back = 0;
    Drawing drawn;  // what is on the box since it was last cleared

    // Setting a BackColor erases what was drawn. So every handler below recolours a picture first
    // and draws its spectrum after.
    void setBackColor(Colour c) {
        back = c;
        drawn.clear();
    }
    // Ops are replayed in order. A Cls drops everything gathered so far, so a spectrum starting
    // with Cls leaves only its own curve plus what follows it.
    void replay(const Drawing& ops) {
        for (const DrawOp& op : ops)
            if (op.kind == DrawKind::Cls)
                drawn.clear();
            else
                drawn.push_back(op);
    }
};

// Arrays are indexed by control number: text[1] is Text1, picture[5] is Picture5, strip[f] belongs
// to filter f. Index 0 of text, picture and strip is never used.
struct Window : FilterVars {
    std::array<std::string, 16> text;  // Text1 .. Text15
    std::array<Picture, 6> picture;    // Picture1 .. Picture5
    std::array<Colour, 5> strip{};     // filter strips of filters 1 .. 4
    std::array<Colour, 4> segment{};   // Label18, Label19, Label20, Label23
    std::array<Colour, 24> swatch{};   // palette labels in load order
    // The selected option button, 1 to 4. It starts at 1, as Option1 is checked in the design.
    int option = 1;

    // Load computes no filter colour. The beam is shown while filterR1 and its siblings are still
    // empty, which the first test relies on.
    void load() {
        loadTransmissions(*this);
        for (size_t i = 0; i < kPalette.size(); ++i)
            swatch[i] = RGB(kPalette[i].red, kPalette[i].green, kPalette[i].blue);
        showBeam(updateBeam(*this));
    }
    // The same per-filter order as Form1::Paint: colour (which clears the picture), then spectrum,
    // then axes. The beam comes last, once all four filters are current.
    void paint() {
        for (int f = 1; f <= 4; ++f) {
            showFilter(f, updateFilterColour(*this, f));
            picture[f].replay(drawFilterSpectrum(*this, f));
            picture[f].replay(drawFilterAxes());
        }
        showBeam(updateBeam(*this));
    }
    // Any key goes to enterTransmission. Only Enter returns a filter, and only then are the filter
    // and beam refreshed. The beam is updated before the spectrum is drawn, as in
    // Form1::Text_KeyPress.
    void keyPress(int box, std::int16_t key) {
        if (int f = enterTransmission(*this, box, key, text[box])) {
            showFilter(f, updateFilterColour(*this, f));
            showBeam(updateBeam(*this));
            picture[f].replay(drawFilterSpectrum(*this, f));
            picture[f].replay(drawFilterAxes());
        }
    }
    // Puts typed text into the box and confirms it with Enter.
    void enter(int box, const std::string& typed) {
        text[box] = typed;
        keyPress(box, kEnterKey);
    }
    // The computed filter colour is shown first and then overwritten by the exact swatch colour on
    // strip and picture. The spectrum is drawn after both recolourings. The beam is refreshed even
    // when no option is selected.
    void clickSwatch(int index) {
        int f = selectedFilter(option == 1, option == 2, option == 3, option == 4);
        pickSwatch(*this, f, swatch[index]);
        if (f) {
            showFilter(f, updateFilterColour(*this, f));
            strip[f] = pickedBackColor(*this);
            picture[f].setBackColor(pickedBackColor(*this));
            picture[f].replay(drawFilterSpectrum(*this, f));
            picture[f].replay(drawFilterAxes());
        }
        showBeam(updateBeam(*this));
    }
    void preset(int n) {
        for (int f = 1; f <= 4; ++f) {
            setPresetFilter(*this, n, f);
            showFilter(f, updateFilterColour(*this, f));
            picture[f].replay(drawFilterSpectrum(*this, f));
            picture[f].replay(drawFilterAxes());
        }
        showBeam(updateBeam(*this));
    }
    void click(Segment s) { showReadout(probe(*this, s)); }
    void clickLabel23() { showBeam(updateBeam(*this)); }

    // Text(3f-2) is red, Text(3f-1) green and Text(3f) blue. For filter 2 that is boxes 4, 5 and
    // 6.
    void showFilter(int f, const FilterDisplay& d) {
        text[3 * f - 2] = d.redText;
        text[3 * f - 1] = d.greenText;
        text[3 * f] = d.blueText;
        picture[f].setBackColor(d.colour);
        strip[f] = d.colour;
    }
    void showBeam(const BeamDisplay& d) {
        segment = d.segments;
        showReadout(d.readout);
    }
    void showReadout(const Readout& r) {
        text[13] = r.redText;
        text[14] = r.greenText;
        text[15] = r.blueText;
        picture[5].replay(r.spectrum);
    }

    std::array<std::string, 3> readout() const { return {text[13], text[14], text[15]}; }
};

using Texts = std::array<std::string, 3>;

using common::draw::cls;
using common::draw::line;
using common::draw::lineTo;

// The step curve the model draws: blue from x 0 to 50, green from 50 to 100, red from 100 to 150.
// For example, stepCurve(95, 90, 30) runs at height 30, steps up to 90 at x 50, then to 95 at x
// 100.
Drawing stepCurve(float r, float g, float b) {
    return {line(0, b, 50, b), lineTo(50, g), lineTo(100, g), lineTo(100, r), lineTo(150, r)};
}
// Takes `a` by value so the result can be built without touching the caller's drawing.
Drawing concat(Drawing a, const Drawing& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The filter axes reach down to -10, the beam axes only to -5.
const Drawing kFilterAxes = {line(-10, 0, 150, 0), line(0, -10, 0, 105)};
const Drawing kBeamAxes = {line(-5, 0, 150, 0), line(0, -5, 0, 105)};

// English locale makes "." the displayed decimal sign for every test that does not set its own.
class FilterWindow : public ::testing::Test {
protected:
    void SetUp() override {
        w.load();
        w.paint();
    }
    common::testing::ScopedLocale locale{common::testing::english};
    Window w;
};

}  // namespace

// ---- Start state ----

TEST(FilterStart, LoadLeavesFirstSegmentBlackUntilFirstPaint) {
    // Without a Paint the filter colours are empty. So the first segment, which shows filter 1's
    // colour, is black, while the later segments already come out white from the transmissions of
    // 100.
    Window w;
    w.load();
    EXPECT_EQ(w.transR1, Variant::integer(100));
    EXPECT_EQ(w.segment[0], RGB(0, 0, 0));  // filter colours still empty
    EXPECT_EQ(w.segment[1], RGB(255, 255, 255));
    EXPECT_EQ(w.readout(), (Texts{"100", "100", "100"}));
    EXPECT_EQ(w.swatch[0], RGB(242, 25, 242));
    EXPECT_EQ(w.swatch[23], RGB(216, 210, 204));
}

// After Paint every filter shows 254 per band for 100 %, while segments after filter 1 reach 255.
TEST_F(FilterWindow, StartStateAfterFirstPaint) {
    for (int f = 1; f <= 4; ++f) {
        EXPECT_EQ(w.picture[f].back, RGB(254, 254, 254)) << f;
        EXPECT_EQ(w.strip[f], RGB(254, 254, 254)) << f;
        EXPECT_EQ(w.picture[f].drawn, concat(stepCurve(100, 100, 100), kFilterAxes)) << f;
    }
    for (int box = 1; box <= 15; ++box) EXPECT_EQ(w.text[box], "100") << box;
    EXPECT_EQ(w.segment, (std::array<Colour, 4>{RGB(254, 254, 254), RGB(255, 255, 255), RGB(255, 255, 255),
                                                RGB(255, 255, 255)}));
    EXPECT_EQ(w.picture[5].drawn, concat(stepCurve(100, 100, 100), kBeamAxes));
    EXPECT_EQ(w.outB, 100.0f);
}

// ---- Presets ----

TEST_F(FilterWindow, PresetsGiveTheirColoursSegmentsAndProbes) {
    // Preset 2's four filters share red 95, green 90, blue 30. The light after filter k is the
    // k-fold product: emerging red 100·0.95⁴ = 81.45 shows 81, green 65.61 shows 66, blue 0.81
    // shows 1. After filter 2 the values are 90.25, 81 and 9; after filter 3 they are 85.7, 72.9
    // and 2.7, shown as 86, 73 and 3. Segment colours use 255 times the same products, e.g.
    // 255·0.81 = 206.55 gives 207.
    struct Case {
        int preset;
        std::array<Colour, 4> filters;
        std::array<Colour, 4> segments;
        Texts emerging, label19, label20;
    } cases[] = {
        {1,
         {RGB(25, 254, 254), RGB(254, 25, 254), RGB(254, 254, 25), RGB(254, 254, 254)},
         {RGB(25, 254, 254), RGB(26, 26, 255), RGB(26, 26, 26), RGB(26, 26, 26)},  // 25.5 to even 26
         {"10", "10", "10"},
         {"10", "10", "100"},
         {"10", "10", "10"}},
        {2,
         {RGB(242, 229, 76), RGB(242, 229, 76), RGB(242, 229, 76), RGB(242, 229, 76)},
         {RGB(242, 229, 76), RGB(230, 207, 23), RGB(219, 186, 7), RGB(208, 167, 2)},
         {"81", "66", "1"},
         {"90", "81", "9"},
         {"86", "73", "3"}},
        {3,
         {RGB(242, 76, 229), RGB(242, 76, 229), RGB(242, 76, 229), RGB(242, 76, 229)},
         {RGB(242, 76, 229), RGB(230, 23, 207), RGB(219, 7, 186), RGB(208, 2, 167)},
         {"81", "1", "66"},
         {"90", "9", "81"},
         {"86", "3", "73"}},
        {4,
         {RGB(229, 76, 242), RGB(229, 76, 242), RGB(229, 76, 242), RGB(229, 76, 242)},
         {RGB(229, 76, 242), RGB(207, 23, 230), RGB(186, 7, 219), RGB(167, 2, 208)},
         {"66", "1", "81"},
         {"81", "9", "90"},
         {"73", "3", "86"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        // Probing first shows that choosing a preset replaces a probe readout with the emerging
        // light.
        w.click(Segment::AfterFilter3);  // a probe shown before is replaced
        w.preset(c.preset);
        for (int f = 1; f <= 4; ++f) {
            EXPECT_EQ(w.picture[f].back, c.filters[f - 1]) << f;
            EXPECT_EQ(w.strip[f], c.filters[f - 1]) << f;
            const auto& values = kPresets[c.preset - 1].filters[f - 1];
            EXPECT_EQ(w.text[3 * f - 2], std::to_string(values[0]));
            EXPECT_EQ(w.picture[f].drawn, concat(stepCurve(values[0], values[1], values[2]), kFilterAxes));
        }
        EXPECT_EQ(w.segment, c.segments);
        EXPECT_EQ(w.readout(), c.emerging);
        w.click(Segment::AfterFilter2);
        EXPECT_EQ(w.readout(), c.label19);
        w.click(Segment::AfterFilter3);
        EXPECT_EQ(w.readout(), c.label20);

        // Copying slices the Window down to its FilterVars. Applying the same preset again must
        // leave the model unchanged.
        FilterVars once = w;
        w.preset(c.preset);
        EXPECT_EQ(w.transB3, once.transB3);
        EXPECT_EQ(w.outR, once.outR);
    }
}

// The spectrum alone starts with Cls. In the window that Cls clears the picture before the curve
// is drawn.
TEST_F(FilterWindow, PresetTwoSpectrumSteps) {
    w.preset(2);
    // blue 30, green 90, red 95
    EXPECT_EQ(drawFilterSpectrum(w, 1), concat({cls()}, stepCurve(95, 90, 30)));
}

// ---- Worked settings ----

TEST_F(FilterWindow, AllTwelveAtFifty) {
    // Boxes 1 to 12 cover all three bands of all four filters.
    for (int box = 1; box <= 12; ++box) w.enter(box, "50");
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(w.picture[f].back, RGB(127, 127, 127)) << f;
    // 63.75, 31.875 and 15.9375 rounded
    EXPECT_EQ(w.segment,
              (std::array<Colour, 4>{RGB(127, 127, 127), RGB(64, 64, 64), RGB(32, 32, 32), RGB(16, 16, 16)}));
    // Emerging 100·0.5⁴ = 6.25 shows 6. After filter 2, 25. After filter 3, 12.5 shows 13.
    EXPECT_EQ(w.readout(), (Texts{"6", "6", "6"}));
    w.click(Segment::AfterFilter2);
    EXPECT_EQ(w.readout(), (Texts{"25", "25", "25"}));
    w.click(Segment::AfterFilter3);
    EXPECT_EQ(w.readout(), (Texts{"13", "13", "13"}));
}

// Box 1 is filter 1's red, and the other bands stay at 100.
TEST_F(FilterWindow, FilterOneRedAtThirty) {
    w.enter(1, "30");
    EXPECT_EQ(w.filterR1, Variant(76.0));  // 76.5 rounded down
    // Segments 1 to 3 all carry the same red, because the later filters pass red fully.
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(common::components(w.segment[s]).red, 76) << s;  // 76.5 to even
    EXPECT_EQ(w.text[13], "30");
}

// The shown text is built from the locale's own decimal sign. The box must then read back exactly
// what was typed.
TEST_F(FilterWindow, FractionalTransmissionShowsWithLocaleSign) {
    for (const char* name : {common::testing::english, common::testing::german}) {
        common::testing::ScopedLocale locale(name);
        std::string shown = std::string("50") + common::decimalSign() + "5";
        w.enter(1, shown);
        EXPECT_EQ(w.transR1, Variant(50.5));
        EXPECT_EQ(w.text[1], shown);
        EXPECT_EQ(w.filterR1, Variant(128.0));
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(common::components(w.segment[s]).red, 129) << s;  // 128.775
        // The emerging readout is a whole number, while the probe after filter 1 below shows 50.5
        // as entered.
        EXPECT_EQ(w.text[13], "51");
        w.click(Segment::AfterFilter1);
        EXPECT_EQ(w.readout(), (Texts{shown, "100", "100"}));
        EXPECT_EQ(w.picture[5].drawn, concat(stepCurve(50.5f, 100, 100), kBeamAxes));
        w.click(Segment::AfterFilter2);
        EXPECT_EQ(w.text[13], "51");
    }
}

// Box 5 is filter 2's green (3·2 − 1).
TEST_F(FilterWindow, BandAtZeroStaysZeroDownstream) {
    w.enter(5, "0");  // filter 2 green
    EXPECT_EQ(common::components(w.picture[2].back).green, 0);
    // Segment 0 shows filter 1's colour, which is still full green.
    EXPECT_EQ(common::components(w.segment[0]).green, 254);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(common::components(w.segment[s]).green, 0) << s;
    EXPECT_EQ(w.readout(), (Texts{"100", "0", "100"}));
    w.click(Segment::AfterFilter1);
    EXPECT_EQ(w.text[14], "100");
    w.click(Segment::AfterFilter2);
    EXPECT_EQ(w.text[14], "0");
    w.click(Segment::AfterFilter3);
    EXPECT_EQ(w.text[14], "0");
}

// The incoming light has no filter, so its spectrum is one flat line at 100 instead of a step
// curve.
TEST_F(FilterWindow, IncomingProbeIsFlatAndLabel23RestoresEmergingLight) {
    w.preset(2);
    w.click(Segment::Incoming);
    EXPECT_EQ(w.readout(), (Texts{"100", "100", "100"}));
    EXPECT_EQ(w.picture[5].drawn, concat({line(0, 100, 150, 100)}, kBeamAxes));
    Colour before = w.segment[3];
    w.clickLabel23();
    EXPECT_EQ(w.readout(), (Texts{"81", "66", "1"}));
    EXPECT_EQ(w.picture[5].drawn, concat(stepCurve(81, 66, 1), kBeamAxes));
    // Label23 re-shows the emerging readout and keeps the same segment colour.
    EXPECT_EQ(w.segment[3], before);
}

// ---- Palette ----

TEST_F(FilterWindow, EverySwatchGivesItsTransmissions) {
    // The expected transmissions per swatch, listed in kPalette's load order. Label44 and Label57
    // share one set of values.
    struct Case {
        std::string_view label;
        int red, green, blue;
    } cases[] = {
        {"Label35", 94, 9, 94},  {"Label36", 94, 47, 94}, {"Label37", 94, 80, 94}, {"Label38", 9, 94, 94},
        {"Label39", 47, 94, 94}, {"Label40", 80, 94, 94}, {"Label41", 94, 94, 9},  {"Label42", 94, 94, 47},
        {"Label43", 94, 94, 80}, {"Label44", 44, 47, 49}, {"Label45", 60, 62, 65}, {"Label46", 80, 82, 84},
        {"Label47", 9, 94, 9},   {"Label48", 47, 94, 47}, {"Label49", 80, 94, 80}, {"Label50", 9, 9, 94},
        {"Label51", 47, 47, 94}, {"Label52", 80, 80, 94}, {"Label53", 94, 9, 9},   {"Label54", 94, 47, 47},
        {"Label55", 94, 80, 80}, {"Label57", 44, 47, 49}, {"Label58", 65, 62, 60}, {"Label59", 84, 82, 80},
    };
    // Checks that the table and the palette agree in both size and order before any swatch is
    // clicked.
    ASSERT_EQ(std::size(cases), kPalette.size());
    for (size_t i = 0; i < kPalette.size(); ++i) {
        ASSERT_EQ(kPalette[i].label, cases[i].label);
        w.clickSwatch(int(i));
        EXPECT_EQ(w.transR1, Variant(double(cases[i].red))) << cases[i].label;
        EXPECT_EQ(w.transG1, Variant(double(cases[i].green))) << cases[i].label;
        EXPECT_EQ(w.transB1, Variant(double(cases[i].blue))) << cases[i].label;
    }
}

TEST_F(FilterWindow, SwatchColoursFilterExactlyUntilRecomputed) {
    w.preset(2);
    w.click(Segment::Incoming);
    w.clickSwatch(0);  // Label35, Option1
    // The hex string lists blue, then green, then red. Label41 below shows this clearly: red F2,
    // green F2, blue 19 give "19F2F2".
    EXPECT_EQ(w.pickedHex, "F219F2");
    EXPECT_EQ((Texts{w.text[1], w.text[2], w.text[3]}), (Texts{"94", "9", "94"}));
    EXPECT_EQ(w.strip[1], RGB(242, 25, 242));
    EXPECT_EQ(w.picture[1].back, RGB(242, 25, 242));
    EXPECT_EQ(w.picture[1].drawn, concat(stepCurve(94, 9, 94), kFilterAxes));
    EXPECT_EQ(w.strip[2], RGB(242, 229, 76));  // other filters untouched
    EXPECT_EQ(w.transR2, Variant::integer(95));
    EXPECT_EQ(w.readout(), (Texts{"81", "7", "3"}));  // emerging light, not the probe
    // A repaint recomputes filter 1's colour from its transmissions, replacing the exact swatch
    // colour.
    w.paint();
    EXPECT_EQ(w.strip[1], RGB(239, 22, 239));

    w.clickSwatch(6);  // Label41
    EXPECT_EQ(w.pickedHex, "19F2F2");
    EXPECT_EQ((std::array{w.pickedHexR, w.pickedHexG, w.pickedHexB}), (Texts{"F2", "F2", "19"}));
    EXPECT_EQ((Texts{w.text[1], w.text[2], w.text[3]}), (Texts{"94", "94", "9"}));
}

// Option 3 routes the click to filter 3's boxes 7 to 9 and its strip. Filter 1 keeps its start
// values.
TEST_F(FilterWindow, SelectedOptionDecidesTheFilter) {
    w.option = 3;
    w.clickSwatch(22);  // Label58
    EXPECT_EQ((Texts{w.text[7], w.text[8], w.text[9]}), (Texts{"65", "62", "60"}));
    EXPECT_EQ(w.strip[3], RGB(166, 160, 154));
    EXPECT_EQ(w.transR1, Variant::integer(100));
    EXPECT_EQ(w.strip[1], RGB(254, 254, 254));
    // The first selected option wins when more than one is set.
    EXPECT_EQ(selectedFilter(false, true, true, false), 2);
    EXPECT_EQ(selectedFilter(false, false, false, false), 0);
}

// ---- Typed entry ----

TEST(TransmissionEntry, ReadsTypedText) {
    // Current is the whole number 100. So typing "100" keeps that integer, while "50" becomes a
    // double.
    common::testing::ScopedLocale english(common::testing::english);
    const Variant current = Variant::integer(100);
    struct Case {
        const char* text;
        Variant expected;
    } cases[] = {
        {"50", Variant(50.0)},
        {"150", Variant::integer(100)},
        {"100.5", Variant::integer(100)},
        {"100", Variant::integer(100)},
        {"12.5", Variant(12.5)},
        {"12,5", Variant(12.0)},  // a comma is no decimal sign here
        {"", Variant(0.0)},
        {"abc", Variant(0.0)},
        {"&H64", Variant(100.0)},
        {"&H32", Variant(50.0)},
        {"-5", Variant::integer(0)},
        {"-0", Variant::integer(0)},
        {"&HFFFF", Variant::integer(0)},  // a 16-bit hex -1
        {"1e400", Variant::integer(100)},
        {"-1e400", Variant::integer(0)},
        {"1e-400", Variant(0.0)},
        {"&H10000000000000000", Variant::integer(100)},  // beyond 64 bits, not wrapped to 0
    };
    // Values above 100 clamp to the integer 100, and negative values clamp to the integer 0.
    // Non-numbers and values that underflow to zero give the double 0.
    for (const auto& c : cases) EXPECT_EQ(readTransmission(c.text, current), c.expected) << c.text;
}

// Under German the box shows a comma. Typing with a dot or a comma both read back the same value.
TEST_F(FilterWindow, CommaDisplayReadsBackUnchanged) {
    common::testing::ScopedLocale german(common::testing::german);
    w.enter(2, "12.5");
    EXPECT_EQ(w.transG1, Variant(12.5));
    EXPECT_EQ(w.text[2], "12,5");
    w.keyPress(2, kEnterKey);  // confirm what is shown
    EXPECT_EQ(w.transG1, Variant(12.5));
    EXPECT_EQ(w.text[2], "12,5");
    w.enter(2, "7,25");  // typed fresh with the comma
    EXPECT_EQ(w.transG1, Variant(7.25));
    w.enter(2, "1,5E-20");
    EXPECT_EQ(w.transG1, Variant(1.5e-20));
}

// The box shows 15 significant digits. Confirming that text keeps the full stored value, not the
// shortened one.
TEST_F(FilterWindow, ConfirmingShownDigitsKeepsFullPrecision) {
    w.enter(3, "33.33333333333333333");
    const Variant stored = w.transB1;
    EXPECT_EQ(w.text[3], "33.3333333333333");  // 15 digits shown
    w.keyPress(3, kEnterKey);
    EXPECT_EQ(w.transB1, stored);
}

// Unconfirmed text in boxes 1 and 3 is discarded. Enter on box 2 rewrites all three of filter 1's
// boxes from the stored values.
TEST_F(FilterWindow, OnlyEnterTakesTheTextAndRewritesTheFilterBoxes) {
    w.text[1] = "20";
    w.text[3] = "30";  // typed but never confirmed
    w.keyPress(1, '2');
    EXPECT_EQ(w.transR1, Variant::integer(100));
    w.keyPress(2, kEnterKey);  // Text2 still shows "100"
    EXPECT_EQ(w.transR1, Variant::integer(100));
    EXPECT_EQ(w.transG1, Variant::integer(100));
    EXPECT_EQ(w.text[1], "100");
    EXPECT_EQ(w.text[3], "100");
}

// Box 10 is filter 4's red. With every other transmission at 100 the emerging red equals it, so
// Text13 must show the same clamped value as the box.
TEST_F(FilterWindow, BadTextLeavesAConsistentModel) {
    struct Case {
        const char* typed;
        const char* shown;
        int red;  // filter 4's display red
    } cases[] = {
        {"-5", "0", 0}, {"abc", "0", 0}, {"1e400", "100", 254}, {"-1e400", "0", 0}, {"150", "100", 254}};
    for (const auto& c : cases) {
        w.enter(10, c.typed);
        EXPECT_EQ(w.text[10], c.shown) << c.typed;
        EXPECT_EQ(common::components(w.picture[4].back).red, c.red) << c.typed;
        EXPECT_EQ(w.text[13], c.shown) << c.typed;
        // The first drawn op is the blue step from x 0 to 50. Its height shows that filter 4's
        // blue stays at 100.
        EXPECT_EQ(w.picture[4].drawn.front().y1, 100.0f);  // blue band untouched
    }
}
