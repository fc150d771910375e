// The mixer's windows on the offscreen platform (1024 x 768 at 96 dpi, 15
// twips to the pixel), driven through their real widgets.
#include "mixer_window.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <optional>
#include <regex>

#include "testing/fixture.h"

namespace zaphel {
namespace {

using common::Colour;
using common::RGB;
using forms::testing::RuntimeFixture;
using forms::testing::screenColour;

// Colours are packed 24-bit values, so black and white can be compared directly with what Point()
// and BackColor() return.
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

// What the four colour fields show.
struct Fields {
    // The field order matches fields(): the centre field Picture1, then the left, top and right
    // arms. showing() fills the same order.
    Colour mix, red, green, blue;
    // The defaulted equality compares all four colours, so a wrong component in any arm fails an
    // EXPECT_EQ even though the printer below shows only each arm's own component.
    friend bool operator==(const Fields&, const Fields&) = default;
    // Printed only for failure messages: the whole mix, then just the red of the red arm, the
    // green of the green arm and the blue of the blue arm.
    friend std::ostream& operator<<(std::ostream& o, const Fields& f) {
        auto c = [](Colour v) { return common::components(v); };
        return o << "mix(" << c(f.mix).red << "," << c(f.mix).green << "," << c(f.mix).blue << ") arms "
                 << c(f.red).red << "," << c(f.green).green << "," << c(f.blue).blue;
    }
};
// The expected fields for a mix: the centre shows all three components and each arm shows only its
// own. For example, showing(255, 128, 0) gives arms (255,0,0), (0,128,0) and (0,0,0).
Fields showing(int r, int g, int b) {
    return {RGB(r, g, b), RGB(r, 0, 0), RGB(0, g, 0), RGB(0, 0, b)};
}

class MixerTest : public RuntimeFixture {
protected:
    Form1& shown() { return shownForm<Form1>(true); }
    // Reads the colours the form has set on its controls, not screen pixels. The on-screen check
    // uses screenColour after a flush.
    static Fields fields(Form1& f) {
        return {f.Picture1.BackColor(), f.Picture3.BackColor(), f.Picture4.BackColor(),
                f.Picture5.BackColor()};
    }
    static std::string texts(Form1& f) {
        return f.Text1.Text() + " " + f.Text2.Text() + " " + f.Text3.Text();
    }
    // Slider values are inverted: a component c sits at 255 - c, so the start-up "255 255 255" is
    // black.
    static std::string sliders(Form1& f) {
        return std::to_string(f.VScroll1.Value()) + " " + std::to_string(f.VScroll2.Value()) + " " +
               std::to_string(f.VScroll3.Value());
    }
    // The mix set with the three component sliders, one after the other.
    static void mixWithSliders(Form1& f, int r, int g, int b) {
        // Each setValue fires that slider's own Change before the next is set, so the mix passes
        // through the intermediate colours. For example, (200, 100, 50) goes (200,0,0), then
        // (200,100,0), then (200,100,50).
        f.VScroll1.setValue(std::int16_t(255 - r));
        f.VScroll2.setValue(std::int16_t(255 - g));
        f.VScroll3.setValue(std::int16_t(255 - b));
    }
    // The keyboard focus leaves a component slider for the centre field.
    void focusChangeFrom(forms::ScrollBar& slider, Form1& f) {
        // The slider must really hold the focus first, or moving the focus away would not count as
        // leaving it. settle() lets the focus change take effect before the assertion.
        slider.SetFocus();
        settle();
        ASSERT_TRUE(slider.widget()->hasFocus());
        // Moving the focus to the centre field makes the slider lose it. The focus tests expect
        // this to set the brightness and saturation sliders from the current mix.
        f.Picture1.SetFocus();
        settle();
    }
    // The hue after each component slider's Change, in the order they ran.
    static void recordCascade(Form1& f, std::vector<float>& hues) {
        // Wraps the Change handlers of the three component sliders only. A slider whose value does
        // not change adds no entry, which is why a press on the circle can record fewer than three
        // hues.
        for (forms::ScrollBar* s : {&f.VScroll1, &f.VScroll2, &f.VScroll3}) {
            auto original = s->Change;
            // The form's own handler runs first, so the recorded hue is the one that handler left.
            // f and hues are captured by reference and must outlive any Change the sliders fire
            // afterwards.
            s->Change = [&f, &hues, original] {
                original();
                hues.push_back(f.state().hue);
            };
        }
    }

