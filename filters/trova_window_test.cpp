// The filter program's windows on the offscreen screen (1024 x 768), driven
// through their real widgets.
#include "trova_window.h"

#include <QLineEdit>
#include <QTest>

#include "testing/fixture.h"

using namespace forms;
using common::RGB;
using forms::testing::RuntimeFixture;
using forms::testing::screenColour;
using trova::Form1;
using trova::Form2;

namespace {

using Texts = std::array<std::string, 3>;

// black is the colour of curves and axes; white is the beam and the probe box's background;
// filterWhite is what a filter at 100 in every band shows in its strip and spectrum box, one step
// below the beam's white, so the tests can tell filter-coloured areas from beam-coloured ones.
constexpr Colour black = 0x000000;
const Colour white = RGB(255, 255, 255), filterWhite = RGB(254, 254, 254);

// The helpers drive Form1 through its Qt widgets and read back screen colours and box texts;
// helpers that can trigger handlers call settle() so queued events have run before a test checks
// anything.
class TrovaWindow : public RuntimeFixture {
protected:
    Form1& shown() { return shownForm<Form1>(); }
    static void click(Control& c) {
        // Clicking the widget's centre lands on the control itself rather than on its border.
        QTest::mouseClick(c.widget(), Qt::LeftButton, Qt::NoModifier, c.widget()->rect().center());
        settle();
    }
    static void select(OptionButton& o) {
        // Clicks 6 pixels in from the left at mid height instead of the centre; no settle follows,
        // so the tests rely on the next click() to process the selection.
        QTest::mouseClick(o.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(6, o.widget()->height() / 2));
    }
    // What a label shows on screen, in its middle.
    static Colour shows(Control& c) { return screenColour(c.widget(), c.widget()->rect().center()); }
    // Replaces a box's text by typing, optionally confirming with Enter.
    static void type(TextBox& box, const QString& typed, bool enter = true) {
        // Selecting all and pressing Delete empties the line edit first, so the typed text
        // replaces the old value instead of being inserted into it. The Return key is what makes
        // the form take the value; without it the box only holds text.
        auto* edit = static_cast<QLineEdit*>(box.widget());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        if (enter) QTest::keyClick(edit, Qt::Key_Return);
    }
    // Text13, Text14 and Text15 hold red, green and blue, in that order.
    static Texts readout(const Form1& f) { return {f.Text13.Text(), f.Text14.Text(), f.Text15.Text()}; }
    static Texts filterTexts(const Form1& f, int filter) {
        // Filter n owns boxes 3n-2, 3n-1 and 3n for red, green and blue; for example, filter 2
        // owns Text4, Text5 and Text6.
        return {f.Text(3 * filter - 2).Text(), f.Text(3 * filter - 1).Text(), f.Text(3 * filter).Text()};
    }
    // The window system uncovers part of the window.
    static void uncover(Form1& f, QRect area) {
        // Passing a region to exposed() makes the form repaint, which is how the tests below reach
        // Form1's Paint.
        f.exposed(QRegion(area));
        settle();
    }
    static PictureBox& picture(Form1& f, int filter) {
        // The picture box names follow the filter numbers, so the name is built from the number.
        return f.get<PictureBox>("Picture" + std::to_string(filter));
    }
    static Label& strip(Form1& f, int filter) {
        // The strip labels are not numbered in filter order; the empty entry at index 0 lets
        // filter numbers 1 to 4 index the table directly.
        static const char* const names[] = {"", "Label15", "Label16", "Label4", "Label22"};
        return f.get<Label>(names[filter]);
    }
};

// ------------------------------------------------------------ start --

TEST_F(TrovaWindow, FirstPaintShowsTheStartState) {
    auto& f = shown();
    EXPECT_EQ(f.Caption(), "Subtraktive Farbmischung");
    for (int filter = 1; filter <= 4; ++filter) {
        SCOPED_TRACE(filter);
        PictureBox& p = picture(f, filter);
        EXPECT_EQ(p.Point(120, 50), filterWhite);  // background
        EXPECT_EQ(p.Point(75, 100), black);        // flat curve at 100
        EXPECT_EQ(p.Point(0, 50), black);          // vertical axis
        EXPECT_EQ(p.Point(0, -9), black);          // reaching the bottom edge
        EXPECT_EQ(shows(strip(f, filter)), filterWhite);
    }
    EXPECT_EQ(shows(f.Label17), white);
    EXPECT_EQ(shows(f.Label18), filterWhite);
    EXPECT_EQ(shows(f.Label19), white);
    EXPECT_EQ(shows(f.Label20), white);
    EXPECT_EQ(shows(f.Label23), white);
    // All fifteen boxes start at 100, including the readout boxes 13 to 15.
    for (int box = 1; box <= 15; ++box) EXPECT_EQ(f.Text(box).Text(), "100") << box;
    EXPECT_EQ(f.Picture5.Point(120, 50), white);
    EXPECT_EQ(f.Picture5.Point(75, 100), black);
    EXPECT_EQ(f.Picture5.Point(0, -9), white);  // the beam axes begin at -5
    EXPECT_EQ(shows(f.get<Label>("Label35")), RGB(242, 25, 242));
    EXPECT_EQ(shows(f.get<Label>("Label59")), RGB(216, 210, 204));
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_FALSE(f.Option2.Value() || f.Option3.Value() || f.Option4.Value());
    QWidget* option = f.Option4.widget();
    EXPECT_EQ(screenColour(option, QPoint(option->width() - 3, 3)), RGB(64, 64, 64));
    EXPECT_EQ(f.InfoButton.Caption(), "Info On");
    EXPECT_TRUE(errors.empty());
}

// Checks the loaded form's geometry in twips at 15 per pixel, without showing it.
TEST_F(TrovaWindow, FitsTheScreenHeightAndLeavesTheDesignPlaces) {
    auto& f = form<Form1>();
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), 0);
    EXPECT_EQ(f.Height(), 11295);         // 0.98 x 768 pixels, rounded to 753
    EXPECT_EQ(f.Width(), 941 * 15);       // 1.25 x 11295 twips
    EXPECT_EQ(f.insideWidth(), 941 - 8);  // narrower than the design's 1028 pixels
    EXPECT_EQ(f.Label23.Left(), 9840);
    EXPECT_EQ(f.Label23.Width(), 5175);
    EXPECT_EQ(f.Picture5.Left(), 11640);
    EXPECT_EQ(f.Text13.Left(), 13440);
    // Controls keep their design positions even where they extend past the narrower inside width.
    EXPECT_GT(f.Label23.widget()->geometry().right(), f.insideWidth());
    EXPECT_GT(f.Text13.widget()->geometry().right(), f.insideWidth());
}

