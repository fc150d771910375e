// The blob window on the offscreen platform (1024 x 768 at 96 dpi, 15 twips
// to the pixel), driven through its real widgets.
#include "weldo_window.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "testing/fixture.h"

namespace weldo {
namespace {

using common::Colour;
using forms::testing::RuntimeFixture;
using forms::testing::screenColour;

constexpr Colour black = 0x000000;
constexpr Colour pink = 0xC0C0FF;

class WeldoTest : public RuntimeFixture {
protected:
    // Shown and active: Activate has run.
    FrmWeldo& shown() { return shownForm<FrmWeldo>(true); }
    static void click(forms::CommandButton& button) { QTest::mouseClick(button.widget(), Qt::LeftButton); }
    // A click that arrives while the next drawing yields for the first time.
    static void clickDuringNextDrawing(forms::CommandButton& button) {
        QMetaObject::invokeMethod(
            button.widget(), [&button] { click(button); }, Qt::QueuedConnection);
    }
    // Runs `action` from the event loop after about `passes` passes of it,
    // that is after as many blobs of a drawing under way.
    static void afterPasses(int passes, std::function<void()> action) {
        auto* timer = new QTimer;
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [timer, passes, action, count = 0]() mutable {
            if (++count < passes) return;
            timer->stop();
            timer->deleteLater();
            action();
        });
        timer->start();
    }
};

// ------------------------------------------------------ start and design --

TEST_F(WeldoTest, DesignGivesAPixelPictureInAFixedWindow) {
    auto& f = forms::form<FrmWeldo>();
    EXPECT_EQ(f.Caption(), "Additive Mischung");
    EXPECT_EQ(f.insideWidth(), 640);
    EXPECT_EQ(f.insideHeight(), 453);
    EXPECT_EQ(f.ScaleWidth(), 640);
    EXPECT_EQ(f.ScaleHeight(), 453);
    // 353 x 241 pixels with a flat one-pixel border.
    EXPECT_EQ(f.Picture1.widget()->size(), QSize(353, 241));
    EXPECT_EQ(f.Picture1.ScaleWidth(), 351);
    EXPECT_EQ(f.Picture1.ScaleHeight(), 239);
    EXPECT_NEAR(f.Picture1.Left(), 152, 1e-3);  // window units are pixels
    EXPECT_EQ(f.Klecks_halb.Caption(), "Klecks  : 2");
    // The labels span the picture and overlap by one pixel.
    EXPECT_EQ(f.Label1.widget()->geometry().width(), 353);
    EXPECT_EQ(f.Label2.widget()->geometry().top(), f.Label1.widget()->geometry().bottom());
    EXPECT_GE(f.Label2.widget()->geometry().bottom() + 1, 241 - 2);
}

TEST_F(WeldoTest, ActivateMovesTheWindowAndArmsTheFirstHalving) {
    auto& f = forms::form<FrmWeldo>();
    f.Move(3000, 2250);
    shown();
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(f.Left(), 0);  // 1 twip rounds to the screen's corner
    EXPECT_EQ(f.Top(), 0);
    EXPECT_EQ(f.Text1.Text(), "");
    EXPECT_FALSE(f.Label1.Visible());
    EXPECT_FALSE(f.Label2.Visible());
    EXPECT_EQ(f.Info_Button.Caption(), "INFO ON");
    EXPECT_EQ(f.Picture1.Point(0, 0), black);

    // The first halving draws red and green at size 80, two by two.
    f.Move(3000, 2250);
    click(f.Klecks_halb);
    EXPECT_EQ(f.Text1.Text(), "Klecksgröße = 80");
    EXPECT_EQ(f.Picture1.DrawWidth(), 80);
    EXPECT_EQ(f.Picture1.Point(0, 0), kRed);
    EXPECT_EQ(f.Picture1.Point(160, 160), kRed);
    EXPECT_EQ(f.Picture1.Point(272, 80), kGreen);
    EXPECT_EQ(f.Picture1.Point(300, 100), kGreen);
    EXPECT_EQ(f.Picture1.Point(272, 230), kGreen);
    EXPECT_EQ(f.Picture1.Point(80, 80), black);
    EXPECT_EQ(f.Left(), 3000);  // halving does not move the window
    EXPECT_TRUE(errors.empty());
}

TEST_F(WeldoTest, HalvingBeforeTheWindowWasActiveDrawsNothing) {
    auto& f = forms::form<FrmWeldo>();  // loaded, never shown: no Activate
    static_cast<QPushButton*>(f.Klecks_halb.widget())->click();
    EXPECT_EQ(f.Text1.Text(), "Klecksgröße = 1");
    EXPECT_EQ(f.Picture1.DrawWidth(), 1);
    for (float x : {0.0f, 64.0f, 65.0f, 200.0f})
        for (float y : {0.0f, 1.0f}) EXPECT_EQ(f.Picture1.Point(x, y), black) << x << "," << y;
    EXPECT_TRUE(errors.empty());
}

// --------------------------------------------------------- colour pairs --

TEST_F(WeldoTest, ColourButtonsStartAfreshAtSizeSixteen) {
    struct Case {
        const char* button;
        Colour first, second;
    };
    const Case cases[] = {{"R_G_Button", kRed, kGreen},
                          {"R_B_Button", kRed, kBlue},
                          {"G_B_Button", kGreen, kBlue},
                          {"RGB_Button", kYellow, kBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        forms::Runtime::instance().reset();
        auto& f = shown();
        click(f.Klecks_halb);  // a big red blob where the new pattern is black
        f.Move(3000, 2250);
        click(f.get<forms::CommandButton>(c.button));
        EXPECT_EQ(f.Left(), 0);  // 2 twips
        EXPECT_EQ(f.Top(), 0);
        EXPECT_EQ(f.Text1.Text(), "Klecksgröße = 16");
        EXPECT_EQ(f.Picture1.DrawWidth(), 16);
        EXPECT_EQ(f.Picture1.Point(184, 136), black);
        // The first colour alone at the left, the second alone at the right,
        // and between them columns 16 pixels apart.
        for (float x : {0.0f, 32.0f, 64.0f, 96.0f}) {
            EXPECT_EQ(f.Picture1.Point(x, 0), c.first) << x;
            EXPECT_EQ(f.Picture1.Point(x, 16), black) << x;
        }
        for (float x : {112.0f, 304.0f, 336.0f}) {
            EXPECT_EQ(f.Picture1.Point(x, 0), black) << x;
            EXPECT_EQ(f.Picture1.Point(x, 16), c.second) << x;
        }
        EXPECT_EQ(f.Picture1.Point(80, 236), c.second);  // the last blob, cut by the edge
        // The pattern comes back where the window is uncovered.
        f.exposed(QRegion(f.window()->rect()));
        EXPECT_EQ(f.Picture1.Point(336, 16), c.second);
        settle();
        const QPoint onScreen(f.Picture1.borderWidth() + 336, f.Picture1.borderWidth() + 16);
        EXPECT_EQ(screenColour(f.Picture1.widget(), onScreen), c.second);
        // A later halving keeps the pair and does not move the window.
        f.Move(3000, 2250);
        click(f.Klecks_halb);
        EXPECT_EQ(f.Text1.Text(), "Klecksgröße = 8");
        EXPECT_EQ(f.Picture1.Point(16, 0), c.first);
        EXPECT_EQ(f.Picture1.Point(344, 8), c.second);
        EXPECT_EQ(f.Left(), 3000);
    }
    EXPECT_TRUE(errors.empty());
}

// Sizes, pen widths and texts of successive halvings, and the size-1 pattern
// they end in.
TEST_F(WeldoTest, HalvingGoesDownToOneAndStays) {
    struct Case {
        const char* start;  // a colour button, or none for the start value
        std::vector<std::pair<const char*, int>> steps;
    };
    const Case cases[] = {
        {nullptr,
         {{"80", 80},
          {"40", 40},
          {"20", 20},
          {"10", 10},
          {"5", 5},
          {"2,5", 2},
          {"1,25", 1},
          {"1", 1},
          {"1", 1}}},
        {"R_G_Button", {{"8", 8}, {"4", 4}, {"2", 2}, {"1", 1}, {"1", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start ? c.start : "start");
        forms::Runtime::instance().reset();
        auto& f = shown();
        if (c.start) click(f.get<forms::CommandButton>(c.start));
        for (const auto& [text, pen] : c.steps) {
            click(f.Klecks_halb);
            EXPECT_EQ(f.Text1.Text(), std::string("Klecksgröße = ") + text);
            EXPECT_EQ(f.Picture1.DrawWidth(), pen) << text;
        }
        // Size 1: red on even pixels, green on odd ones from x = 65 on.
        EXPECT_EQ(f.Picture1.Point(0, 0), kRed);
        EXPECT_EQ(f.Picture1.Point(288, 238), kRed);
        EXPECT_EQ(f.Picture1.Point(1, 1), black);
        EXPECT_EQ(f.Picture1.Point(64, 1), black);
        EXPECT_EQ(f.Picture1.Point(65, 1), kGreen);
        EXPECT_EQ(f.Picture1.Point(66, 2), kRed);
        EXPECT_EQ(f.Picture1.Point(67, 2), black);
        EXPECT_EQ(f.Picture1.Point(349, 237), kGreen);
        EXPECT_EQ(f.Picture1.Point(290, 0), black);
    }
    EXPECT_TRUE(errors.empty());
}

// --------------------------------------------------- clicks in a drawing --

TEST_F(WeldoTest, HalvingDuringAColourButtonDrawingRunsWholeThenTheDrawingGoesOn) {
    auto& f = shown();
    clickDuringNextDrawing(f.Klecks_halb);
    click(f.R_G_Button);
    EXPECT_EQ(f.Text1.Text(), "Klecksgröße = 8");
    EXPECT_EQ(f.Picture1.DrawWidth(), 8);
    // The nested size-8 pattern, then the rest of the first grid from x = 80
    // and the whole second grid with the fixed shift 16, all 8 pixels wide:
    // green over the nested red at (80, 16), black beside it.
    EXPECT_EQ(f.Picture1.Point(16, 16), kRed);
    EXPECT_EQ(f.Picture1.Point(80, 16), kGreen);
    EXPECT_EQ(f.Picture1.Point(86, 16), black);
    EXPECT_EQ(f.Picture1.Point(336, 16), kGreen);
    EXPECT_EQ(f.Picture1.Point(344, 8), kGreen);  // from the nested drawing
    EXPECT_TRUE(errors.empty());
}

TEST_F(WeldoTest, ColourButtonDuringAHalvingDrawingTakesOverSizePairAndText) {
    auto& f = shown();
    clickDuringNextDrawing(f.RGB_Button);
    click(f.Klecks_halb);  // red and green at 80, interrupted at its first blob
    EXPECT_EQ(f.Text1.Text(), "Klecksgröße = 16");
    EXPECT_EQ(f.Picture1.DrawWidth(), 16);
    // The nested yellow and blue pattern; then one red column at 32 + 160
    // with rows 32 apart, and the second grid in green over the blue.
    EXPECT_EQ(f.Picture1.Point(160, 0), kYellow);
    EXPECT_EQ(f.Picture1.Point(192, 0), kRed);
    EXPECT_EQ(f.Picture1.Point(192, 224), kRed);
    EXPECT_EQ(f.Picture1.Point(224, 0), kYellow);
    EXPECT_EQ(f.Picture1.Point(80, 16), kGreen);
    EXPECT_EQ(f.Picture1.Point(336, 16), kGreen);
    EXPECT_EQ(f.Picture1.Point(0, 0), kYellow);  // the interrupted first blob was erased
    // The next halving draws the nested drawing's pair.
    click(f.Klecks_halb);
    EXPECT_EQ(f.Text1.Text(), "Klecksgröße = 8");
    EXPECT_EQ(f.Picture1.Point(16, 0), kYellow);
    EXPECT_EQ(f.Picture1.Point(344, 8), kBlue);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WeldoTest, InfoButtonShowsAndHidesTheLabelsAlsoDuringADrawing) {
    auto& f = shown();
    clickDuringNextDrawing(f.Info_Button);
    click(f.R_G_Button);
    EXPECT_TRUE(f.Label1.Visible());
    EXPECT_TRUE(f.Label2.Visible());
    EXPECT_EQ(f.Info_Button.Caption(), "INFO OFF");
    EXPECT_EQ(f.Picture1.Point(80, 236), kGreen);  // the drawing went on to its end
    settle();
    QWidget* label2 = f.Label2.widget();
    EXPECT_EQ(screenColour(label2, QPoint(label2->width() - 3, label2->height() - 3)), pink);
    // The labels reach over the picture's border but show only inside it.
    QWidget* picture = f.Picture1.widget();
    EXPECT_EQ(screenColour(picture, QPoint(picture->width() - 1, label2->y() + 10)), black);
    EXPECT_EQ(screenColour(picture, QPoint(label2->x() + 10, picture->height() - 1)), black);

    click(f.Info_Button);
    EXPECT_FALSE(f.Label1.Visible());
    EXPECT_FALSE(f.Label2.Visible());
    EXPECT_EQ(f.Info_Button.Caption(), "INFO ON");
    settle();
    const int border = f.Picture1.borderWidth();
    EXPECT_EQ(screenColour(f.Picture1.widget(), QPoint(border + 80, border + 236)), kGreen);
    EXPECT_TRUE(errors.empty());
}

// The end button and the close box both stop a size-1 drawing under way.
TEST_F(WeldoTest, EndingDuringASizeOneDrawingStopsItAtOnce) {
    const std::pair<const char*, std::function<void(FrmWeldo&)>> cases[] = {
        {"END_Button", [](FrmWeldo& f) { click(f.END_Button); }},
        {"close box", [](FrmWeldo& f) { f.window()->close(); }},
    };
    for (const auto& [name, end] : cases) {
        SCOPED_TRACE(name);
        forms::Runtime::instance().reset();
        programEnds = 0;
        auto& f = shown();
        click(f.R_G_Button);
        for (int i = 0; i < 3; ++i) click(f.Klecks_halb);  // size 2
        afterPasses(2000, [&f, &end = end] { end(f); });
        click(f.Klecks_halb);  // size 1: returns once the drawing stopped
        EXPECT_EQ(programEnds, 1);
        EXPECT_FALSE(forms::Runtime::instance().isLoaded<FrmWeldo>());
        EXPECT_FALSE(f.window()->isVisible());
        // The widgets go only once the event loop runs again: the picture
        // still shows how far the drawing got.
        EXPECT_EQ(f.Picture1.Point(0, 0), kRed);
        EXPECT_EQ(f.Picture1.Point(288, 238), black);
        EXPECT_EQ(f.Picture1.Point(301, 1), black);
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace weldo
