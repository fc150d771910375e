// The forms runtime: windows built from declarative designs, ready-made
// controls, drawing surfaces with a kept image, and an event loop with
// DoEvents, on top of Qt Widgets. It knows nothing of any one program.
//
// A program window is a class derived from forms::Form: its members are the
// window's state variables, its methods the handlers. Its design (controls,
// places in twips, captions, colours, fonts) is a forms::FormDesign value.
#pragma once

#include <common/basic.h>
#include <common/drawing.h>

#include <QFont>
#include <QRegion>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

class QWidget;
class QImage;
class QTimer;
class QAbstractEventDispatcher;

namespace forms {

using common::Colour;
using common::RuntimeError;

constexpr int twipsPerPixel = 15;

// System colours of the colour scheme in use.
constexpr Colour windowBackground = 0xFFFFFF;  // RGB(255, 255, 255)
constexpr Colour windowText = 0x000000;        // RGB(0, 0, 0)
constexpr Colour buttonFace = 0xF0F0F0;        // RGB(240, 240, 240)

// Fixed frame metrics of a top-level window, in pixels, so that outer sizes
// read back are the same under every window manager.
constexpr int frameBorder = 4;  // left, right and bottom
constexpr int frameTop = 30;    // title bar and top border

// ---------------------------------------------------------------- design --

enum class Kind {
    PictureBox,
    Label,
    TextBox,
    CommandButton,
    OptionButton,
    HScrollBar,
    VScrollBar,
    Timer,
    Image
};
enum class Align { Left, Right, Center };
enum class ScaleMode { User = 0, Twips = 1, Pixels = 3 };

struct Font {
    std::string face = "MS Sans Serif";
    float points = 8.25f;
    bool bold = false;
};
inline Font sans(float points, bool bold = false) {
    return Font{"MS Sans Serif", points, bold};
}

// One control of a window design. Built with the chained setters below so
// that a design reads as a table.
struct ControlDesign {
    Kind kind = Kind::Label;
    std::string name;
    std::string container;                         // empty: the window
    int left = 0, top = 0, width = 0, height = 0;  // twips
    std::string caption;                           // caption, or text of a text box
    std::optional<Colour> back, fore;
    std::optional<Font> font;      // none: the window's font
    std::optional<bool> flat;      // none: the window's appearance
    std::optional<bool> bordered;  // none: the kind's default
    Align alignment = Align::Left;
    bool wordWrap = true;
    bool transparent = false;
    bool visible = true;
    bool enabled = true;
    bool autoRedraw = false;
    bool selected = false;  // option button
    ScaleMode scaleMode = ScaleMode::Twips;
    int min = 0, max = 32767, smallChange = 1, largeChange = 1, value = 0;
    int interval = 0;
    std::string picture;  // resource path of an image
    int tabIndex = -1;

