// Windows, program lifetime and the event loop.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QMetaObject>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "widgets.h"

namespace forms {

// ------------------------------------------------------------------ Form --

namespace {

std::unique_ptr<Control> makeControl(Form* form, const ControlDesign& d, Surface* container) {
    switch (d.kind) {
        case Kind::PictureBox:
            return std::make_unique<PictureBox>(form, d, container);
        case Kind::Label:
            return std::make_unique<Label>(form, d, container);
        case Kind::TextBox:
            return std::make_unique<TextBox>(form, d, container);
        case Kind::CommandButton:
            return std::make_unique<CommandButton>(form, d, container);
        case Kind::OptionButton:
            return std::make_unique<OptionButton>(form, d, container);
        case Kind::HScrollBar:
        case Kind::VScrollBar:
            return std::make_unique<ScrollBar>(form, d, container);
        case Kind::Timer:
            return std::make_unique<Timer>(form, d, container);
        case Kind::Image:
            return std::make_unique<Image>(form, d, container);
    }
    return nullptr;
}

bool lightweight(Kind k) {
    return k == Kind::Label || k == Kind::Image;
}

int twipsToPixels(double twips) {
    if (!std::isfinite(twips) || std::fabs(twips) > 1.0e7) common::raise(common::InvalidProperty);
    return int(std::lround(twips / twipsPerPixel));
}

}  // namespace

Form::Form(const FormDesign& design) : name_(design.name) {
    auto* w = new FormWidget(this);
    w->setObjectName(QString::fromStdString(design.name));
    w->setWindowTitle(QString::fromStdString(design.caption));
    w->setFont(qtFont(design.font));
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, qtColour(design.back));
    w->setPalette(palette);
    initSurface(w, this, design.back, design.fore, design.autoRedraw, design.scaleMode);
    leftPx_ = twipsToPixels(design.left);
    topPx_ = twipsToPixels(design.top);
    placeBySystem_ = design.systemPlaces;
    widthPx_ = twipsToPixels(design.insideWidth) + 2 * frameBorder;
    heightPx_ = twipsToPixels(design.insideHeight) + frameTop + frameBorder;
    applyGeometry();

    // Containers may come after their children in a design.
    std::vector<const ControlDesign*> pending;
    for (const auto& c : design.controls) pending.push_back(&c);
    std::map<std::string, Surface*> containers{{"", this}};
    std::vector<std::pair<const ControlDesign*, Control*>> built;
    while (!pending.empty()) {
        size_t before = pending.size();
        for (auto it = pending.begin(); it != pending.end();) {
            auto found = containers.find((*it)->container);
            if (found == containers.end()) {
                ++it;
                continue;
            }
            // Controls without an appearance of their own take the window's.
            ControlDesign d = **it;
            if (!d.flat) d.flat = design.flat;
            auto control = makeControl(this, d, found->second);
            if (QWidget* cw = control->widget()) {
                cw->setFont(qtFont(d.font.value_or(design.font)));
                cw->setVisible(d.visible);
                cw->setEnabled(d.enabled);
            }
            if (auto* pb = dynamic_cast<PictureBox*>(control.get())) containers[d.name] = pb;
            built.emplace_back(*it, control.get());
            controls_.push_back(std::move(control));
            it = pending.erase(it);
        }
        if (pending.size() == before) common::raise(common::InvalidProperty);  // unknown container
    }
    // Labels and images lie below the other controls of their container.
    for (auto it = built.rbegin(); it != built.rend(); ++it)
        if (lightweight(it->first->kind) && it->second->widget()) it->second->widget()->lower();
    // Keyboard focus order: the design's tab indexes, then design order.
    std::vector<std::pair<const ControlDesign*, Control*>> focusable;
    for (auto& b : built)
        if (b.second->widget() && b.second->widget()->focusPolicy() != Qt::NoFocus) focusable.push_back(b);
    std::stable_sort(focusable.begin(), focusable.end(), [](const auto& a, const auto& b) {
        int ia = a.first->tabIndex < 0 ? 1 << 30 : a.first->tabIndex;
        int ib = b.first->tabIndex < 0 ? 1 << 30 : b.first->tabIndex;
        return ia < ib;
    });
    for (size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second->widget(), focusable[i].second->widget());
    w->watchWindow();
}

