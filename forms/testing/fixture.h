// Helpers for tests of program windows on the forms runtime.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/testing/scoped_locale.h"
#include "forms.h"

namespace forms::testing {

// Window and smoke tests run where the users are: on a German system
// (decimal comma), whatever the machine's own settings. The locales come
// from the build (made by localedef), so no machine needs them installed.
// Call before the QApplication is made: it takes the locale from here.
inline void runOnAGermanSystem(const char* locales) {
    qputenv("LOCPATH", locales);
    qputenv("LC_ALL", common::testing::german);
    qputenv("LANG", common::testing::german);
}

// After the QApplication is made: false (and a message) when the locale is
// missing and "C" was left in force, so no test passes for a system that
// users don't have.
inline bool germanSystemInForce() {
    const char* inForce = std::setlocale(LC_ALL, nullptr);
    if (inForce && std::string(inForce) == common::testing::german) return true;
    std::fprintf(stderr, "the %s locale is missing (the build makes it under build/locales)\n",
                 common::testing::german);
    return false;
}

// Captures the runtime's standard error and the program's end instead of
// showing a message box and leaving the event loop; unloads everything
// afterwards.
class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::instance().reset();
        Runtime::instance().setErrorHandler([this](const RuntimeError& e) { errors.push_back(e.number()); });
        Runtime::instance().setProgramEndHandler([this] { ++programEnds; });
    }
    void TearDown() override {
        Runtime::instance().reset();
        QCoreApplication::processEvents();
    }
    // Loads and shows a window and waits until the window system shows it
    // (and, if asked, makes it the active window).
    template <class T>
    static T& shownForm(bool active = false) {
        auto& f = form<T>();
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.window()));
        if (active) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
        }
        settle();
        return f;
    }
    // Runs pending events (posted handlers, repaints) a few times over.
    static void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    std::vector<int> errors;
    int programEnds = 0;
};

// The colour value of a pixel of a widget as it shows on screen.
inline Colour screenColour(QWidget* w, QPoint p) {
    QImage image = w->grab(QRect(p, QSize(1, 1))).toImage();
    QRgb rgb = image.pixel(0, 0);
    return common::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace forms::testing