    ControlDesign& in(std::string c) {
        container = std::move(c);
        return *this;
    }
    ControlDesign& at(int l, int t) {
        left = l;
        top = t;
        return *this;
    }
    ControlDesign& size(int w, int h) {
        width = w;
        height = h;
        return *this;
    }
    ControlDesign& place(int l, int t, int w, int h) { return at(l, t).size(w, h); }
    ControlDesign& text(std::string c) {
        caption = std::move(c);
        return *this;
    }
    ControlDesign& backColor(Colour c) {
        back = c;
        return *this;
    }
    ControlDesign& foreColor(Colour c) {
        fore = c;
        return *this;
    }
    ControlDesign& withFont(Font f) {
        font = std::move(f);
        return *this;
    }
    ControlDesign& flatLook(bool f = true) {
        flat = f;
        return *this;
    }
    ControlDesign& border(bool b = true) {
        bordered = b;
        return *this;
    }
    ControlDesign& align(Align a) {
        alignment = a;
        return *this;
    }
    ControlDesign& noWrap() {
        wordWrap = false;
        return *this;
    }
    ControlDesign& seeThrough() {
        transparent = true;
        return *this;
    }
    ControlDesign& hidden() {
        visible = false;
        return *this;
    }
    ControlDesign& disabled() {
        enabled = false;
        return *this;
    }
    ControlDesign& keepDrawing(bool on = true) {
        autoRedraw = on;
        return *this;
    }
    ControlDesign& checked(bool on = true) {
        selected = on;
        return *this;
    }
    ControlDesign& scale(ScaleMode m) {
        scaleMode = m;
        return *this;
    }
    ControlDesign& range(int lo, int hi) {
        min = lo;
        max = hi;
        return *this;
    }
    ControlDesign& steps(int small, int large) {
        smallChange = small;
        largeChange = large;
        return *this;
    }
    ControlDesign& startValue(int v) {
        value = v;
        return *this;
    }
    ControlDesign& every(int ms) {
        interval = ms;
        return *this;
    }
    ControlDesign& image(std::string path) {
        picture = std::move(path);
        return *this;
    }
    ControlDesign& tab(int index) {
        tabIndex = index;
        return *this;
    }
};

inline ControlDesign control(Kind kind, std::string name) {
    ControlDesign d;
    d.kind = kind;
    d.name = std::move(name);
    return d;
}
inline ControlDesign pictureBox(std::string n) {
    return control(Kind::PictureBox, std::move(n));
}
inline ControlDesign label(std::string n) {
    return control(Kind::Label, std::move(n));
}
inline ControlDesign textBox(std::string n) {
    return control(Kind::TextBox, std::move(n));
}
inline ControlDesign button(std::string n) {
    return control(Kind::CommandButton, std::move(n));
}
inline ControlDesign optionButton(std::string n) {
    return control(Kind::OptionButton, std::move(n));
}
inline ControlDesign hScrollBar(std::string n) {
    return control(Kind::HScrollBar, std::move(n));
}
inline ControlDesign vScrollBar(std::string n) {
    return control(Kind::VScrollBar, std::move(n));
}
inline ControlDesign timer(std::string n) {
    return control(Kind::Timer, std::move(n));
}
inline ControlDesign imageBox(std::string n) {
    return control(Kind::Image, std::move(n));
}

struct FormDesign {
    std::string name;
    std::string caption;
    int left = 0, top = 0;                        // outer place, twips
    int insideWidth = 4800, insideHeight = 3600;  // twips
    Colour back = windowBackground;
    Colour fore = windowText;
    Font font = sans(8.25f);
    bool flat = false;
    bool autoRedraw = false;
    ScaleMode scaleMode = ScaleMode::Twips;
    // The window system chooses where the window first appears (left and
    // top above are then unused until the program moves the window).
    bool systemPlaces = false;
    std::vector<ControlDesign> controls;
};

// ------------------------------------------------------------- surfaces --

class Surface;
class Form;

// Mouse arguments: Button is a mask (1 left, 2 right, 4 middle), Shift a mask
// (1 shift, 2 ctrl, 4 alt), X and Y in the surface's scale.
using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

// A drawing surface: a window's inside or a picture box. Keeps a shown layer
// and a kept layer (AutoRedraw) and maps its user scale to pixels.
class Surface {
public:
    virtual ~Surface();

    // Scale.
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    float ScaleLeft() const;
    float ScaleTop() const;
    float ScaleWidth() const;
    float ScaleHeight() const;
    void setScaleLeft(float v);
    void setScaleTop(float v);
    void setScaleWidth(float v);
    void setScaleHeight(float v);