Form::~Form() {
    QWidget* w = window();
    controls_.clear();
    delete w;
}

namespace {
constexpr int echoMs = 250;
std::uint64_t stackCounter = 0;
std::int64_t nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}
}  // namespace

bool Form::echoOfOwnChange() const {
    return everShown_ && nowMs() < echoUntil_;
}

void Form::armEcho() {
    echoUntil_ = nowMs() + echoMs;
    echoArmed_ = true;
}

void Form::handlersDone() {
    // The window system answers only once the program is back in the event
    // loop, however long the handler that caused it ran.
    if (echoArmed_) echoUntil_ = nowMs() + echoMs;
    echoArmed_ = false;
}

void Form::applyGeometry() {
    int insideW = std::max(widthPx_ - 2 * frameBorder, 1);
    int insideH = std::max(heightPx_ - frameTop - frameBorder, 1);
    QRect target(leftPx_ + frameBorder, topPx_ + frameTop, insideW, insideH);
    if (placeBySystem_) target.moveTopLeft(window()->geometry().topLeft());
    if (window()->isVisible() && window()->geometry() != target) armEcho();
    if (placeBySystem_)
        window()->resize(target.size());  // leaves the place to the window system
    else
        window()->setGeometry(target);
    resizeLayers(insideW, insideH);
}

void Form::windowResized(const QSize& inside) {
    // The user or the window system resized the window.
    if (inside.width() == insideWidth() && inside.height() == insideHeight()) return;
    widthPx_ = inside.width() + 2 * frameBorder;
    heightPx_ = inside.height() + frameTop + frameBorder;
    resizeLayers(inside.width(), inside.height());
}

float Form::Left() const {
    if (placeBySystem_) return float((window()->geometry().x() - frameBorder) * twipsPerPixel);
    return float(leftPx_ * twipsPerPixel);
}
float Form::Top() const {
    if (placeBySystem_) return float((window()->geometry().y() - frameTop) * twipsPerPixel);
    return float(topPx_ * twipsPerPixel);
}
float Form::Width() const {
    return float(widthPx_ * twipsPerPixel);
}
float Form::Height() const {
    return float(heightPx_ * twipsPerPixel);
}

void Form::takePlace() {
    // From now on the program places the window: keep where the window
    // system put it for the coordinate that is not being set.
    if (!placeBySystem_) return;
    leftPx_ = int(std::lround(Left() / twipsPerPixel));
    topPx_ = int(std::lround(Top() / twipsPerPixel));
    placeBySystem_ = false;
}

void Form::setOuterWidth(float twips) {
    if (twips < 0) common::raise(common::InvalidProperty);
    widthPx_ = std::max(twipsToPixels(twips), 2 * frameBorder + 1);
}

void Form::setOuterHeight(float twips) {
    if (twips < 0) common::raise(common::InvalidProperty);
    heightPx_ = std::max(twipsToPixels(twips), frameTop + frameBorder + 1);
}

void Form::setLeft(float twips) {
    takePlace();
    leftPx_ = twipsToPixels(twips);
    applyGeometry();
}
void Form::setTop(float twips) {
    takePlace();
    topPx_ = twipsToPixels(twips);
    applyGeometry();
}
void Form::setWidth(float twips) {
    setOuterWidth(twips);
    applyGeometry();
}
void Form::setHeight(float twips) {
    setOuterHeight(twips);
    applyGeometry();
}
void Form::Move(float left, std::optional<float> top, std::optional<float> width,
                std::optional<float> height) {
    takePlace();
    leftPx_ = twipsToPixels(left);
    if (top) topPx_ = twipsToPixels(*top);
    if (width) setOuterWidth(*width);
    if (height) setOuterHeight(*height);
    applyGeometry();
}

std::string Form::Caption() const {
    return window()->windowTitle().toStdString();
}
void Form::setCaption(const std::string& text) {
    window()->setWindowTitle(QString::fromStdString(text));
}

