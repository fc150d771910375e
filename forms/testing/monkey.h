// Random user actions on a program's windows, from a fixed seed: clicks,
// pointer moves and drags, scroll bar keys, text typed and confirmed. A
// program must survive all of it without a runtime error or a crash.
#pragma once

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "fixture.h"

namespace forms::testing {

// Drives a program with random input through QTest and stops at the first runtime error the
// fixture records; actions and restarts count what happened.
class MonkeyTest : public RuntimeFixture {
protected:
    // Runs `steps` random actions on whatever windows are loaded; when the
    // program ends, `start` brings it up again.
    void monkey(const std::function<void()>& start, int steps, unsigned seed,
                const std::vector<std::string>& leaveAlone = {}) {
        // The same seed gives the same sequence of choices, so a failing run repeats as long as
        // the windows come up the same way.
        std::mt19937 random(seed);
        // A number from 0 to n - 1; n must be at least 1, which every caller below ensures.
        auto pick = [&](int n) { return int(random() % unsigned(n)); };
        // Twelve entries, matching pick(12) below; keys has eight, matching pick(8).
        static const char* const texts[] = {"12",   "abc", "-5",    "1e400",        "12,5", "",
                                            "&H7F", "0",   "100.5", "999999999999", "  7 ", "&HFFFF"};
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        // Input reaches a window only once the window system shows it.
        auto startAndShow = [&] {
            start();
            for (Form* f : Runtime::instance().loadedForms())
                if (f->window()->isVisible()) (void)QTest::qWaitForWindowExposed(f->window());
            QCoreApplication::processEvents();
        };
        startAndShow();
        for (int step = 0; step < steps; ++step) {
            if (!errors.empty()) return;
            std::vector<Form*> forms = Runtime::instance().loadedForms();
            // A program with no window left, or one that has ended, is reset and started again;
            // the handlers are set again after the reset, and the restart uses up a step.
            if (forms.empty() || programEnds > 0) {
                Runtime::instance().reset();
                Runtime::instance().setErrorHandler(
                    [this](const RuntimeError& e) { errors.push_back(e.number()); });
                Runtime::instance().setProgramEndHandler([this] { ++programEnds; });
                // Cleared before the start, so an end that happens during the start is seen on the
                // next step.
                programEnds = 0;
                ++restarts;
                startAndShow();
                continue;
            }
            Form* f = forms[size_t(pick(int(forms.size())))];
            std::vector<Control*> targets;
            // Only visible, enabled controls that have a widget and are not named in leaveAlone; a
            // window without any such control spends the step doing nothing.
            for (const auto& c : f->controls())
                if (c->widget() && c->widget()->isVisible() && c->widget()->isEnabled() &&
                    std::find(leaveAlone.begin(), leaveAlone.end(), c->name()) == leaveAlone.end())
                    targets.push_back(c.get());
            if (targets.empty()) continue;
            Control* c = targets[size_t(pick(int(targets.size())))];
            QWidget* w = c->widget();
            // A point inside the widget; max guards a zero size, which gives pick(1), that is 0.
            const QPoint at(pick(std::max(w->width(), 1)), pick(std::max(w->height(), 1)));
            switch (c->kind()) {
                case Kind::PictureBox:
                    if (pick(3) == 0) {
                        QTest::mousePress(w, Qt::LeftButton, {}, at);
                        // Drags to anywhere up to 20 pixels beyond each edge: for a width of 100,
                        // x runs from -20 to 119; the release is back at the press point.
                        QTest::mouseMove(w, QPoint(pick(w->width() + 40) - 20, pick(w->height() + 40) - 20));
                        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
                    } else {
                        QTest::mouseMove(w, at);
                    }
                    break;
                case Kind::HScrollBar:
                case Kind::VScrollBar:
                    if (pick(2) == 0) {
                        w->setFocus();
                        QTest::keyClick(w, keys[pick(8)]);
                    } else {
                        QTest::mouseClick(w, Qt::LeftButton, {}, at);
                    }
                    break;
                case Kind::TextBox:
                    w->setFocus();
                    QTest::keyClicks(w, texts[pick(12)]);
                    // Three times in four the typed text is confirmed with Return.
                    if (pick(4) != 0) QTest::keyClick(w, Qt::Key_Return);
                    break;
                default:
                    QTest::mouseClick(w, Qt::LeftButton, {}, at);
                    break;
            }
            // Lets the program's handlers run before the next action is chosen.
            QCoreApplication::processEvents();
            ++actions;
        }
    }
    // Actions done; restarts and steps without a target are not counted.
    int actions = 0;
    int restarts = 0;
};

}  // namespace forms::testing