// ----------------------------------------------------------- presets --

TEST_F(TrovaWindow, PresetsSetFiltersBeamAndProbes) {
    // Each case gives the strip colours of filters 1 to 4, the beam segments Label18, Label19,
    // Label20 and Label23, and the readouts for the emerging light and for probes at Label19 and
    // Label20. In the first preset, the segment after filter 2 has red and green at 10; 255 x 0.1
    // = 25.5 shows as 26, while the strips scale 254, giving 25.4, which shows as 25.
    struct Case {
        const char* button;
        std::array<Colour, 4> filters, segments;
        Texts emerging, label19, label20;
    } cases[] = {
        {"Wahl1Button",
         {RGB(25, 254, 254), RGB(254, 25, 254), RGB(254, 254, 25), RGB(254, 254, 254)},
         {RGB(25, 254, 254), RGB(26, 26, 255), RGB(26, 26, 26), RGB(26, 26, 26)},
         {"10", "10", "10"},
         {"10", "10", "100"},
         {"10", "10", "10"}},
        {"WAhl2Button",
         {RGB(242, 229, 76), RGB(242, 229, 76), RGB(242, 229, 76), RGB(242, 229, 76)},
         {RGB(242, 229, 76), RGB(230, 207, 23), RGB(219, 186, 7), RGB(208, 167, 2)},
         {"81", "66", "1"},
         {"90", "81", "9"},
         {"86", "73", "3"}},
        {"Wahl3Button",
         {RGB(242, 76, 229), RGB(242, 76, 229), RGB(242, 76, 229), RGB(242, 76, 229)},
         {RGB(242, 76, 229), RGB(230, 23, 207), RGB(219, 7, 186), RGB(208, 2, 167)},
         {"81", "1", "66"},
         {"90", "9", "81"},
         {"86", "3", "73"}},
        {"Wahl4Button",
         {RGB(229, 76, 242), RGB(229, 76, 242), RGB(229, 76, 242), RGB(229, 76, 242)},
         {RGB(229, 76, 242), RGB(207, 23, 230), RGB(186, 7, 219), RGB(167, 2, 208)},
         {"66", "1", "81"},
         {"81", "9", "90"},
         {"73", "3", "86"}},
    };
    auto& f = shown();
    // Selecting Option3 before the presets lets the check at the end show that a preset neither
    // reads nor moves the selection.
    select(f.Option3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        click(f.Label20);  // a probe shown before gives way to the emerging light
        click(f.get<CommandButton>(c.button));
        for (int filter = 1; filter <= 4; ++filter) {
            SCOPED_TRACE(filter);
            EXPECT_EQ(shows(strip(f, filter)), c.filters[size_t(filter - 1)]);
            // The point left of the axis and above 100 lies clear of the curve and the axes, so it
            // reads the box's background, which takes the filter's colour.
            EXPECT_EQ(picture(f, filter).Point(-15, 105), c.filters[size_t(filter - 1)]);
        }
        EXPECT_EQ((std::array{shows(f.Label18), shows(f.Label19), shows(f.Label20), shows(f.Label23)}),
                  c.segments);
        EXPECT_EQ(readout(f), c.emerging);
        click(f.Label19);
        EXPECT_EQ(readout(f), c.label19);
        click(f.Label20);
        EXPECT_EQ(readout(f), c.label20);
    }
    EXPECT_TRUE(f.Option3.Value());  // presets leave the selection alone
    EXPECT_TRUE(errors.empty());
}

