// Entry of the smoke tests: a real X display (xvfb-run provides one).
#include <gtest/gtest.h>

#include <QApplication>

#include "fixture.h"
#include "forms.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        // Listing tests works anywhere; running them needs X.
        if (!GTEST_FLAG_GET(list_tests)) {
            fprintf(stderr, "smoke tests need an X display: run them under xvfb-run\n");
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    forms::testing::runOnAGermanSystem(COLOUR_TEST_LOCALES);
    QApplication app(argc, argv);
    forms::prepareApplication();
    if (!forms::testing::germanSystemInForce()) return 1;
    return RUN_ALL_TESTS();
}