void Form::Show() {
    // A window already shown stays where it is in the stacking: a Paint
    // handler that shows its own window must not cover the others.
    if (!loaded_ || window()->isVisible()) return;
    QWidget* w = window();
    armEcho();
    firstPaintPending_ = true;
    w->show();
    w->raise();
    w->activateWindow();
    stackOrder_ = ++stackCounter;
}

void Form::uncoveredBy(const Form& other) {
    // `other` goes away now: restore at once what it covered, so that the
    // handler that closed it can draw there before any other event runs;
    // the window system's later expose of that area is only an echo.
    if (!loaded_ || !window()->isVisible() || stackOrder_ > other.stackOrder_) return;
    const QRect inside(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    const QRect covered = inside.intersected(other.window()->frameGeometry());
    if (covered.isEmpty()) return;
    exposed(QRegion(covered.translated(-inside.topLeft())));
    armEcho();
}

Control& Form::controlNamed(const std::string& name) const {
    for (const auto& c : controls_)
        if (c->name() == name) return *c;
    common::raise(common::InvalidProperty);
}

void Form::exposed(const QRegion& region) {
    if (!loaded_) return;
    // Drawings that were not kept are lost where the window was covered.
    restoreFromKept(region);
    std::vector<PictureBox*> uncovered;
    for (const auto& c : controls_) {
        auto* pb = dynamic_cast<PictureBox*>(c.get());
        if (!pb || !pb->widget()->isVisible()) continue;
        QPoint origin = pb->widget()->mapTo(window(), QPoint(pb->borderWidth(), pb->borderWidth()));
        QRegion inside =
            region.translated(-origin).intersected(QRect(0, 0, pb->insideWidth(), pb->insideHeight()));
        if (inside.isEmpty()) continue;
        pb->restoreFromKept(inside);
        uncovered.push_back(pb);
    }
    everShown_ = true;
    // The window's Paint first, then those of the boxes, as events of their
    // own; a box already waiting for its Paint is not queued twice.
    if (!paintQueued_) {
        paintQueued_ = true;
        QMetaObject::invokeMethod(
            window(),
            [this] {
                paintQueued_ = false;
                firstPaintPending_ = false;
                Runtime::instance().run(this, [this] { Paint(); });
            },
            Qt::QueuedConnection);
    }
    for (PictureBox* pb : uncovered) {
        if (!pb->Paint || pb->paintQueued_) continue;
        pb->paintQueued_ = true;
        QMetaObject::invokeMethod(
            pb->widget(),
            [this, pb] {
                pb->paintQueued_ = false;
                std::function<void()> handler = pb->Paint;
                Runtime::instance().run(this, handler);
            },
            Qt::QueuedConnection);
    }
}

void Form::activated() {
    if (!loaded_) return;
    stackOrder_ = ++stackCounter;  // the user brought it to the top
    if (activatedOnce_) return;
    activatedOnce_ = true;
    QMetaObject::invokeMethod(
        window(), [this] { Runtime::instance().run(this, [this] { Activate(); }); }, Qt::QueuedConnection);
}

void Form::markUnloaded() {
    loaded_ = false;
    for (const auto& c : controls_)
        if (auto* t = dynamic_cast<Timer*>(c.get())) t->setEnabled(false);
    window()->hide();
}

// --------------------------------------------------------------- Runtime --

Runtime& Runtime::instance() {
    static Runtime runtime;
    return runtime;
}

Runtime::Runtime() = default;

void Runtime::adopt(std::type_index type, Form* form) {
    if (ended_) {
        // After End nothing loads again.
        form->markUnloaded();
        graveyard_.push_back(form);
        return;
    }
    forms_[type] = form;
    run(form, [form] { form->Load(); });
}

void Runtime::run(Form* form, const std::function<void()>& handler) {
    if (ended_ || stopping_) return;
    if (form && !form->loaded_) return;
    const bool direct = !frames_.empty() && frames_.back().doEventsDepth == doEventsDepth_;
    frames_.push_back({form, doEventsDepth_});
    if (direct) {
        // Called from a handler: errors and unwinding belong to the caller.
        struct Pop {
            std::vector<Frame>& frames;
            ~Pop() { frames.pop_back(); }
        } pop{frames_};
        handler();
        return;
    }
    std::optional<RuntimeError> error;
    try {
        handler();
    } catch (const Unwind&) {
    } catch (const RuntimeError& e) {
        error = e;
    } catch (const std::exception& e) {
        error = RuntimeError(51, e.what());
    }
    frames_.pop_back();
    if (error) reportError(*error);
    if (frames_.empty()) afterHandler();
}

void Runtime::reportError(const RuntimeError& error) {
    if (stopping_) return;
    stopping_ = true;
    if (errorHandler_) {
        errorHandler_(error);
    } else {
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                              QString("Laufzeitfehler %1:\n\n%2").arg(error.number()).arg(error.what()));
    }
    stopping_ = false;
    ended_ = true;
    unloadAll();
    if (frames_.empty()) afterHandler();
}