TEST_F(TrovaWindow, FirstPresetFillsTheBoxesAndDrawsTheSteps) {
    auto& f = shown();
    click(f.Wahl1Button);
    // The first preset drops one band per filter: red in filter 1, green in filter 2 and blue in
    // filter 3. Filter 4 stays at 100.
    EXPECT_EQ(filterTexts(f, 1), (Texts{"10", "100", "100"}));
    EXPECT_EQ(filterTexts(f, 2), (Texts{"100", "10", "100"}));
    EXPECT_EQ(filterTexts(f, 3), (Texts{"100", "100", "10"}));
    EXPECT_EQ(filterTexts(f, 4), (Texts{"100", "100", "100"}));
    // Filter 1: blue and green at 100, red down at 10, axes over the curve.
    EXPECT_EQ(f.Picture1.Point(25, 100), black);
    EXPECT_EQ(f.Picture1.Point(125, 10), black);
    // Above the red band's level the box shows its background in filter 1's colour, not white.
    EXPECT_EQ(f.Picture1.Point(125, 100), RGB(25, 254, 254));
    EXPECT_EQ(f.Picture1.Point(100, 50), black);  // the step
    // The emerging spectrum: every band at 10.
    EXPECT_EQ(f.Picture5.Point(25, 10), black);
    EXPECT_EQ(f.Picture5.Point(125, 100), white);
}

// ----------------------------------------------------------- palette --

