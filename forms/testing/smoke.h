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
#include <QtEndian>
#include <bit>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// A picture of a screen in the X window dump format (xwd's output): true
// colour with bit masks, 24 or 32 bits a pixel. Empty if it is anything else
// or cut short.
inline QImage fromWindowDump(const QByteArray& dump) {
    if (dump.size() < 100) return {};
    auto field = [&](int i) { return qFromBigEndian<quint32>(dump.constData() + 4 * i); };
    const quint32 headerSize = field(0), version = field(1), format = field(2);
    const quint32 width = field(4), height = field(5);
    const bool lsbFirst = field(7) == 0;  // the pixels' byte order
    const quint32 bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    const quint32 masks[3] = {field(14), field(15), field(16)};
    constexpr quint32 zPixmap = 2;
    if (version != 7 || format != zPixmap || (bitsPerPixel != 24 && bitsPerPixel != 32)) return {};
    if (width == 0 || height == 0 || width > 16384 || height > 16384 ||
        bytesPerLine < width * bitsPerPixel / 8)
        return {};
    for (quint32 m : masks)
        if (m == 0) return {};
    const qint64 start = qint64(headerSize) + qint64(colours) * 12;  // after the name and the colour table
    if (dump.size() < start + qint64(bytesPerLine) * height) return {};
    const int bytes = int(bitsPerPixel / 8);
    auto component = [](quint32 value, quint32 mask) {
        const int shift = std::countr_zero(mask);
        return int(((value & mask) >> shift) * 255 / (mask >> shift));
    };
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        const auto* line =
            reinterpret_cast<const uchar*>(dump.constData() + start + qint64(y) * bytesPerLine);
        for (quint32 x = 0; x < width; ++x) {
            const uchar* p = line + x * bytes;
            quint32 value = 0;
            for (int b = 0; b < bytes; ++b) value |= quint32(p[lsbFirst ? b : bytes - 1 - b]) << (8 * b);
            image.setPixel(
                int(x), int(y),
                qRgb(component(value, masks[0]), component(value, masks[1]), component(value, masks[2])));
        }
    }
    return image;
}

// The X screen as screen-capture tools read it (xwd -root): they read each
// part of the screen whose windows share a visual and a colour map from the
// lowest window there, and the X server gives black for what covers that
// window. A window that shares neither with the screen can show black here
// although it shows right on the screen.
inline QImage screenDump() {
    pump(100);  // let the runtime's display-rate flush and the repaint run
    QProcess p;
    p.start("xwd", {"-root", "-silent"});
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return fromWindowDump(p.readAllStandardOutput());
}

// The colour value of a place of a widget in a screenshot.
inline Colour colourAt(const QImage& shot, QWidget* w, QPoint local) {
    QPoint g = onScreen(w, local);
    if (!shot.rect().contains(g)) return -1;
    QRgb rgb = shot.pixel(g);
    return common::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The share of a widget's pixels that show exactly `colour` in a picture of
// the screen (0 for a widget that is not on it).
inline double shareOf(const QImage& shot, QWidget* w, Colour colour) {
    const QPoint origin = onScreen(w, QPoint(0, 0));
    const auto parts = common::components(colour);
    const QRgb wanted = qRgb(parts.red, parts.green, parts.blue);
    int hits = 0;
    for (int y = 0; y < w->height(); ++y)
        for (int x = 0; x < w->width(); ++x) {
            const QPoint g = origin + QPoint(x, y);
            if (shot.rect().contains(g) && shot.pixel(g) == wanted) ++hits;
        }
    const int total = w->width() * w->height();
    return total ? double(hits) / total : 0.0;
}

// Labels of a window and the background colours their design gives them.
using LabelColours = std::vector<std::pair<std::string, Colour>>;

// Waits until the window's labels show on the screen, then checks them in
// the screenshot and in a screen dump: each label shows its background
// colour over most of it (its text takes the rest).
inline void expectLabelsShow(Form& window, const LabelColours& labels) {
    auto shown = [&](const QImage& shot) {
        for (const auto& [name, colour] : labels)
            if (shareOf(shot, window.controlNamed(name).widget(), colour) < 0.5) return false;
        return true;
    };
    EXPECT_TRUE(waitFor([&] { return shown(screenshot()); }));
    const QImage shot = screenshot(), dump = screenDump();
    ASSERT_FALSE(dump.isNull()) << "no screen dump from xwd";
    for (const auto& [name, colour] : labels) {
        QWidget* w = window.controlNamed(name).widget();
        EXPECT_GT(shareOf(shot, w, colour), 0.5) << name << " in the screenshot";
        EXPECT_GT(shareOf(dump, w, colour), 0.5) << name << " in the screen dump";
    }
}

// Brings a window up for real input: shown, exposed, active.
inline bool bringUp(Form& f) {
    f.Show();
    if (!QTest::qWaitForWindowExposed(f.window(), 5000)) return false;
    pump(200);
    return true;
}

// Brings a program's main window up, opens its information window with a
// real click on its button (`at` a place of the button, its centre by
// default) and checks the information window's labels on the screen.
template <class Info>
void expectInfoWindowShows(Form& main, Control& button, const LabelColours& labels,
                           std::optional<QPoint> at = {}) {
    ASSERT_TRUE(bringUp(main));
    clickOn(button.widget(), at);
    ASSERT_TRUE(waitFor([] { return Runtime::instance().isLoaded<Info>(); }));
    auto& info = form<Info>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(info.window(), 5000));
    expectLabelsShow(info, labels);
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