    // A pixel of Picture2's widget for a place in its scale.
    static QPoint circlePixel(Form1& f, float x, float y) {
        // Converts scale units to widget pixels with the control's own mapping, rounded to whole
        // pixels. It adds the border width because widget coordinates include the border. The
        // inside is 198 pixels for 220 units, so 60 units lie about 54 pixels from the centre.
        auto& p = f.Picture2;
        return QPoint(int(std::lround(p.toPixelX(x))) + p.borderWidth(),
                      int(std::lround(p.toPixelY(y))) + p.borderWidth());
    }
    // Unlike press(), this builds the event by hand so the changed button and the held buttons can
    // be chosen separately. The drag checks need a move that carries the left button, or the left
    // and right buttons together.
    static void mouse(Form1& f, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* w = f.Picture2.widget();
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // A click in place: the press and the release go to the same pixel.
    static void press(Form1& f, float x, float y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(f.Picture2.widget(), button, Qt::NoModifier, circlePixel(f, x, y));
        QTest::mouseRelease(f.Picture2.widget(), button, Qt::NoModifier, circlePixel(f, x, y));
    }

    // Centre of the marker circle in Picture2's scale: the mean of the
    // ForeColor pixels inside radius 100, where the ring and the disc have none.
    static std::optional<QPointF> marker(Form1& f) {
        // The scan uses the image as shown, which can differ from the kept image once a marker has
        // been drawn over it.
        const QImage& img = f.Picture2.shownImage();
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const float ux = f.Picture2.fromPixelX(x), uy = f.Picture2.fromPixelY(y);
                // Points at radius 100 or more are skipped, so the coloured ring and the black
                // surround never count as marker pixels.
                if (ux * ux + uy * uy >= 100 * 100) continue;
                // The mask drops the top byte of the 32-bit pixel, so only pixels whose RGB is
                // zero count.
                if ((img.pixel(x, y) & 0xFFFFFF) != 0) continue;
                sx += ux, sy += uy, ++n;
            }
        // Returns nothing when no black pixel lies inside radius 100. That happens before any
        // colour is set, after the circle has been uncovered, and while a white marker sits on the
        // white disc.
        if (n == 0) return std::nullopt;
        return QPointF(sx / n, sy / n);
    }
    static void expectMarkerAtHue(Form1& f, double hue) {
        auto m = marker(f);
        ASSERT_TRUE(m) << "no marker, expected at " << hue;
        // The marker is expected on radius 80 at the hue's angle. y is negated, as in the ring
        // samples below, so hue 90 lies at (0, -80). The tolerance is 1.5 units.
        const double a = hue * M_PI / 180;
        EXPECT_NEAR(m->x(), 80 * std::cos(a), 1.5) << hue;
        EXPECT_NEAR(m->y(), -80 * std::sin(a), 1.5) << hue;
    }
    static void expectCentreMarker(Form1& f) {
        auto m = marker(f);
        ASSERT_TRUE(m) << "no centre marker";
        EXPECT_NEAR(m->x(), 0, 1.5);
        EXPECT_NEAR(m->y(), 0, 1.5);
    }
};

// ------------------------------------------------------------- start-up --

TEST_F(MixerTest, StartUpFitsTheWindowJoinsTheArmsAndDrawsTheHueCircle) {
    // Takes the form from the runtime without going through shown(), and checks its state just
    // after loading.
    auto& f = forms::form<Form1>();
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(f.Caption(), "Ostrimel");
    // 95 per cent of 15360 x 11520 twips: 972.8 x 729.6 pixels.
    EXPECT_EQ(f.Width(), 973 * 15);
    EXPECT_EQ(f.Height(), 730 * 15);
    // The tolerance of 7.5 twips is half a pixel.
    EXPECT_NEAR(f.Left(), 10, 7.5);
    EXPECT_NEAR(f.Top(), 10, 7.5);

    struct Place {
        forms::Control* c;
        float left, top, width, height;
    };
    // Design positions in twips, expected exactly as designed because the form does not scale its
    // controls.
    const Place places[] = {
        {&f.Picture4, 1695, 240, 7605, 1095},   {&f.Picture3, 480, 1335, 1215, 9015},
        {&f.Picture1, 1695, 1335, 7605, 9015},  {&f.Picture5, 9300, 1335, 1215, 9015},
        {&f.Picture2, 11040, 3480, 3000, 3000}, {&f.VScroll5, 13080, 7440, 615, 2055},
        {&f.Command3, 12720, 10200, 1095, 615},
    };
    for (const auto& p : places) {
        EXPECT_EQ(p.c->Left(), p.left) << p.c->name();
        EXPECT_EQ(p.c->Top(), p.top) << p.c->name();
        EXPECT_EQ(p.c->Width(), p.width) << p.c->name();
        EXPECT_EQ(p.c->Height(), p.height) << p.c->name();
    }
    // Nothing is scaled: the buttons' lower part lies beyond the window's inside.
    EXPECT_GT(f.Command3.widget()->geometry().bottom(), f.window()->height());

    const MixerVars& s = f.state();
    // The start-up state has full brightness and stroke, no white and an all-zero mix. The hue
    // starts just above 360 rather than at 0.
    EXPECT_EQ(s.brightness, 255);
    EXPECT_EQ(s.pistonStroke, 255);
    EXPECT_EQ(s.whiteShare, 0);
    EXPECT_EQ(s.mixRed + s.mixGreen + s.mixBlue, 0);
    EXPECT_EQ(s.pureRed + s.pureGreen + s.pureBlue, 0);
    EXPECT_NEAR(s.hue, 360.0128, 1e-4);
    EXPECT_EQ(s.ringRadius, 31);
    EXPECT_FLOAT_EQ(s.piValue, float(M_PI));
    // The texts read 0 while the sliders read 255, because of the inversion.
    EXPECT_EQ(texts(f), "0 0 0");
    EXPECT_EQ(sliders(f), "255 255 255");
    EXPECT_EQ(f.VScroll4.Value(), 0);
    EXPECT_EQ(f.VScroll5.Value(), 0);
    EXPECT_EQ(fields(f), showing(0, 0, 0));

    // The circle: 220 units on the 198-pixel inside, white disc, coloured ring.
    EXPECT_EQ(f.Picture2.insideWidth(), 198);
    // The centre and radius 25 lie on the white disc. A point near the corner, at about radius
    // 153, lies outside the ring on black.
    EXPECT_EQ(f.Picture2.Point(0, 0), kWhite);
    EXPECT_EQ(f.Picture2.Point(25, 0), kWhite);
    EXPECT_EQ(f.Picture2.Point(-108, -108), kBlack);
    struct Hue {
        float angle;
        int red, green, blue;  // the primaries on their plateaus here
    };
    // A -1 leaves that component unchecked. At each primary's angle only the primary at 255 and
    // one other at 0 are required.
    for (const Hue& h : {Hue{0, 255, -1, 0}, Hue{120, 0, 255, -1}, Hue{240, -1, 0, 255}}) {
        // The three radii sample the ring from its inner part to its outer part.
        for (float r : {40.0f, 80.0f, 100.0f}) {
            const double a = h.angle * M_PI / 180;
            auto c = common::components(f.Picture2.Point(float(r * std::cos(a)), float(-r * std::sin(a))));
            if (h.red >= 0) {
                EXPECT_EQ(c.red, h.red) << h.angle << " at " << r;
            }
            if (h.green >= 0) {
                EXPECT_EQ(c.green, h.green) << h.angle << " at " << r;
            }
            if (h.blue >= 0) {
                EXPECT_EQ(c.blue, h.blue) << h.angle << " at " << r;
            }
        }
    }
    // Kept, with no marker yet.
    EXPECT_EQ(f.Picture2.keptImage(), f.Picture2.shownImage());
    EXPECT_FALSE(marker(f));
}

TEST_F(MixerTest, FocusGoesInTheDesignedTabOrder) {
    auto& f = shown();
    const std::vector<std::string> order = {"Picture1", "VScroll1", "VScroll2", "VScroll3", "Text1",
                                            "Text2",    "Text3",    "Picture2", "VScroll4", "VScroll5",
                                            "Picture3", "Picture4", "Picture5", "Command3", "Command4"};
    std::vector<std::string> seen;
    // The walk starts at the centre field and records each stop.
    QWidget* w = f.Picture1.widget();
    for (size_t i = 0; i < order.size(); ++i) {
        seen.push_back(w->objectName().toStdString());
        // Widgets without an object name or without tab focus, such as labels and inner helper
        // widgets, are skipped, so only the form's named tab stops are compared.
        w = w->nextInFocusChain();
        while (w->objectName().isEmpty() || !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    }
    EXPECT_EQ(seen, order);
}

// ---------------------------------------------------- component sliders --

TEST_F(MixerTest, ComponentSlidersMixTheColourAndMarkItsHue) {
    auto& f = shown();
    // A real key on the red slider: one small step up is one more red.
    f.VScroll1.SetFocus();
    // One small step up lowers the value from 255 to 254, which is red 1.
    QTest::keyClick(f.VScroll1.widget(), Qt::Key_Up);
    EXPECT_EQ(f.VScroll1.Value(), 254);
    EXPECT_EQ(fields(f), showing(1, 0, 0));
    EXPECT_EQ(f.Text1.Text(), "1");
    expectMarkerAtHue(f, 0);

    f.VScroll1.setValue(0);
    f.VScroll2.setValue(127);
    EXPECT_EQ(texts(f), "255 128 0");
    EXPECT_EQ(fields(f), showing(255, 128, 0));
    // A green of 128 against a red of 255 gives the hue 60 * 128 / 255 = 30.1176.
    EXPECT_NEAR(f.state().hue, 30.1176, 1e-4);
    expectMarkerAtHue(f, 30.1176);
    // The centre field shows the mix on the screen, the arms their components.
    settle();
    // The flush makes sure the colours have reached the screen before pixels are read from the
    // widgets.
    forms::Runtime::instance().flush();
    EXPECT_EQ(screenColour(f.Picture1.widget(), QPoint(200, 300)), RGB(255, 128, 0));
    EXPECT_EQ(screenColour(f.Picture4.widget(), QPoint(200, 30)), RGB(0, 128, 0));
    ASSERT_TRUE(errors.empty());
}

TEST_F(MixerTest, DraggedThumbShowsAWhiteCentreMarkerForGreyUntilReleased) {
    auto& f = shown();
    // Cyan (0, 120, 120) puts the marker at hue 180.
    mixWithSliders(f, 0, 120, 120);
    expectMarkerAtHue(f, 180);
    auto* bar = static_cast<QScrollBar*>(f.VScroll1.widget());
    bar->setSliderDown(true);
    // Position 135 is red 120, so all three components are equal while the thumb is held.
    bar->setSliderPosition(135);  // grey (120, 120, 120) while the thumb is held
    EXPECT_EQ(f.Text1.Text(), "120");
    EXPECT_EQ(fields(f).mix, RGB(120, 120, 120));
    // During the drag the centre marker is white on the white disc, so marker() finds nothing.
    EXPECT_EQ(f.Picture2.Point(4, 0), kWhite);  // drawn white on the white disc
    EXPECT_FALSE(marker(f));
    bar->setSliderDown(false);
    // On release the centre marker turns black. Grey leaves a white share of 1 and no stroke, but
    // the hue stays at 180.
    expectCentreMarker(f);
    EXPECT_EQ(f.state().whiteShare, 1);
    EXPECT_EQ(f.state().pistonStroke, 0);
    EXPECT_EQ(f.state().hue, 180);  // kept through grey
}

// ------------------------------------------------------- Change cascade --

TEST_F(MixerTest, BrightnessBeforeAnythingElseChangesNothing) {
    auto& f = shown();
    // With no colour yet, the brightness becomes 255 - 100 = 155 and nothing else moves.
    f.VScroll4.setValue(100);
    EXPECT_EQ(f.state().brightness, 155);
    EXPECT_EQ(sliders(f), "255 255 255");
    EXPECT_EQ(texts(f), "0 0 0");
    EXPECT_EQ(fields(f), showing(0, 0, 0));
    EXPECT_FALSE(marker(f));
}

// Dragging the brightness thumb changes nothing until it is released; the
// saturation follows its thumb while it is dragged.
TEST_F(MixerTest, BrightnessWaitsForTheReleasedThumbSaturationFollowsIt) {
    auto& f = shown();
    mixWithSliders(f, 200, 100, 50);
    auto* brightness = static_cast<QScrollBar*>(f.VScroll4.widget());
    brightness->setSliderDown(true);
    // While the thumb is held the brightness stays at 200, the mix's largest component.
    brightness->setSliderPosition(155);
    EXPECT_EQ(fields(f), showing(200, 100, 50));
    EXPECT_EQ(f.state().brightness, 200);
    brightness->setSliderDown(false);
    // On release the brightness becomes 255 - 155 = 100 and every component scales by 100/200,
    // giving (100, 50, 25).
    EXPECT_EQ(f.state().brightness, 100);
    EXPECT_EQ(fields(f), showing(100, 50, 25));

    auto* saturation = static_cast<QScrollBar*>(f.VScroll5.widget());
    saturation->setSliderDown(true);
    // Position 50 is a white share of one half. Blue, the least component, rises from 25 to 50 and
    // green from 50 to 67, while red stays at 100.
    saturation->setSliderPosition(50);
    EXPECT_EQ(f.state().whiteShare, 0.5f);
    EXPECT_EQ(fields(f), showing(100, 67, 50));
    saturation->setSliderDown(false);
    // The release leaves the fields as the drag left them.
    EXPECT_EQ(fields(f), showing(100, 67, 50));
    ASSERT_TRUE(errors.empty());
}

TEST_F(MixerTest, HalfSaturationAtStartCascadesThroughAllThreeSliders) {
    auto& f = shown();
    std::vector<float> hues;
    recordCascade(f, hues);
    f.VScroll5.setValue(50);
    // The marker goes to 180, then 240; the third finds grey and keeps 240.
    EXPECT_EQ(hues, (std::vector<float>{180, 240, 240}));
    // All three sliders at 128 give component 127 in each field, a grey, so the marker moves to
    // the centre.
    EXPECT_EQ(sliders(f), "128 128 128");
    EXPECT_EQ(texts(f), "127 127 127");
    EXPECT_EQ(fields(f), showing(127, 127, 127));
    expectCentreMarker(f);
    EXPECT_EQ(f.state().pistonStroke, 0);
}

TEST_F(MixerTest, OnePercentWhiteAtStartLeavesAYellowPureColour) {
    auto& f = shown();
    std::vector<float> hues;
    recordCascade(f, hues);
    f.VScroll5.setValue(1);
    // One per cent white turns the cascade's pure colour yellow while all three sliders land on
    // 252, which is component 3 and brightness 3.
    EXPECT_EQ(hues, (std::vector<float>{0, 60, 60}));
    EXPECT_EQ(sliders(f), "252 252 252");
    EXPECT_EQ(f.state().brightness, 3);
    EXPECT_EQ(f.state().pureRed, 255);
    EXPECT_EQ(f.state().pureGreen, 255);
    EXPECT_EQ(f.state().pureBlue, 0);
    f.VScroll5.setValue(2);
    // At the next saturation step the mix is rebuilt from that yellow pure colour at brightness 3,
    // so blue shows 0 rather than grey.
    EXPECT_EQ(fields(f), showing(3, 3, 0));
}

TEST_F(MixerTest, FocusChangeSetsBrightnessAndSaturationFromTheMix) {
    auto& f = shown();
    mixWithSliders(f, 200, 100, 50);
    focusChangeFrom(f.VScroll3, f);
    // Brightness slider 255 - 200 = 55, from the largest component. Saturation 25, since the least
    // component over the largest is 50 / 200 = 25 per cent.
    EXPECT_EQ(f.VScroll4.Value(), 55);
    EXPECT_EQ(f.VScroll5.Value(), 25);
    EXPECT_EQ(fields(f), showing(200, 100, 50));

    // One step darker: red and green round to whole values, blue stays.
    f.VScroll4.setValue(56);
    // Slider 56 is brightness 199. Red scales to 199 (slider 56) and green to 99.5 (slider 156,
    // component 99), while blue keeps slider 205.
    EXPECT_EQ(sliders(f), "56 156 205");
    EXPECT_EQ(fields(f), showing(199, 99, 50));
    // The blue text reads 49 while its slider and field keep 50.
    EXPECT_EQ(texts(f), "199 99 49");
    ASSERT_TRUE(errors.empty());
}

TEST_F(MixerTest, FocusChangeRoundsTheWhiteShareToWholePercent) {
    auto& f = shown();
    mixWithSliders(f, 68, 32, 130);
    focusChangeFrom(f.VScroll1, f);
    // The largest component, 130, gives brightness slider 125. 32 / 130 is about 24.6 per cent,
    // which rounds to 25.
    EXPECT_EQ(f.VScroll4.Value(), 125);
    EXPECT_EQ(f.VScroll5.Value(), 25);
    // Green is rebuilt as 32.5, so its slider lands on 222.5. Half-to-even rounding gives 222,
    // which shows as 33.
    EXPECT_EQ(f.VScroll2.Value(), 222);  // CInt(222.5)
    EXPECT_EQ(fields(f), showing(68, 33, 130));
}

TEST_F(MixerTest, BlackKeepsThePistonsSoBrightnessBringsTheHueBack) {
    auto& f = shown();
    mixWithSliders(f, 0, 255, 0);
    auto* bar = static_cast<QScrollBar*>(f.VScroll2.widget());
    bar->setSliderDown(true);
    // The slider is dragged rather than set, so the release goes through the path with a held
    // thumb.
    bar->setSliderPosition(255);
    bar->setSliderDown(false);
    EXPECT_EQ(fields(f), showing(0, 0, 0));
    expectCentreMarker(f);
    EXPECT_EQ(f.state().brightness, 0);
    // Black keeps the pure green, the stroke and the hue 120, so the colour can come back.
    EXPECT_EQ(f.state().pistonStroke, 255);
    EXPECT_EQ(f.state().whiteShare, 0);
    EXPECT_EQ(f.state().pureGreen, 255);
    EXPECT_EQ(f.state().hue, 120);

    focusChangeFrom(f.VScroll2, f);
    // Leaving the slider sets the brightness slider to 255 but the brightness to 1, so the kept
    // pure green returns as (0, 1, 0) and the marker as 120.
    EXPECT_EQ(f.VScroll4.Value(), 255);
    EXPECT_EQ(f.state().brightness, 1);
    EXPECT_EQ(fields(f), showing(0, 1, 0));
    expectMarkerAtHue(f, 120);
}

TEST_F(MixerTest, BrightnessLimitsRoundTheMixAndLoseTheOrange) {
    auto& f = shown();
    mixWithSliders(f, 255, 128, 0);
    // At brightness 1, green 128 / 255 rounds to 1, equal to red, so the hue collapses to 60.
    f.VScroll4.setValue(254);
    EXPECT_EQ(fields(f), showing(1, 1, 0));
    EXPECT_EQ(f.state().hue, 60);
    f.VScroll4.setValue(0);
    // Brightening back scales (1, 1, 0) up to (255, 255, 0): the orange is not restored.
    EXPECT_EQ(fields(f), showing(255, 255, 0));
}

TEST_F(MixerTest, SaturationAndBrightnessAtTheirEnds) {
    {
        auto& f = shown();
        mixWithSliders(f, 255, 0, 0);
        // Full saturation of pure red stops at white 252, not 255, and leaves a stroke of 3.
        f.VScroll5.setValue(100);
        EXPECT_EQ(sliders(f), "0 3 3");
        EXPECT_EQ(fields(f), showing(255, 252, 252));
        EXPECT_FLOAT_EQ(f.state().whiteShare, 252.0f / 255.0f);
        EXPECT_EQ(f.state().pistonStroke, 3);
    }
    // A reset and settle give the second block a freshly loaded form.
    forms::Runtime::instance().reset();
    settle();
    {
        auto& f = shown();
        mixWithSliders(f, 255, 0, 0);
        f.VScroll4.setValue(255);
        // The brightness slider at its end still leaves brightness 1.
        EXPECT_EQ(fields(f), showing(1, 0, 0));  // never black
    }
    EXPECT_TRUE(errors.empty());
}

// ----------------------------------------------------------- hue circle --

TEST_F(MixerTest, PressOnTheCircleMixesItsHueAndTheMarkerFollowsTheRoundedMix) {
    auto& f = shown();
    std::vector<float> hues;
    recordCascade(f, hues);
    // 56.57 is 80 * cos 45. Hue 45 makes green 191.25, its slider 63.75 rounds to 64, and the
    // field shows 191.
    press(f, 56.57f, -56.57f);   // 45 degrees at radius 80
    ASSERT_EQ(hues.size(), 2u);  // the blue slider stays at 255
    EXPECT_FLOAT_EQ(hues[0], 45);
    // The green slider's Change derives the hue again from the rounded green: 60 * 191 / 255 =
    // 44.94.
    EXPECT_NEAR(hues[1], 44.94, 0.01);
    EXPECT_EQ(sliders(f), "0 64 255");
    EXPECT_EQ(fields(f), showing(255, 191, 0));
    EXPECT_EQ(texts(f), "255 191 0");
    expectMarkerAtHue(f, 60.0 * 191 / 255);
    // The press also gives the circle the keyboard focus.
    EXPECT_TRUE(f.Picture2.widget()->hasFocus());
}

TEST_F(MixerTest, PressesOnAxesAndCentre) {
    struct Case {
        float x, y;
        Fields expected;
        std::vector<float> cascadeHues;
    };
    const Case cases[] = {
        // Green's cascade already sees the computed blue, so both give 180.
        {-60, 0, showing(0, 255, 255), {180, 180}},
        {60, 0, showing(255, 0, 0), {0}},
        // The centre keeps the start-up hue, which the red share folds to
        // 0.0128; the cascade derives it back from the green fraction.
        {0, 0, showing(255, 0, 0), {0.0128f}},
        {70, 70, showing(255, 0, 191), {315, 315.0588f}},
    };
    for (const auto& c : cases) {
        // Each case starts from the start-up state, so every case sees the same initial hue and
        // sliders.
        forms::Runtime::instance().reset();
        settle();
        auto& f = shown();
        std::vector<float> hues;
        recordCascade(f, hues);
        press(f, c.x, c.y);
        EXPECT_EQ(fields(f), c.expected) << c.x << "," << c.y;
        ASSERT_EQ(hues.size(), c.cascadeHues.size()) << c.x << "," << c.y;
        for (size_t i = 0; i < hues.size(); ++i)
            EXPECT_NEAR(hues[i], c.cascadeHues[i], 1e-4) << c.x << "," << c.y;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(MixerTest, OnlyTheLeftButtonInsideRadius99Acts) {
    auto& f = shown();
    // A right press, a press at radius 101 and a press at exactly radius 100 are all ignored.
    press(f, 60, 0, Qt::RightButton);
    press(f, 101, 0);
    press(f, 0, -100);
    EXPECT_EQ(sliders(f), "255 255 255");
    EXPECT_EQ(fields(f), showing(0, 0, 0));
    EXPECT_NEAR(f.state().hue, 360.0128, 1e-4);

    // Dragging: the left button alone recolours the centre field at every move.
    mouse(f, QEvent::MouseButtonPress, circlePixel(f, 60, 0), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(fields(f).mix, RGB(255, 0, 0));
    // A move with only the left button held to (0, -60), which is hue 90, mixes again at once.
    mouse(f, QEvent::MouseMove, circlePixel(f, 0, -60), Qt::NoButton, Qt::LeftButton);
    // Red is 127.5: its slider goes to CInt(127.5) = 128, so the mix shows 127.
    EXPECT_EQ(fields(f), showing(127, 255, 0));
    // A move that holds the right button as well, and a move after the release, both leave the mix
    // at (127, 255, 0).
    mouse(f, QEvent::MouseMove, circlePixel(f, -60, 0), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    mouse(f, QEvent::MouseButtonRelease, circlePixel(f, -60, 0), Qt::LeftButton, Qt::NoButton);
    mouse(f, QEvent::MouseMove, circlePixel(f, -60, 0), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(fields(f).mix, RGB(127, 255, 0));
    EXPECT_EQ(sliders(f), "128 0 255");
}

TEST_F(MixerTest, PressAfterBlackMixesFromTheKeptStroke) {
    auto& f = shown();
    mixWithSliders(f, 0, 255, 0);
    // Here black is reached by setting the slider, not by dragging it.
    f.VScroll2.setValue(255);
    ASSERT_EQ(f.state().brightness, 0);
    press(f, 56.57f, -56.57f);
    // The press mixes at the full kept stroke, the same as from start-up.
    EXPECT_EQ(fields(f), showing(255, 191, 0));
}

TEST_F(MixerTest, UncoveringTheCircleLosesTheMarkerButNotTheRing) {
    auto& f = shown();
    press(f, 60, 0);
    expectMarkerAtHue(f, 0);
    // Exposure repaints the circle from the kept image, which has no marker but keeps the ring and
    // the disc.
    f.exposed(QRegion(f.window()->rect()));
    settle();
    EXPECT_FALSE(marker(f));
    EXPECT_EQ(f.Picture2.Point(0, 0), kWhite);
    EXPECT_EQ(common::components(f.Picture2.Point(80, 0)).red, 255);
}

// -------------------------------------------------------------- buttons --

TEST_F(MixerTest, InfoButtonTogglesByItsCaption) {
    auto& f = shown();
    // The window counts as open only while the runtime has it loaded, so closing it unloads it.
    auto infoLoaded = [] { return forms::Runtime::instance().isLoaded<KurbInf>(); };
    QTest::mouseClick(f.Command4.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    ASSERT_TRUE(infoLoaded());
    auto& info = forms::form<KurbInf>();
    EXPECT_TRUE(info.window()->isVisible());
    EXPECT_EQ(info.Left(), 0);
    EXPECT_EQ(info.Top(), 0);
    // The caption flips with each press that opens or unloads the window.
    EXPECT_EQ(f.Command4.Caption(), "Info Off");
    QTest::mouseClick(f.Command4.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(f.Command4.Caption(), "Info On");

    // Closed by its close box: the next press only puts the caption back.
    QTest::mouseClick(f.Command4.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    // Closing the window itself leaves the caption at "Info Off", so the next press only sets it
    // back to "Info On".
    forms::form<KurbInf>().window()->close();
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(f.Command4.Caption(), "Info Off");
    QTest::mouseClick(f.Command4.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    EXPECT_FALSE(infoLoaded());
    EXPECT_EQ(f.Command4.Caption(), "Info On");
    // Neither way of closing the information window ends the program.
    EXPECT_EQ(programEnds, 0);
}

TEST_F(MixerTest, EndButtonClosesBothWindowsAndEndsTheProgram) {
    auto& f = shown();
    QTest::mouseClick(f.Command4.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    ASSERT_TRUE(forms::Runtime::instance().isLoaded<KurbInf>());
    QTest::mouseClick(f.Command3.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    // The end button unloads every form and ends the program exactly once.
    EXPECT_TRUE(forms::Runtime::instance().loadedForms().empty());
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MixerTest, ClosingTheMainWindowLeavesTheInformationWindowRunning) {
    auto& f = shown();
    QTest::mouseClick(f.Command4.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    // The program ends only when the last window, here the information window, is closed.
    f.window()->close();
    EXPECT_EQ(programEnds, 0);
    forms::form<KurbInf>().window()->close();
    EXPECT_EQ(programEnds, 1);
}

// --------------------------------------------------- information window --

TEST_F(MixerTest, InformationWindowDesign) {
    auto& info = forms::form<KurbInf>();
    EXPECT_EQ(info.Caption(), "Info zum Ostrimel");
    // Design sizes in twips divided by 15 give the inside in pixels: 692 by 555.
    EXPECT_EQ(info.insideWidth(), 10380 / 15);
    EXPECT_EQ(info.insideHeight(), 8325 / 15);
    EXPECT_EQ(info.BackColor(), forms::windowBackground);
    // runs holds the lengths of the runs of two or more blanks, in the order they occur.
    struct Text {
        const char* name;
        long length;               // characters
        std::vector<size_t> runs;  // lengths of the runs of blanks
        const char* start;
    };
    const Text expected[] = {
        {"Label1", 339, {13, 3}, "Das Programm zeigt"},
        {"Label3", 443, {25, 21, 40, 2}, "Die natürlichen Koordinaten sind:"},
        {"Label2", 275, {2}, "Die drei Schieber"},
        {"Label4", 323, {}, "Gleichzeitig bemerkt"},
        {"Label5", 307, {}, "Setzt man den Mauszeiger"},
        {"Label6", 238, {2}, "Führt man"},
        {"Label7", 391, {}, "Die R,G,B-Schieber gehen daben"},
        {"Label8", 333, {2}, "Markiert man"},
    };
    const std::regex blanks(" {2,}");
    for (const auto& t : expected) {
        auto& l = info.get<forms::Label>(t.name);
        const std::string text = l.Caption();
        // Lengths are compared through common::Len, in characters, not by the string's byte size.
        EXPECT_EQ(common::Len(text), t.length) << t.name;
        // rfind with position 0 finds the start only at the beginning, so 0 means the caption
        // begins with it.
        EXPECT_EQ(text.rfind(t.start, 0), 0u) << t.name;
        std::vector<size_t> runs;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), blanks); it != std::sregex_iterator();
             ++it)
            runs.push_back(it->length());
        EXPECT_EQ(runs, t.runs) << t.name;
        EXPECT_EQ(l.Width(), 4935) << t.name;
        EXPECT_EQ(l.ForeColor(), forms::windowText) << t.name;
        EXPECT_EQ(l.widget()->font().pixelSize(), 13) << t.name;
    }
    // Label1's run of three blanks is the one just after this phrase.
    EXPECT_NE(
        info.get<forms::Label>("Label1").Caption().find("sog. \"natürlichen Koordinaten\" zu studieren.   "),
        std::string::npos);
    EXPECT_EQ(info.get<forms::Label>("Label7").BackColor(), RGB(192, 255, 192));
    // Label8's Top is checked alone, in twips.
    EXPECT_EQ(info.get<forms::Label>("Label8").Top(), 5640);
}

}  // namespace
}  // namespace zaphel
