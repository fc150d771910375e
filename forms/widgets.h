// The Qt widgets behind the runtime's controls. Internal to forms/.
#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include "forms.h"

namespace forms {

QColor qtColour(Colour c);

// A drawing surface: paints its border and its shown layer; child controls
// with a window stack above, windowless ones (see Windowless) paint
// themselves between its layers.
class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    SurfaceWidget(Surface* surface, QWidget* parent);
    Surface* surface() const { return surface_; }
    void setBorderLook(int width, bool flat) {
        borderWidth_ = width;
        flatBorder_ = flat;
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool overInside(const QMouseEvent* event) const;
    Surface* surface_;
    bool pressedHere_ = false;  // a button went down on the surface itself
    int borderWidth_ = 0;
    bool flatBorder_ = true;
};

// The top-level window: its inside is a surface.
class FormWidget : public SurfaceWidget {
    Q_OBJECT
public:
    FormWidget(Form* form);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void watchWindow();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Form* form_;
    bool watching_ = false;
};

// Labels and images inside a picture box have no window of their own: the
// box's kept image lies below them, the drawing made there while AutoRedraw
// was off above them, and they show and take the mouse only within the box's
// inside.
class Windowless {
public:
    virtual ~Windowless() = default;
    // The box it lies in; none on a window.
    void placeIn(Surface* box) { box_ = box; }
    // Keeps the widget's visible and clickable part to the box's inside.
    void clipToBox(QWidget* self) const;

protected:
    // Clips painting to the box's inside (also where the mask is ignored,
    // as when the widget is grabbed).
    void beginPaint(QPainter& painter, const QWidget* self) const;
    // Paints the box's unkept drawing within `area` (widget pixels) over
    // what the widget painted.
    void paintUnkept(QPainter& painter, const QWidget* self, const QRect& area) const;

private:
    QRect boxInside(const QWidget* self) const;
    Surface* box_ = nullptr;
};

class LabelWidget : public QLabel, public Windowless {
    Q_OBJECT
public:
    explicit LabelWidget(QWidget* parent) : QLabel(parent) {}
    Colour back = windowBackground;
    Colour fore = windowText;
    bool transparent = false;
    bool wrap = true;
    int borderWidth = 0;
    bool flatBorder = true;
    Align alignment = Align::Left;
    std::function<void()> clicked;

    // The lines the caption breaks into at the label's width: breaks at
    // blanks, runs of blanks inside a line kept, a word wider than the label
    // broken between characters.
    static QStringList wrapLines(const QString& text, const QFontMetrics& metrics, int width, bool wrap);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool pressed_ = false;
};

class TextWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit TextWidget(QWidget* parent) : QLineEdit(parent) {}
    std::function<bool(int& code)> keyPress;  // false: swallowed
    Colour back = windowBackground;
    Colour fore = windowText;
    bool bordered = true;
    bool flat = false;
    // Shows the colours and border above.
    void applyLook();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Arrow keys step by SmallChange towards the right or bottom (the maximum),
// Page keys by LargeChange, Home and End go to the ends.
class ScrollWidget : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class ImageWidget : public QWidget, public Windowless {
    Q_OBJECT
public:
    ImageWidget(QWidget* parent, const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage image_;
};

// On X: every window of the program that is on the screen's own visual
// from now on uses the screen's colour map (once per application).
void shareScreenColourMaps();

// Watches every control: holds back the user's input until the control's
// window has painted for the first time, and reports the loss of the
// keyboard focus.
class FocusWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace forms
