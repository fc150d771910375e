// Test entry for everything that needs Qt: one QApplication for all tests,
// on whatever platform the environment names (offscreen in CI).
#include <gtest/gtest.h>

#include <QApplication>

#include "fixture.h"
#include "forms.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Headless unless told otherwise: a fixed 1024 x 768 screen at 96 dpi,
    // so layouts are the same on every machine.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" COLOUR_OFFSCREEN_CONFIG);
    forms::testing::runOnAGermanSystem(COLOUR_TEST_LOCALES);
    QApplication app(argc, argv);
    forms::prepareApplication();
    if (!forms::testing::germanSystemInForce()) return 1;
    return RUN_ALL_TESTS();
}