void Runtime::unload(Form& form) {
    if (!form.loaded_) return;
    if (form.window()->isVisible())
        for (auto& [type, other] : forms_)
            if (other != &form) other->uncoveredBy(form);
    form.markUnloaded();
    for (auto it = forms_.begin(); it != forms_.end(); ++it) {
        if (it->second == &form) {
            forms_.erase(it);
            break;
        }
    }
    graveyard_.push_back(&form);
    if (frames_.empty()) afterHandler();
}

void Runtime::unloadAll() {
    for (auto& [type, form] : forms_) {
        form->markUnloaded();
        graveyard_.push_back(form);
    }
    forms_.clear();
}

void Runtime::end() {
    if (!ended_) {
        ended_ = true;
        unloadAll();
    }
    // No statement after End runs.
    if (!frames_.empty()) throw Unwind{};
    afterHandler();
}

std::vector<Form*> Runtime::loadedForms() const {
    std::vector<Form*> result;
    for (const auto& [type, form] : forms_) result.push_back(form);
    return result;
}

void Runtime::afterHandler() {
    for (auto& [type, form] : forms_) form->handlersDone();
    collect();
    if (forms_.empty() && !programEnded_) programEnd();
}

void Runtime::collect() {
    // Widgets go only once no handler and no Qt frame of theirs is running:
    // from the event loop, after the event under way.
    if (graveyard_.empty()) return;
    dying_.insert(dying_.end(), graveyard_.begin(), graveyard_.end());
    graveyard_.clear();
    if (reapPosted_) return;
    reapPosted_ = true;
    QMetaObject::invokeMethod(
        qApp, [this] { reap(); }, Qt::QueuedConnection);
}

void Runtime::reap() {
    reapPosted_ = false;
    if (!frames_.empty()) {
        collect();
        reapPosted_ = true;
        QMetaObject::invokeMethod(
            qApp, [this] { reap(); }, Qt::QueuedConnection);
        return;
    }
    std::vector<Form*> doomed;
    doomed.swap(dying_);
    for (Form* form : doomed) delete form;
}

void Runtime::programEnd() {
    programEnded_ = true;
    if (endHandler_)
        endHandler_();
    else
        QCoreApplication::exit(0);
}