TEST_F(TrovaWindow, SwatchGivesTheSelectedFilterItsExactColourUntilRepaint) {
    auto& f = shown();
    // A probe is shown first, so the readout check below proves that the swatch brings back the
    // emerging light.
    click(f.Label19);
    click(f.get<Label>("Label35"));
    // The swatch's channels become whole percentages: 242 x 100 / 255 = 94.9 shows as 94, and 25 x
    // 100 / 255 = 9.8 shows as 9.
    EXPECT_EQ(filterTexts(f, 1), (Texts{"94", "9", "94"}));
    EXPECT_EQ(shows(f.Label15), RGB(242, 25, 242));
    EXPECT_EQ(f.Picture1.Point(-15, 105), RGB(242, 25, 242));
    EXPECT_EQ(f.Picture1.Point(25, 94), black);
    EXPECT_EQ(f.Picture1.Point(75, 9), black);
    EXPECT_EQ(f.Picture1.Point(125, 94), black);
    EXPECT_EQ(f.Picture1.Point(75, 50), RGB(242, 25, 242));
    EXPECT_EQ(readout(f), (Texts{"94", "9", "94"}));  // the emerging light, not the probe
    for (int filter = 2; filter <= 4; ++filter) {
        EXPECT_EQ(filterTexts(f, filter), (Texts{"100", "100", "100"})) << filter;
        EXPECT_EQ(shows(strip(f, filter)), filterWhite) << filter;
    }
    // The beam is computed from the boxes' 94, 9 and 94, not from the swatch, so it differs from
    // the strip until a repaint.
    EXPECT_EQ(shows(f.Label18), RGB(239, 22, 239));  // the beam takes the computed colour

    // Any repaint redraws the strip and the spectrum background from the boxes, so the swatch's
    // exact colour is lost.
    uncover(f, QRect(0, 0, 50, 50));
    EXPECT_EQ(shows(f.Label15), RGB(239, 22, 239));
    EXPECT_EQ(f.Picture1.Point(-15, 105), RGB(239, 22, 239));
}

TEST_F(TrovaWindow, SwatchChangesOnlyTheFilterWhoseOptionIsSelected) {
    auto& f = shown();
    select(f.Option3);
    click(f.get<Label>("Label58"));
    // 166 x 100 / 255 = 65.1 gives 65, so the boxes again take the integer part of the percentage.
    EXPECT_EQ(filterTexts(f, 3), (Texts{"65", "62", "60"}));
    EXPECT_EQ(shows(f.Label4), RGB(166, 160, 154));
    EXPECT_EQ(f.Picture3.Point(-15, 105), RGB(166, 160, 154));
    select(f.Option4);
    click(f.get<Label>("Label57"));
    EXPECT_EQ(filterTexts(f, 4), (Texts{"44", "47", "49"}));
    EXPECT_EQ(shows(f.Label22), RGB(114, 120, 126));
    EXPECT_EQ(filterTexts(f, 1), (Texts{"100", "100", "100"}));
    EXPECT_EQ(filterTexts(f, 3), (Texts{"65", "62", "60"}));
    EXPECT_EQ(shows(f.Label15), filterWhite);
    EXPECT_TRUE(f.Option4.Value());
    EXPECT_FALSE(f.Option3.Value());
    // 65 x 44 / 100 = 28.6, 62 x 47 / 100 = 29.14, 60 x 49 / 100 = 29.4
    EXPECT_EQ(readout(f), (Texts{"29", "29", "29"}));
}

// ------------------------------------------------------- typed entry --

TEST_F(TrovaWindow, EnterTakesTheTypedTransmission) {
    auto& f = shown();
    type(f.Text(2), "50");
    EXPECT_EQ(f.Text(2).Text(), "50");
    // The strip scales the filter's 254 by 50 %, which gives 127.
    EXPECT_EQ(shows(f.Label15), RGB(254, 127, 254));
    EXPECT_EQ(f.Picture1.Point(-15, 105), RGB(254, 127, 254));
    EXPECT_EQ(f.Picture1.Point(75, 50), black);       // green band at 50
    EXPECT_EQ(shows(f.Label18), RGB(254, 127, 254));  // after filter 1: its new colour
    EXPECT_EQ(shows(f.Label19), RGB(255, 128, 255));  // 127.5 to even
    EXPECT_EQ(readout(f), (Texts{"100", "50", "100"}));
    EXPECT_EQ(f.Picture5.Point(75, 50), black);
}