    // Pen and colours.
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int width);
    int DrawStyle() const { return drawStyle_; }
    void setDrawStyle(int style);
    Colour ForeColor() const { return foreColor_; }
    void setForeColor(Colour c);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour c);  // erases the drawing
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }

    // Drawing. A colour of -1 or none means ForeColor.
    void PSet(float x, float y, std::optional<Colour> colour = {});
    void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {});
    void LineTo(float x2, float y2, std::optional<Colour> colour = {});  // from the current point
    void Box(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {});
    void FilledBox(float x1, float y1, float x2, float y2, std::optional<Colour> colour = {});
    void Circle(float x, float y, float radius, std::optional<Colour> colour = {});
    void Cls();
    // The colour shown at a place, -1 outside the surface.
    Colour Point(float x, float y) const;

    // Size of the inside in pixels (border excluded).
    int insideWidth() const;
    int insideHeight() const;
    int borderWidth() const { return border_; }

    // Mapping between the user scale and pixels of the inside. Pixel centres
    // sit at whole pixel coordinates.
    double toPixelX(double x) const;
    double toPixelY(double y) const;
    float fromPixelX(int px) const;
    float fromPixelY(int py) const;
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

    // Events.
    MouseHandler MouseDown;
    MouseHandler MouseMove;

    // Plays a drawing computed as data, step by step.
    void replay(const common::Drawing& drawing);

    // For tests and the window system: the layers. In a picture box holding
    // labels or images, shown pixels drawn while AutoRedraw was off have a
    // clear alpha byte (QImage::pixel and Point read their colour as usual).
    const QImage& shownImage() const;
    const QImage& keptImage() const;
    // False while no shown pixel carries that mark.
    bool unkeptShown() const { return unkeptShown_; }
    // Restores the kept layer into the shown one within `region` (pixels of
    // the inside).
    void restoreFromKept(const QRegion& region);
    QWidget* surfaceWidget() const { return widget_; }

    // A mouse event of the surface's widget (the runtime's widgets call it).
    void mouseEvent(bool press, const class QMouseEvent* e);

protected:
    Surface() = default;
    void initSurface(QWidget* widget, Form* form, Colour back, Colour fore, bool autoRedraw, ScaleMode mode);
    void resizeLayers(int w, int h);
    void setBorderWidth(int px) { border_ = px; }
    void paintLayer(class QPainter& painter, const QRect& clip) const;
    Form* surfaceForm() const { return form_; }

private:
    friend class SurfaceWidget;
    friend class Runtime;
    friend class Control;
    void touched(const QRect& pixels);
    void touched(int x0, int y0, int x1, int y1);
    QRect dirtyRect() const;
    std::uint32_t penPixel(std::optional<Colour> c);
    // The pixel nearest a point, kept within ±1e6 so it converts to int.
    void mapPoint(float x, float y, double& px, double& py) const;
    // User scale to pixels, cached between changes of scale or size.
    struct Mapping {
        double left, top, perUnitX, perUnitY;
    };
    const Mapping& mapping() const;
    void invalidateMapping() { mappingValid_ = false; }

    QWidget* widget_ = nullptr;
    Form* form_ = nullptr;
    std::unique_ptr<QImage> shown_;
    std::unique_ptr<QImage> kept_;
    int border_ = 0;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    float scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;  // user mode
    int drawWidth_ = 1;
    int drawStyle_ = 0;
    Colour foreColor_ = windowText;
    Colour backColor_ = windowBackground;
    bool autoRedraw_ = false;
    float currentX_ = 0, currentY_ = 0;
    int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = -1, dirtyY1_ = -1;  // empty when x1 < x0
    mutable Mapping mapping_{};
    mutable bool mappingValid_ = false;
    // A picture box holding labels or images: its unkept drawing is marked
    // so that it shows above them.
    bool windowlessInside_ = false;
    bool unkeptShown_ = false;  // some marked pixel may be shown
};

// -------------------------------------------------------------- controls --

// What every control has: a name, a container and a place in the
// container's scale units.
class Control {
public:
    virtual ~Control();
    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    QWidget* widget() const { return widget_; }
    Surface* container() const { return container_; }

    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
              std::optional<float> height = {});

    bool Visible() const;
    void setVisible(bool on);
    bool Enabled() const;
    void setEnabled(bool on);
    void SetFocus();

    std::function<void()> LostFocus;
    void focusLost();
    Form* form() const { return form_; }