namespace {
// A loop that does nothing but call DoEvents for this long is waiting for
// the user (a drawing yields a few times in a row at most, microseconds
// apart) ...
constexpr std::int64_t idleSpinNs = 500'000;
// ... as long as it calls DoEvents again this soon: a loop that computes
// between its calls is working, not waiting.
constexpr std::int64_t idleGapNs = 100'000;
// A wait ends at the next event or after this long, so that a loop whose
// condition changes without any event goes on.
constexpr int idleWaitMs = 10;

std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

void Runtime::doEvents() {
    Form* caller = frames_.empty() ? nullptr : frames_.back().form;
    ++doEventsDepth_;
    // Drawn on since the last DoEvents: a drawing is under way.
    const bool drawing = drawings_ != drawingsSeen_;
    drawingsSeen_ = drawings_;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const bool handled = dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
    if (handled || drawing || !dispatcher)
        idleRun_ = false;
    else
        idle(dispatcher);
    --doEventsDepth_;
    if (frames_.empty()) return;
    // The handler that yielded stops when its window or the program went away.
    if (ended_ || (caller && !caller->loaded_)) throw Unwind{};
}

void Runtime::idle(QAbstractEventDispatcher* dispatcher) {
    // DoEvents found nothing to do and nothing was drawn since the last one.
    const std::int64_t now = steadyNs();
    if (!idleRun_ || now - idleLast_ > idleGapNs) {
        idleRun_ = true;
        idleSince_ = now;
    }
    idleLast_ = now;
    if (now - idleSince_ < idleSpinNs) return;
    // Waiting: sleep until the next event (timers included), at most a
    // little while. What runs meanwhile runs as inside any DoEvents.
    if (!wakeTimer_) {
        wakeTimer_ = new QTimer(qApp);
        wakeTimer_->setSingleShot(true);
        wakeTimer_->setTimerType(Qt::PreciseTimer);
    }
    wakeTimer_->start(idleWaitMs);
    dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wakeTimer_->stop();
    idleLast_ = steadyNs();
}

void Runtime::surfaceTouched(Surface* surface) {
    dirty_.push_back(surface);
    if (!flushTimer_) {
        flushTimer_ = new QTimer(qApp);
        flushTimer_->setSingleShot(true);
        flushTimer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(flushTimer_, &QTimer::timeout, qApp, [this] { flush(); });
    }
    // The screen follows the drawing at display rate, not at every dot.
    if (!flushTimer_->isActive()) flushTimer_->start(16);
}

void Runtime::surfaceGone(Surface* surface) {
    std::erase(dirty_, surface);
}

void Runtime::flush() {
    for (Surface* s : dirty_) {
        QRect dirty = s->dirtyRect();
        if (s->widget_ && !dirty.isEmpty()) s->widget_->update(dirty.translated(s->border_, s->border_));
        s->dirtyX1_ = s->dirtyX0_ - 1;
    }
    dirty_.clear();
}

void Runtime::reset() {
    unloadAll();
    frames_.clear();
    doEventsDepth_ = 0;
    dying_.insert(dying_.end(), graveyard_.begin(), graveyard_.end());
    graveyard_.clear();
    reap();
    ended_ = false;
    stopping_ = false;
    programEnded_ = false;
    idleRun_ = false;
    flush();
}

float Runtime::screenWidth() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? float(screen->geometry().width() * twipsPerPixel) : 0.0f;
}

float Runtime::screenHeight() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? float(screen->geometry().height() * twipsPerPixel) : 0.0f;
}

// ---------------------------------------------------------------- start --

void prepareApplication() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(qtFont(sans(8.25f)));
    QApplication::setQuitOnLastWindowClosed(false);
    shareScreenColourMaps();
}

std::string platformFor(const DisplayEnvironment& env) {
    if (!env.qtPlatform.empty()) return {};
    const bool wayland = env.sessionType == "wayland" || !env.waylandDisplay.empty();
    if (!wayland || env.x11Display.empty()) return {};
    return "xcb;wayland";  // Qt tries them in this order
}

int runProgram(int& argc, char** argv, const std::function<void()>& start) {
    // Before Qt chooses; a -platform argument still overrides it.
    const auto variable = [](const char* name) { return qEnvironmentVariable(name).toStdString(); };
    const std::string platform = platformFor({variable("QT_QPA_PLATFORM"), variable("XDG_SESSION_TYPE"),
                                              variable("WAYLAND_DISPLAY"), variable("DISPLAY")});
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    QApplication app(argc, argv);
    prepareApplication();
    Runtime& runtime = Runtime::instance();
    try {
        start();
    } catch (const RuntimeError& e) {
        runtime.reportError(e);
    } catch (const Unwind&) {
    }
    if (runtime.programEnded() || runtime.loadedForms().empty()) return 0;
    return app.exec();
}

}  // namespace forms
