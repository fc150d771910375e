// The controls: places in the container's scale, captions, values, events.
#include <QTimer>
#include <cmath>

#include "widgets.h"

namespace forms {

namespace {

FocusWatcher& focusWatcher() {
    // Created once and never deleted, so it outlives every widget that installs it as an event
    // filter.
    static auto* watcher = new FocusWatcher();
    return *watcher;
}

// A place or size in pixels from a value in container units; values that no
// screen can hold are the runtime's error.
int toPixels(double v) {
    // NaN, infinities and magnitudes over a million are rejected before rounding, so the int
    // conversion cannot overflow. lround rounds halves away from zero: 12.5 gives 13, -12.5 gives
    // -13.
    if (!std::isfinite(v) || std::fabs(v) > 1.0e6) common::raise(common::InvalidProperty);
    return int(std::lround(v));
}

QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
std::string ss(const QString& s) {
    return s.toStdString();
}

Qt::Alignment qtAlign(Align a) {
    switch (a) {
        case Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Align::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void placeFromDesign(QWidget* w, const ControlDesign& d, int containerBorder) {
    // Design places are in twips: a left of 1200 twips gives 80 px. Only the position is shifted
    // by the container's border, so design (0,0) lands just inside the border.
    w->setGeometry(int(std::lround(d.left / double(twipsPerPixel))) + containerBorder,
                   int(std::lround(d.top / double(twipsPerPixel))) + containerBorder,
                   int(std::lround(d.width / double(twipsPerPixel))),
                   int(std::lround(d.height / double(twipsPerPixel))));
}

}  // namespace

QFont qtFont(const Font& font) {
    // The default design face is replaced by a substitute face; any other face name is passed
    // through as it is.
    QFont f(font.face == "MS Sans Serif" ? QString("Liberation Sans") : qs(font.face));
    // Sizes are fixed in pixels from points at 96 dpi, so layouts do not
    // depend on the display's dpi.
    f.setPixelSize(std::max(1, int(std::lround(font.points * 96.0 / 72.0))));
    f.setBold(font.bold);
    return f;
}

// ---- Control ----

Control::Control(Form* form, const ControlDesign& design, Surface* container)
    : form_(form), name_(design.name), kind_(design.kind), container_(container) {}

Control::~Control() {
    // The widget may outlive this wrapper for a moment while its window
    // goes; no event may reach the wrapper then.
    if (widget_) widget_->setProperty("formsControl", QVariant());
}

void Control::attach(QWidget* widget) {
    widget_ = widget;
    widget->setObjectName(qs(name_));
    // The widget keeps a raw pointer to its wrapper under this property; the destructor clears it.
    widget->setProperty("formsControl", quintptr(this));
    widget->installEventFilter(&focusWatcher());
}

void Control::raise(const std::function<void()>& handler) {
    if (!handler) return;
    std::function<void()> copy = handler;  // the handler may replace itself
    Runtime::instance().run(form_, copy);
}

Surface* Control::windowlessBox() {
    // Only a picture-box container qualifies. On a form the cast gives null and nothing is marked.
    Surface* box = dynamic_cast<PictureBox*>(container_);
    if (box) box->windowlessInside_ = true;
    return box;
}

void Control::focusLost() {
    raise(LostFocus);
}

float Control::Left() const {
    if (!widget_) return 0;
    // Reading back inverts setLeft: the border the container adds is removed before the pixel is
    // converted to the container's units.
    return container_->fromPixelX(widget_->x() - container_->borderWidth());
}
float Control::Top() const {
    if (!widget_) return 0;
    return container_->fromPixelY(widget_->y() - container_->borderWidth());
}
float Control::Width() const {
    if (!widget_) return 0;
    // fabs keeps sizes positive when the per-unit factor is negative.
    return float(widget_->width() / std::fabs(container_->pixelsPerUnitX()));
}
float Control::Height() const {
    if (!widget_) return 0;
    return float(widget_->height() / std::fabs(container_->pixelsPerUnitY()));
}

void Control::setLeft(float v) {
    if (!widget_) return;
    widget_->move(toPixels(container_->toPixelX(v)) + container_->borderWidth(), widget_->y());
}
void Control::setTop(float v) {
    if (!widget_) return;
    widget_->move(widget_->x(), toPixels(container_->toPixelY(v)) + container_->borderWidth());
}
void Control::setWidth(float v) {
    if (!widget_) return;
    // A negative size raises the runtime's error. After a resize, a picture box refits its layers
    // to the new inside.
    if (v < 0) common::raise(common::InvalidProperty);
    widget_->resize(toPixels(v * std::fabs(container_->pixelsPerUnitX())), widget_->height());
    if (auto* surface = dynamic_cast<PictureBox*>(this)) surface->fitLayers();
}
void Control::setHeight(float v) {
    if (!widget_) return;
    if (v < 0) common::raise(common::InvalidProperty);
    widget_->resize(widget_->width(), toPixels(v * std::fabs(container_->pixelsPerUnitY())));
    if (auto* surface = dynamic_cast<PictureBox*>(this)) surface->fitLayers();
}
void Control::Move(float left, std::optional<float> top, std::optional<float> width,
                   std::optional<float> height) {
    // Each part is applied and checked on its own, in order. An error in width leaves the new left
    // and top already in place.
    setLeft(left);
    if (top) setTop(*top);
    if (width) setWidth(*width);
    if (height) setHeight(*height);
}

bool Control::Visible() const {
    // isHidden reads only the widget's own flag, so a control not hidden reads true even while its
    // window is not shown yet.
    return widget_ && !widget_->isHidden();
}
void Control::setVisible(bool on) {
    if (widget_) widget_->setVisible(on);
}
bool Control::Enabled() const {
    // Checked against the parent, so only the control's own flag counts, not a disabled container.
    return widget_ && widget_->isEnabledTo(widget_->parentWidget());
}
void Control::setEnabled(bool on) {
    if (widget_) widget_->setEnabled(on);
}
void Control::SetFocus() {
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

// ---- PictureBox ----

PictureBox::PictureBox(Form* form, const ControlDesign& d, Surface* container) : Control(form, d, container) {
    // The widget is attached before the surface is set up. The border is set before placing, so
    // fitLayers can subtract it.
    auto* w = new SurfaceWidget(this, container->surfaceWidget());
    attach(w);
    initSurface(w, form, d.back.value_or(windowBackground), d.fore.value_or(windowText), d.autoRedraw,
                d.scaleMode);
    bool flat = d.flat.value_or(false);
    // No border is 0 px, flat is 1 px, 3D is 2 px; picture boxes are bordered unless the design
    // says otherwise.
    int border = d.bordered.value_or(true) ? (flat ? 1 : 2) : 0;
    setBorderWidth(border);
    w->setBorderLook(border, flat);
    w->setFocusPolicy(Qt::StrongFocus);
    placeFromDesign(w, d, container->borderWidth());
    fitLayers();
}

void PictureBox::fitLayers() {
    // A 100x60 px box with a 2 px border gets 96x56 px layers.
    resizeLayers(widget()->width() - 2 * borderWidth(), widget()->height() - 2 * borderWidth());
}

// ---- Label ----

namespace {
LabelWidget* labelWidget(const Control* c) {
    // The static casts hold because each constructor attaches exactly that widget type.
    return static_cast<LabelWidget*>(c->widget());
}
TextWidget* textWidget(const Control* c) {
    return static_cast<TextWidget*>(c->widget());
}
}  // namespace

Label::Label(Form* form, const ControlDesign& d, Surface* container) : Control(form, d, container) {
    auto* w = new LabelWidget(container->surfaceWidget());
    attach(w);
    w->back = d.back.value_or(windowBackground);
    w->fore = d.fore.value_or(windowText);
    w->transparent = d.transparent;
    w->wrap = d.wordWrap;
    w->alignment = d.alignment;
    bool flat = d.flat.value_or(false);
    // Unlike picture boxes and text boxes, labels have no border unless the design asks for one.
    w->borderWidth = d.bordered.value_or(false) ? (flat ? 1 : 2) : 0;
    w->flatBorder = flat;
    w->setText(qs(d.caption));
    w->clicked = [this] { raise(Click); };
    // A null box is passed when the label sits on a form.
    w->placeIn(windowlessBox());
    placeFromDesign(w, d, container->borderWidth());
    w->clipToBox(w);
}

std::string Label::Caption() const {
    return ss(labelWidget(this)->text());
}
void Label::setCaption(const std::string& text) {
    labelWidget(this)->setText(qs(text));
    // The label paints itself from its fields, so every change is followed by update.
    labelWidget(this)->update();
}
Colour Label::BackColor() const {
    return labelWidget(this)->back;
}
void Label::setBackColor(Colour c) {
    labelWidget(this)->back = c;
    labelWidget(this)->update();
}
Colour Label::ForeColor() const {
    return labelWidget(this)->fore;
}
void Label::setForeColor(Colour c) {
    labelWidget(this)->fore = c;
    labelWidget(this)->update();
}

// ---- TextBox ----

TextBox::TextBox(Form* form, const ControlDesign& d, Surface* container) : Control(form, d, container) {
    auto* w = new TextWidget(container->surfaceWidget());
    attach(w);
    w->back = d.back.value_or(windowBackground);
    w->fore = d.fore.value_or(windowText);
    w->bordered = d.bordered.value_or(true);
    w->flat = d.flat.value_or(false);
    w->applyLook();
    w->setAlignment(qtAlign(d.alignment));
    w->setText(qs(d.caption));
    w->setFocusPolicy(Qt::StrongFocus);
    // The handler is copied before it runs, and code is passed by reference so the handler can
    // change or zero it. The lambda then reports whether the form is still loaded and the program
    // has not ended.
    w->keyPress = [this](int& code) {
        if (KeyPress) {
            std::function<void(int&)> handler = KeyPress;
            Runtime::instance().run(form_, [&] { handler(code); });
        }
        return form_->isLoaded() && !Runtime::instance().ended();
    };
    // Connected after the design text is set, so construction raises no Change. Later, program
    // calls to setText raise it as well as typing does.
    QObject::connect(w, &QLineEdit::textChanged, w, [this] { raise(Change); });
    placeFromDesign(w, d, container->borderWidth());
}

std::string TextBox::Text() const {
    return ss(textWidget(this)->text());
}
void TextBox::setText(const std::string& text) {
    textWidget(this)->setText(qs(text));
}
Colour TextBox::BackColor() const {
    return textWidget(this)->back;
}
Colour TextBox::ForeColor() const {
    return textWidget(this)->fore;
}
void TextBox::setBackColor(Colour c) {
    textWidget(this)->back = c;
    textWidget(this)->applyLook();
}
void TextBox::setForeColor(Colour c) {
    textWidget(this)->fore = c;
    textWidget(this)->applyLook();
}

// ---- CommandButton ----

CommandButton::CommandButton(Form* form, const ControlDesign& d, Surface* container)
    : Control(form, d, container) {
    auto* w = new QPushButton(qs(d.caption), container->surfaceWidget());
    attach(w);
    // Keeps the button from becoming the default button when it gets focus.
    w->setAutoDefault(false);
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, &QPushButton::clicked, w, [this] { raise(Click); });
    placeFromDesign(w, d, container->borderWidth());
}

std::string CommandButton::Caption() const {
    return ss(static_cast<QPushButton*>(widget())->text());
}
void CommandButton::setCaption(const std::string& text) {
    static_cast<QPushButton*>(widget())->setText(qs(text));
}

// ---- OptionButton ----

OptionButton::OptionButton(Form* form, const ControlDesign& d, Surface* container)
    : Control(form, d, container) {
    auto* w = new QRadioButton(qs(d.caption), container->surfaceWidget());
    attach(w);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, qtColour(d.back.value_or(windowBackground)));
    palette.setColor(QPalette::WindowText, qtColour(d.fore.value_or(windowText)));
    w->setPalette(palette);
    // Radio buttons fill with the button colour unless told otherwise.
    w->setBackgroundRole(QPalette::Window);
    w->setAutoFillBackground(true);
    w->setChecked(d.selected);
    w->setFocusPolicy(Qt::StrongFocus);
    // toggled fires for the button turning on and the one turning off; only the one turning on
    // raises Click. The signal is connected after setChecked, so the design's selection raises
    // nothing.
    QObject::connect(w, &QRadioButton::toggled, w, [this](bool on) {
        if (on) raise(Click);
    });
    placeFromDesign(w, d, container->borderWidth());
}

std::string OptionButton::Caption() const {
    return ss(static_cast<QRadioButton*>(widget())->text());
}
void OptionButton::setCaption(const std::string& text) {
    static_cast<QRadioButton*>(widget())->setText(qs(text));
}
bool OptionButton::Value() const {
    return static_cast<QRadioButton*>(widget())->isChecked();
}
void OptionButton::setValue(bool on) {
    auto* w = static_cast<QRadioButton*>(widget());
    if (on) {
        w->setChecked(true);
    } else {
        // An auto-exclusive radio button cannot be unchecked directly, so exclusivity is switched
        // off just around the change.
        w->setAutoExclusive(false);
        w->setChecked(false);
        w->setAutoExclusive(true);
    }
}

// ---- ScrollBar ----

ScrollBar::ScrollBar(Form* form, const ControlDesign& d, Surface* container) : Control(form, d, container) {
    auto* w = new ScrollWidget(d.kind == Kind::VScrollBar ? Qt::Vertical : Qt::Horizontal,
                               container->surfaceWidget());
    attach(w);
    quiet_ = true;
    w->setRange(d.min, d.max);
    w->setSingleStep(d.smallChange);
    w->setPageStep(d.largeChange);
    w->setValue(d.value);
    quiet_ = false;
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, &QScrollBar::valueChanged, w, [this, w](int v) {
        // A move while the slider is held raises Scroll, and any other move raises Change. The
        // drag's single Change comes on release.
        if (!quiet_) userMoved(v, w->isSliderDown());
    });
    QObject::connect(w, &QScrollBar::sliderPressed, w, [this, w] { pressValue_ = w->value(); });
    QObject::connect(w, &QScrollBar::sliderReleased, w, [this] { released(); });
    placeFromDesign(w, d, container->borderWidth());
}

namespace {
QScrollBar* bar(const Control* c) {
    return static_cast<QScrollBar*>(c->widget());
}
}  // namespace

common::Int16 ScrollBar::Value() const {
    return std::int16_t(bar(this)->value());
}
common::Int16 ScrollBar::Min() const {
    return std::int16_t(bar(this)->minimum());
}
common::Int16 ScrollBar::Max() const {
    return std::int16_t(bar(this)->maximum());
}
common::Int16 ScrollBar::SmallChange() const {
    return std::int16_t(bar(this)->singleStep());
}
common::Int16 ScrollBar::LargeChange() const {
    return std::int16_t(bar(this)->pageStep());
}

void ScrollBar::setValue(common::Int16 v) {
    auto* w = bar(this);
    // Out-of-range values raise an error, and an unchanged value raises nothing. Otherwise the
    // widget's own signal is muted, so Change is raised once, after the value is in place.
    if (v < w->minimum() || v > w->maximum()) common::raise(common::InvalidProperty);
    if (v == w->value()) return;
    quiet_ = true;
    w->setValue(v);
    quiet_ = false;
    raise(Change);
}

void ScrollBar::setMin(common::Int16 v) {
    // Narrowing the range can clamp the value and emit valueChanged. quiet_ keeps that from
    // raising Change.
    quiet_ = true;
    bar(this)->setMinimum(v);
    quiet_ = false;
}
void ScrollBar::setMax(common::Int16 v) {
    quiet_ = true;
    bar(this)->setMaximum(v);
    quiet_ = false;
}
void ScrollBar::setSmallChange(common::Int16 v) {
    // Steps must be at least 1, or the runtime's error is raised.
    if (v < 1) common::raise(common::InvalidProperty);
    bar(this)->setSingleStep(v);
}
void ScrollBar::setLargeChange(common::Int16 v) {
    if (v < 1) common::raise(common::InvalidProperty);
    bar(this)->setPageStep(v);
}

void ScrollBar::userMoved(int, bool dragging) {
    raise(dragging ? Scroll : Change);
}

void ScrollBar::released() {
    // A drag that ends where it started raises no Change.
    if (bar(this)->value() != pressValue_) raise(Change);
}

// ---- Timer ----

Timer::Timer(Form* form, const ControlDesign& d, Surface* container) : Control(form, d, container) {
    // The QTimer is parented to the container's widget, and the destructor also deletes it
    // explicitly.
    qtimer_ = new QTimer(container->surfaceWidget());
    qtimer_->setObjectName(QString::fromStdString(d.name));
    qtimer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(qtimer_, &QTimer::timeout, qtimer_, [this] { fire(); });
    interval_ = d.interval;
    enabled_ = d.enabled;
    restart();
}

Timer::~Timer() {
    delete qtimer_;
}

void Timer::setInterval(int ms) {
    // The interval must lie in 0..65535 ms. Zero keeps the timer stopped.
    if (ms < 0 || ms > 65535) common::raise(common::InvalidProperty);
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    restart();
}

void Timer::restart() {
    // QTimer::start restarts the count, so changing the interval or re-enabling begins a full
    // period again.
    if (enabled_ && interval_ > 0)
        qtimer_->start(interval_);
    else
        qtimer_->stop();
}

void Timer::fire() {
    // A tick never nests inside a running tick of the same timer.
    if (running_ || !form_->isLoaded() || Runtime::instance().insideHandler()) return;
    running_ = true;
    raise(Tick);
    running_ = false;
}

// ---- Image ----

Image::Image(Form* form, const ControlDesign& d, Surface* container) : Control(form, d, container) {
    // The image comes from the design's picture path. Like a label, it sits windowless in a
    // picture box or keeps its own window on a form.
    auto* w = new ImageWidget(container->surfaceWidget(), qs(d.picture));
    attach(w);
    w->placeIn(windowlessBox());
    placeFromDesign(w, d, container->borderWidth());
    w->clipToBox(w);
}

}  // namespace forms
