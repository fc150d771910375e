// Smoke tests in a real X window (run under xvfb-run): real input goes
// through the X server with xdotool (XTEST), pictures come from a screenshot
// of the X screen.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <functional>

#include "fixture.h"
#include "forms.h"

namespace forms::smoke {

// Runs xdotool with the given arguments and waits for it.
inline bool xdotool(const QStringList& args) {
    QProcess p;
    p.start("xdotool", args);
    if (!p.waitForFinished(10000)) return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Lets the program handle what arrived (X events, timers, repaints).
inline void pump(int ms = 50) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(2);
    }
}

inline bool waitFor(const std::function<bool()>& condition, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (condition()) return true;
        pump(20);
    }
    return condition();
}

// Global screen position of a point of a widget.
inline QPoint onScreen(QWidget* w, QPoint local) {
    return w->mapToGlobal(local);
}

// Moves the real pointer to a place of a widget.
inline void moveTo(QWidget* w, QPoint local) {
    QPoint g = onScreen(w, local);
    // No --sync: it waits forever when the pointer is already there.
    xdotool({"mousemove", QString::number(g.x()), QString::number(g.y())});
    pump();
}

// A real click with the left button on a place of a widget (its centre by
// default).
inline void clickOn(QWidget* w, std::optional<QPoint> local = {}) {
    moveTo(w, local.value_or(w->rect().center()));
    xdotool({"click", "1"});
    pump(100);
}

// Real key presses ("Right", "Return", "a" ...), to the focused window.
inline void pressKey(const QString& key, int times = 1) {
    QStringList args{"key", "--delay", "20"};
    for (int i = 0; i < times; ++i) args << key;
    xdotool(args);
    pump(100);
}

// The X screen as it is now.
inline QImage screenshot() {
    pump(100);  // let the runtime's display-rate flush and the repaint run
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour value of a place of a widget in a screenshot.
inline Colour colourAt(const QImage& shot, QWidget* w, QPoint local) {
    QPoint g = onScreen(w, local);
    if (!shot.rect().contains(g)) return -1;
    QRgb rgb = shot.pixel(g);
    return common::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Brings a window up for real input: shown, exposed, active.
inline bool bringUp(Form& f) {
    f.Show();
    if (!QTest::qWaitForWindowExposed(f.window(), 5000)) return false;
    pump(200);
    return true;
}

// Fixture: captures errors and the program's end like the headless tests,
// and lets the X server settle after each test.
class SmokeTest : public testing::RuntimeFixture {
protected:
    void TearDown() override {
        RuntimeFixture::TearDown();
        pump(50);
    }
};

}  // namespace forms::smoke