// The cases type into Text10, which is filter 4's red box. Values above 100 are bounded to 100,
// and negative or non-numeric text to 0. "&H32" is read as hexadecimal 0x32 = 50, and the
// overflowing 1e400 is bounded as well.
TEST_F(TrovaWindow, TypedTextOutsideTheRangeIsBoundedAndNeverAnError) {
    struct Case {
        const char* typed;
        const char* shown;
        Colour strip;  // filter 4, red typed
    } cases[] = {
        {"150", "100", filterWhite},    {"100.5", "100", filterWhite},     {"-5", "0", RGB(0, 254, 254)},
        {"abc", "0", RGB(0, 254, 254)}, {"", "0", RGB(0, 254, 254)},       {"&H32", "50", RGB(127, 254, 254)},
        {"1e400", "100", filterWhite},  {"-1e400", "0", RGB(0, 254, 254)},
    };
    auto& f = shown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(f.Text(10), c.typed);
        EXPECT_EQ(f.Text(10).Text(), c.shown);
        EXPECT_EQ(shows(f.Label22), c.strip);
        // With filters 1 to 3 at 100, the emerging red equals filter 4's red, so the readout
        // repeats the bounded value.
        EXPECT_EQ(f.Text13.Text(), c.shown);
    }
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(programEnds, 0);
}

TEST_F(TrovaWindow, CommaDisplayConfirmedAgainKeepsTheFraction) {
    auto& f = shown();
    type(f.Text(1), "12.5");
    // The box shows the accepted value with a decimal comma.
    EXPECT_EQ(f.Text(1).Text(), "12,5");
    EXPECT_EQ(shows(f.Label15), RGB(31, 254, 254));  // 31.875 rounded down
    // The emerging readout rounds 12.5 to a whole number.
    EXPECT_EQ(f.Text13.Text(), "13");
    // Enter on what the box shows, and the same typed afresh.
    QTest::keyClick(f.Text(1).widget(), Qt::Key_Return);
    EXPECT_EQ(f.Text(1).Text(), "12,5");
    type(f.Text(1), "12,5");
    EXPECT_EQ(f.Text(1).Text(), "12,5");
    EXPECT_EQ(shows(f.Label15), RGB(31, 254, 254));
    click(f.Label18);
    // The probe after filter 1 shows the filter's own value with its fraction, unlike the rounded
    // emerging readout.
    EXPECT_EQ(readout(f), (Texts{"12,5", "100", "100"}));
}

TEST_F(TrovaWindow, TextTypedWithoutEnterGivesWayToTheModel) {
    auto& f = shown();
    type(f.Text(5), "37", false);
    EXPECT_EQ(f.Text(5).Text(), "37");
    EXPECT_EQ(shows(f.Label16), filterWhite);  // nothing taken over
    // A repaint rewrites the boxes from the model, so text that was never confirmed with Enter is
    // lost.
    uncover(f, f.window()->rect());
    EXPECT_EQ(f.Text(5).Text(), "100");
    // Enter in a neighbour box rewrites all three boxes of the filter.
    type(f.Text(6), "37", false);
    // Enter in Text4 takes that box and rewrites its filter's other boxes, so the unconfirmed 37
    // in Text6 goes back to 100.
    QTest::keyClick(f.Text(4).widget(), Qt::Key_Return);
    EXPECT_EQ(f.Text(6).Text(), "100");
    EXPECT_EQ(shows(f.Label16), filterWhite);
}

// ------------------------------------------------------------ repaint --