protected:
    Control(Form* form, const ControlDesign& design, Surface* container);
    void attach(QWidget* widget);
    // Raises an event of this control through the runtime.
    void raise(const std::function<void()>& handler);
    // For a label or image: its picture box, which then holds windowless
    // controls; null on a window, where they keep windows of their own.
    Surface* windowlessBox();
    Form* form_;

private:
    friend class Form;
    std::string name_;
    Kind kind_;
    Surface* container_;
    QWidget* widget_ = nullptr;
};

class PictureBox : public Control, public Surface {
public:
    PictureBox(Form* form, const ControlDesign& design, Surface* container);
    // Follows a new size of the box with the layers.
    void fitLayers();
    // Raised when part of the box was uncovered (its kept layer is back
    // there already), and when its window is first shown.
    std::function<void()> Paint;

private:
    friend class Form;
    bool paintQueued_ = false;
};

class Label : public Control {
public:
    Label(Form* form, const ControlDesign& design, Surface* container);
    std::string Caption() const;
    void setCaption(const std::string& text);
    Colour BackColor() const;
    void setBackColor(Colour c);
    Colour ForeColor() const;
    void setForeColor(Colour c);
    std::function<void()> Click;
};

class TextBox : public Control {
public:
    TextBox(Form* form, const ControlDesign& design, Surface* container);
    std::string Text() const;
    void setText(const std::string& text);
    Colour BackColor() const;
    void setBackColor(Colour c);
    Colour ForeColor() const;
    void setForeColor(Colour c);
    // Gets the character code (13 for Enter) before the box handles the key;
    // setting it to 0 swallows the key.
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> Change;
};

class CommandButton : public Control {
public:
    CommandButton(Form* form, const ControlDesign& design, Surface* container);
    std::string Caption() const;
    void setCaption(const std::string& text);
    std::function<void()> Click;
};

class OptionButton : public Control {
public:
    OptionButton(Form* form, const ControlDesign& design, Surface* container);
    std::string Caption() const;
    void setCaption(const std::string& text);
    bool Value() const;
    void setValue(bool on);
    std::function<void()> Click;
};

class ScrollBar : public Control {
public:
    ScrollBar(Form* form, const ControlDesign& design, Surface* container);
    common::Int16 Value() const;
    // A different value raises Change before this returns; a value outside
    // Min..Max raises the runtime's error.
    void setValue(common::Int16 v);
    common::Int16 Min() const;
    common::Int16 Max() const;
    common::Int16 SmallChange() const;
    common::Int16 LargeChange() const;
    void setMin(common::Int16 v);
    void setMax(common::Int16 v);
    void setSmallChange(common::Int16 v);
    void setLargeChange(common::Int16 v);
    std::function<void()> Change;
    std::function<void()> Scroll;

private:
    friend class ScrollWidget;
    void userMoved(int value, bool dragging);
    void released();
    int pressValue_ = 0;
    bool quiet_ = false;
};

class Timer : public Control {
public:
    Timer(Form* form, const ControlDesign& design, Surface* container);
    ~Timer() override;
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    std::function<void()> Tick;  // the Timer event

private:
    void restart();
    void fire();
    QTimer* qtimer_;
    int interval_ = 0;
    bool enabled_ = true;
    bool running_ = false;
};

class Image : public Control {
public:
    Image(Form* form, const ControlDesign& design, Surface* container);
};

// ------------------------------------------------------------------ form --

// Base of every program window. Constructed from its design (which builds all
// widgets, hidden); the runtime raises Load right after construction.
class Form : public Surface {
public:
    explicit Form(const FormDesign& design);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& formName() const { return name_; }
    bool isLoaded() const { return loaded_; }
    // False from the first Show until the first Paint has run: the user's
    // input waits for the state that a repaint handler sets.
    bool takesInput() const { return !firstPaintPending_; }

    // Outer place and size in twips, frame and title bar included.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void setLeft(float twips);
    void setTop(float twips);
    void setWidth(float twips);
    void setHeight(float twips);
    void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
              std::optional<float> height = {});
    std::string Caption() const;
    void setCaption(const std::string& text);

    // Shows the window without blocking and without an owner, on top and
    // active; no effect while it is shown.
    void Show();

    // Events of the window; override the ones the window handles.
    virtual void Load() {}
    virtual void Activate() {}
    virtual void Paint() {}

    // Controls by design name (tests, tools). Throws the runtime's error for
    // an unknown name.
    Control& controlNamed(const std::string& name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    template <class T>
    T& get(const std::string& name) const {
        auto* c = dynamic_cast<T*>(&controlNamed(name));
        if (!c) common::raise(common::InvalidProperty);
        return *c;
    }
    QWidget* window() const { return surfaceWidget(); }

    // The window system uncovered `region` (pixels of the window's inside):
    // restore every surface's kept layer there, then raise Paint.
    void exposed(const QRegion& region);
    // True shortly after the program showed, moved or sized the window: the
    // window system's exposes then echo the program's own change and raise
    // no Paint (the first show aside).
    bool echoOfOwnChange() const;

private:
    friend class Runtime;
    friend class Control;
    friend class FormWidget;
    void markUnloaded();
    void applyGeometry();
    void takePlace();
    void setOuterWidth(float twips);
    void setOuterHeight(float twips);
    void windowResized(const QSize& inside);
    void firstShown();
    void activated();
    void uncoveredBy(const Form& other);
    void armEcho();
    void handlersDone();

    std::string name_;
    bool loaded_ = true;
    bool everShown_ = false;
    bool paintQueued_ = false;
    bool firstPaintPending_ = false;
    bool placeBySystem_ = false;    // no place of ours until the program sets one
    std::int64_t echoUntil_ = 0;    // ms since epoch
    bool echoArmed_ = false;        // armed by a handler still running
    std::uint64_t stackOrder_ = 0;  // higher: raised later
    bool activatedOnce_ = false;
    int leftPx_ = 0, topPx_ = 0, widthPx_ = 0, heightPx_ = 0;  // outer
    std::vector<std::unique_ptr<Control>> controls_;
};

// --------------------------------------------------------------- runtime --

// Thrown to unwind a handler whose window was unloaded or whose program
// ended while it yielded. Never crosses a Qt frame: the runtime catches it
// where it called the handler.
struct Unwind {};

class Runtime {
public:
    static Runtime& instance();

    // Runs a handler of `form`. Called from Qt (an event, a signal), it
    // catches everything; called from a handler (a Change raised by setting
    // Value), errors and unwinding go on to the calling handler.
    void run(Form* form, const std::function<void()>& handler);

    bool ended() const { return ended_; }
    bool programEnded() const { return programEnded_; }

    // Error reporting: by default a message box, then End. Tests replace it.
    using ErrorHandler = std::function<void(const RuntimeError&)>;
    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
    void reportError(const RuntimeError& error);

    // Called when the last window is unloaded or End ran (default: leave the
    // Qt event loop).
    void setProgramEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

    // Windows.
    template <class T>
    T& form() {
        auto it = forms_.find(std::type_index(typeid(T)));
        if (it != forms_.end()) return static_cast<T&>(*it->second);
        auto* f = new T();
        adopt(std::type_index(typeid(T)), f);
        return *f;
    }
    template <class T>
    bool isLoaded() const {
        return forms_.count(std::type_index(typeid(T))) != 0;
    }
    template <class T>
    void unload() {
        auto it = forms_.find(std::type_index(typeid(T)));
        if (it != forms_.end()) unload(*it->second);
    }
    void unload(Form& form);
    void end();
    std::vector<Form*> loadedForms() const;