TEST_F(TrovaWindow, RepaintAfterAProbeBringsBackTheEmergingLight) {
    auto& f = shown();
    click(f.WAhl2Button);
    // Probing the segment after filter 2 replaces both the readout and the spectrum in Picture5.
    click(f.Label19);
    EXPECT_EQ(readout(f), (Texts{"90", "81", "9"}));
    EXPECT_EQ(f.Picture5.Point(125, 90), black);
    // Uncovering any part of the window repaints Picture5 with the emerging light and erases the
    // probe's curve.
    uncover(f, QRect(700, 100, 200, 200));
    EXPECT_EQ(readout(f), (Texts{"81", "66", "1"}));
    EXPECT_EQ(f.Picture5.Point(125, 81), black);
    EXPECT_EQ(f.Picture5.Point(125, 90), white);
    // The incoming light is flat at 100; the emerging segment brings the light back.
    click(f.Label17);
    EXPECT_EQ(readout(f), (Texts{"100", "100", "100"}));
    EXPECT_EQ(f.Picture5.Point(25, 100), black);
    EXPECT_EQ(f.Picture5.Point(125, 81), white);
    click(f.Label23);
    EXPECT_EQ(readout(f), (Texts{"81", "66", "1"}));
    EXPECT_EQ(f.Picture5.Point(125, 81), black);
    EXPECT_EQ(shows(f.Label23), RGB(208, 167, 2));
}

// ------------------------------------------------- info and end buttons --

TEST_F(TrovaWindow, InfoButtonTogglesByItsCaption) {
    auto& f = shown();
    auto& runtime = Runtime::instance();
    click(f.InfoButton);
    ASSERT_TRUE(runtime.isLoaded<Form2>());
    auto& info = form<Form2>();
    EXPECT_TRUE(info.window()->isVisible());
    EXPECT_EQ(info.Caption(), "Informationen zu Trova");
    EXPECT_EQ(info.Left(), 0);
    EXPECT_EQ(info.Top(), 0);
    EXPECT_EQ(info.get<Label>("Label15").Caption(),
              "Eine für die Demonstration dieser Tatsache geeignete Filtereinstellung mird mit der Taste "
              "\"AUSWAHL2\" ausge- löst.");
    EXPECT_EQ(f.InfoButton.Caption(), "Info Off");
    click(f.InfoButton);
    EXPECT_FALSE(runtime.isLoaded<Form2>());
    EXPECT_EQ(f.InfoButton.Caption(), "Info On");

    // Closed with its close box: the caption still says "Info Off".
    click(f.InfoButton);
    form<Form2>().window()->close();
    settle();
    EXPECT_FALSE(runtime.isLoaded<Form2>());
    EXPECT_EQ(f.InfoButton.Caption(), "Info Off");
    // Closing the information window must not end the program.
    EXPECT_EQ(programEnds, 0);
    click(f.InfoButton);
    EXPECT_FALSE(runtime.isLoaded<Form2>());
    EXPECT_EQ(f.InfoButton.Caption(), "Info On");
    click(f.InfoButton);
    EXPECT_TRUE(runtime.isLoaded<Form2>());
    EXPECT_EQ(f.InfoButton.Caption(), "Info Off");
}

TEST_F(TrovaWindow, EndeButtonEndsTheProgramWithOrWithoutInformation) {
    for (bool withInfo : {false, true}) {
        SCOPED_TRACE(withInfo);
        // Resetting the runtime and programEnds lets each pass start from a fresh, unloaded
        // program.
        Runtime::instance().reset();
        settle();
        programEnds = 0;
        auto& f = shown();
        if (withInfo) click(f.InfoButton);
        EXPECT_EQ(Runtime::instance().isLoaded<Form2>(), withInfo);
        click(f.EndeButton);
        EXPECT_EQ(programEnds, 1);
        // Ending unloads every form, including Form2 when it is open.
        EXPECT_TRUE(Runtime::instance().loadedForms().empty());
        EXPECT_TRUE(Runtime::instance().ended());
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