    // DoEvents: runs every pending event and returns; unwinds the calling
    // handler when its window was unloaded or the program ended meanwhile.
    // A loop that keeps calling it with nothing pending and nothing drawn
    // (waiting for the user) sleeps in it until the next event, 10 ms at
    // most, instead of spinning.
    void doEvents();

    // Brings the shown layers of the surfaces drawn since the last flush to
    // the screen. Runs at display rate on its own; tests may call it.
    void flush();
    void surfaceTouched(Surface* surface);
    void surfaceGone(Surface* surface);

    // Back to the start state (tests): unloads everything, clears End.
    void reset();

    // Screen size in twips.
    float screenWidth() const;
    float screenHeight() const;

    // True while a handler runs and has not yielded with DoEvents.
    bool insideHandler() const { return !frames_.empty() && frames_.back().doEventsDepth == doEventsDepth_; }

private:
    Runtime();
    void adopt(std::type_index type, Form* form);
    void afterHandler();
    void unloadAll();
    void collect();
    void reap();
    void programEnd();
    void idle(QAbstractEventDispatcher* dispatcher);

    struct Frame {
        Form* form;
        int doEventsDepth;
    };
    std::vector<Frame> frames_;
    int doEventsDepth_ = 0;
    std::map<std::type_index, Form*> forms_;
    std::vector<Form*> graveyard_;  // unloaded, waiting for the handlers to end
    std::vector<Form*> dying_;      // deletion posted
    bool reapPosted_ = false;
    std::vector<Surface*> dirty_;
    QTimer* flushTimer_ = nullptr;
    // Drawing calls on any surface, and their count at the last DoEvents.
    friend class Surface;
    static inline std::uint64_t drawings_ = 0;
    std::uint64_t drawingsSeen_ = 0;
    // DoEvents calls in a row that found nothing to do (steady clock, ns):
    // a loop waiting for the user sleeps until the next event.
    bool idleRun_ = false;
    std::int64_t idleSince_ = 0, idleLast_ = 0;
    QTimer* wakeTimer_ = nullptr;
    bool ended_ = false;
    bool stopping_ = false;
    bool programEnded_ = false;
    ErrorHandler errorHandler_;
    std::function<void()> endHandler_;
};

// The routines that the programs call by their usual names.
template <class T>
T& form() {
    return Runtime::instance().form<T>();
}
template <class T>
void unload() {
    Runtime::instance().unload<T>();
}
inline void Unload(Form& f) {
    Runtime::instance().unload(f);
}
inline void DoEvents() {
    Runtime::instance().doEvents();
}
inline void End() {
    Runtime::instance().end();
}
struct ScreenInfo {
    float Width() const { return Runtime::instance().screenWidth(); }
    float Height() const { return Runtime::instance().screenHeight(); }
};
inline constexpr ScreenInfo Screen{};

// What decides the Qt platform a program runs on: the environment
// variables of those names.
struct DisplayEnvironment {
    std::string qtPlatform;      // QT_QPA_PLATFORM
    std::string sessionType;     // XDG_SESSION_TYPE
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string x11Display;      // DISPLAY
};
// The programs place their windows themselves, which a Wayland desktop does
// not let a program do: there they run on X11 (XWayland) when an X display
// is at hand, Wayland only if that fails. A platform the user names always
// wins. Empty: leave the choice to Qt.
std::string platformFor(const DisplayEnvironment& env);

// Sets up Qt for the programs (fonts, locale; the platform as above) and
// runs the event loop with T as the start window. Returns the process exit
// code.
int runProgram(int& argc, char** argv, const std::function<void()>& start);
template <class T>
int run(int& argc, char** argv) {
    return runProgram(argc, argv, [] { form<T>().Show(); });
}

// Sets up a QApplication-less process for tests: the font substitution and
// the locale handling that runProgram does.
void prepareApplication();

// The Qt font for a design font (the stand-in face, pixel size from points
// at 96 dpi).
QFont qtFont(const Font& font);

}  // namespace forms
