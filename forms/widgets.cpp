/*
 * Puts the runtime's controls on Qt widgets and turns Qt events into runtime calls. A
 * SurfaceWidget paints its Surface's layer with the border over it and hands presses and moves
 * over its inside to the surface, which runs the MouseDown or MouseMove handler through
 * Runtime::run with coordinates in the user scale. FormWidget adds what the top-level window does:
 * it swallows user input while the form takes none, and reports exposed regions, activation and
 * new sizes, and unloads the form on the close box. Labels and images inside a picture box mask
 * and clip themselves to the box's inside through Windowless, again whenever they or the box move
 * or resize, and paint the box's unkept drawing over themselves. FocusWatcher does the input hold
 * and the focus report for every widget that carries the formsControl property.
 */
#include "widgets.h"

#include <QCloseEvent>
#include <QExposeEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>

#include "raster.h"

namespace forms {

QColor qtColour(Colour c) {
    auto parts = common::components(c);
    return QColor(parts.red, parts.green, parts.blue);
}

namespace {

// Width 0 or less draws nothing; a flat or one-pixel border is a black outline; any other width
// draws the same two-pixel sunken border.
void drawBorder(QPainter& p, const QRect& r, int width, bool flat) {
    if (width <= 0) return;
    if (flat || width == 1) {
        p.setPen(Qt::black);
        // A one-pixel pen covers one pixel past the right and bottom of a rectangle, so it is
        // shrunk: for 100 x 20 the outline lies on pixels 0 to 99 and 0 to 19.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    // Sunken three-dimensional border, two pixels.
    const QColor shadow(160, 160, 160), dark(105, 105, 105), light(255, 255, 255), face(227, 227, 227);
    // Outer top and left in shadow, inner ones dark; outer bottom and right white, inner ones in
    // the face colour.
    p.setPen(shadow);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(dark);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    p.setPen(light);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(face);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

// What the user does with keys and mouse, as opposed to what the window
// system does to a window.
bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

// Left 1, right 2, middle 4: left and middle held together give 5.
int buttonMask(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton) mask |= 1;
    if (buttons & Qt::RightButton) mask |= 2;
    if (buttons & Qt::MiddleButton) mask |= 4;
    return mask;
}

// Shift 1, Ctrl 2, Alt 4: Shift with Alt gives 5.
int shiftMask(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= 1;
    if (modifiers & Qt::ControlModifier) mask |= 2;
    if (modifiers & Qt::AltModifier) mask |= 4;
    return mask;
}

}  // namespace

// ---- surfaces ----

SurfaceWidget::SurfaceWidget(Surface* surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    // Tracking reports moves with no button held; the opaque flag has Qt skip clearing the
    // background, since paintLayer paints the area itself.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    surface_->paintLayer(p, event->rect());
    // Drawn after the layer, so the border lies over it.
    drawBorder(p, rect(), borderWidth_, flatBorder_);
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize changes the inside that windowless children are kept to, so their masks are
    // computed again.
    for (QObject* child : children())
        if (auto* w = dynamic_cast<Windowless*>(child)) w->clipToBox(static_cast<QWidget*>(child));
}

void Surface::mouseEvent(bool press, const QMouseEvent* e) {
    if (!form_) return;
    const MouseHandler& handler = press ? MouseDown : MouseMove;
    // A surface with no form or no handler for this kind of event reports nothing.
    if (!handler) return;
    // The pixel under the pointer, and its place in the user scale.
    QPointF pos = e->position();
    // Pixel 0 is the first pixel inside the border: with a border of 2, a pointer at 5.7 gives
    // pixel 3.
    int px = int(std::floor(pos.x())) - border_;
    int py = int(std::floor(pos.y())) - border_;
    float x = fromPixelX(px), y = fromPixelY(py);
    // A press reports the button that went down; a move reports all buttons held.
    int button = buttonMask(press ? Qt::MouseButtons(e->button()) : e->buttons());
    int shift = shiftMask(e->modifiers());
    Runtime::instance().run(form_, [&handler, button, shift, x, y] { handler(button, shift, x, y); });
}

bool SurfaceWidget::overInside(const QMouseEvent* event) const {
    const int b = surface_->borderWidth();
    const QPoint pixel(int(std::floor(event->position().x())), int(std::floor(event->position().y())));
    // With a border of 2 on a 100 pixel wide surface only x from 2 to 97 counts, and not where a
    // child widget lies.
    return rect().adjusted(b, b, -b, -b).contains(pixel) && !childAt(pixel);
}

// Qt hands a child's unwanted mouse events on to its parent; the surface
// only takes those over its inside (not its border, not a child), or all
// while a button pressed there is held.
void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    if (!overInside(event)) return;
    // Remembered so that moves keep reaching the handler while the button is held, even off the
    // inside.
    pressedHere_ = true;
    surface_->mouseEvent(true, event);
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedHere_ && !overInside(event)) return;
    surface_->mouseEvent(false, event);
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared only once every button is up; a release reaches no handler.
    if (event->buttons() == Qt::NoButton) pressedHere_ = false;
}

// ---- the window ----

FormWidget::FormWidget(Form* form) : SurfaceWidget(form, nullptr), form_(form) {}

void FormWidget::watchWindow() {
    if (watching_) return;
    // Creates the native window so that windowHandle is not null; if it still is, watching_ stays
    // false and a later call tries again.
    winId();  // the native window, so that its exposes can be watched
    if (QWindow* w = windowHandle()) {
        w->installEventFilter(this);
        watching_ = true;
    }
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        auto* expose = static_cast<QExposeEvent*>(event);
        // Only a real uncovering of a loaded window counts, not one the form's own change brought
        // about.
        if (windowHandle()->isExposed() && form_->isLoaded() && !form_->echoOfOwnChange()) {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QRegion region = expose->region();  // the only way to learn the uncovered part
            QT_WARNING_POP
            if (region.isEmpty()) region = QRegion(rect());
            form_->exposed(region);
        }
    }
    // The window still handles the expose itself.
    return false;
}

bool FormWidget::event(QEvent* event) {
    // Returning true marks the input handled, so it reaches no widget while the form takes no
    // input.
    if (isUserInput(event->type()) && !form_->takesInput()) return true;
    if (event->type() == QEvent::WindowActivate) form_->activated();
    return SurfaceWidget::event(event);
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // The close box unloads the window and runs no handler of the program.
    event->accept();
    // Only a loaded window is unloaded; the close is accepted either way.
    if (form_->isLoaded()) Runtime::instance().unload(*form_);
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    SurfaceWidget::resizeEvent(event);
    // The base first, so windowless children are clipped before the form learns the new size.
    form_->windowResized(size());
}

// ---- windowless controls ----

QRect Windowless::boxInside(const QWidget* self) const {
    // The parent's inside in this widget's coordinates: a 100 x 50 parent with border 2 gives
    // (2,2) 96 x 46, and for a widget at (10,5) that becomes (-8,-3) 96 x 46.
    const int b = box_->borderWidth();
    return self->parentWidget()->rect().adjusted(b, b, -b, -b).translated(-self->pos());
}

void Windowless::clipToBox(QWidget* self) const {
    // On a window there is no box, and the mask is left alone.
    if (!box_) return;
    const QRect inside = boxInside(self).intersected(self->rect());
    // No mask when the whole widget lies inside; when none of it does, a one-pixel region at
    // (-1,-1) lies outside the widget and hides all of it.
    if (inside == self->rect())
        self->clearMask();
    else if (inside.isEmpty())
        self->setMask(QRegion(-1, -1, 1, 1));  // an empty mask would mean none
    else
        self->setMask(QRegion(inside));
}

void Windowless::beginPaint(QPainter& painter, const QWidget* self) const {
    if (box_) painter.setClipRect(boxInside(self));
}

void Windowless::paintUnkept(QPainter& painter, const QWidget* self, const QRect& area) const {
    // Nothing unless the widget lies in a box that shows unkept drawing.
    if (!box_ || !box_->unkeptShown()) return;
    // The layer starts inside the border: a widget at (10,5) in a box with border 2 has its pixel
    // (0,0) at layer pixel (8,3).
    const QPoint origin = self->pos() - QPoint(box_->borderWidth(), box_->borderWidth());  // in the layer
    const QRect part = area.translated(origin).intersected(box_->shownImage().rect());
    if (part.isEmpty()) return;
    painter.setClipRect(boxInside(self));
    // The part is moved back into widget coordinates and clipped to the box's inside again, since
    // the label's own clip may have narrowed it.
    painter.drawImage(part.topLeft() - origin, raster::unkeptCopy(box_->shownImage(), part));
}

// ---- labels ----

QStringList LabelWidget::wrapLines(const QString& text, const QFontMetrics& metrics, int width, bool wrap) {
    QStringList lines;
    // A word wider than the label breaks between characters: the full
    // pieces become lines, the rest is returned.
    auto breakLong = [&](const QString& text) {
        QString piece;
        for (QChar c : text) {
            // Each piece holds at least one character, even one wider than the label.
            if (!piece.isEmpty() && metrics.horizontalAdvance(piece + c) > width) {
                lines << piece;
                piece.clear();
            }
            piece += c;
        }
        return piece;
    };
    // CR LF, a lone CR and LF each end a paragraph, and each paragraph starts a new line; an empty
    // paragraph gives an empty line.
    const QStringList paragraphs = QString(text).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    for (const QString& paragraph : paragraphs) {
        // Without wrapping each paragraph is one line, however wide.
        if (!wrap) {
            lines << paragraph;
            continue;
        }
        QString line;
        QString blanks;  // blanks waiting between the line and the next word
        bool lineStarted = false;
        int i = 0;
        const int n = paragraph.size();
        while (i < n) {
            if (paragraph[i] == ' ') {
                int j = i;
                while (j < n && paragraph[j] == ' ') ++j;
                blanks += paragraph.mid(i, j - i);
                i = j;
                continue;
            }
            int j = i;
            while (j < n && paragraph[j] != ' ') ++j;
            QString word = paragraph.mid(i, j - i);
            i = j;
            // Blanks at the very start of the text belong to the first line.
            QString candidate = (lineStarted || lines.isEmpty()) ? line + blanks + word : word;
            // The blanks at the break are dropped: if "ab cd" fits but "ab cd ef" does not, the
            // lines are "ab cd" and "ef".
            if (lineStarted && metrics.horizontalAdvance(candidate) > width) {
                lines << line;  // break at the blanks: they vanish at the end of the line
                candidate = word;
            }
            // A word too wide even alone is broken, and its last piece starts the new line.
            line = metrics.horizontalAdvance(candidate) > width ? breakLong(candidate) : candidate;
            lineStarted = true;
            blanks.clear();
        }
        // Trailing blanks stay on the paragraph's last line, so a later paragraph of blanks alone
        // gives an empty line.
        if (!blanks.isEmpty() && (lineStarted || lines.isEmpty())) line += blanks;
        lines << line;
    }
    return lines;
}

void LabelWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    beginPaint(p, this);
    QRect inside = rect().adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
    // A transparent label paints no background, so what lies below shows through its text.
    if (!transparent) p.fillRect(rect(), qtColour(back));
    drawBorder(p, rect(), borderWidth, flatBorder);
    p.setFont(font());
    p.setPen(qtColour(fore));
    // IntersectClip keeps the clip to the box's inside that beginPaint set.
    p.setClipRect(inside, Qt::IntersectClip);
    QFontMetrics metrics(font());
    const QStringList lines = wrapLines(text(), metrics, inside.width(), wrap);
    int y = inside.top();
    for (const QString& line : lines) {
        int w = metrics.horizontalAdvance(line);
        int x = inside.left();
        // Centred: inside starting at 2 and 100 wide with text 40 wide gives x = 32; right-aligned
        // gives 62. A line wider than the inside starts further left and is clipped.
        if (alignment == Align::Center) x = inside.left() + (inside.width() - w) / 2;
        if (alignment == Align::Right) x = inside.right() + 1 - w;
        p.drawText(QPoint(x, y + metrics.ascent()), line);
        y += metrics.height();
        // Stops once the next line would start below the inside; a partly shown last line is still
        // drawn, clipped.
        if (y > inside.bottom()) break;
    }
    // Last, so the box's unkept drawing lies over the label.
    paintUnkept(p, this, event->rect());
}

void LabelWidget::moveEvent(QMoveEvent* event) {
    QLabel::moveEvent(event);
    // The box's inside moves relative to the label, so the mask is computed again.
    clipToBox(this);
}

void LabelWidget::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    clipToBox(this);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the left button pressed on the label and released over it; clicked runs after
    // Qt's own handling.
    bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click && clicked) clicked();
}

// ---- text boxes ----

void TextWidget::applyLook() {
    // No border, a one-pixel black line for flat, or a two-pixel inset line.
    QString border = !bordered ? "none" : flat ? "1px solid black" : "2px inset rgb(160,160,160)";
    setStyleSheet(QString("QLineEdit { background: %1; color: %2; border: %3; padding: 0px; }")
                      .arg(qtColour(back).name(), qtColour(fore).name(), border));
}

void TextWidget::keyPressEvent(QKeyEvent* event) {
    // Return and Enter give 13, Backspace 8, Escape 27, and typed text its first character if
    // printable or a tab, unless Ctrl or Alt is held; other keys go straight to Qt.
    int code = -1;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            code = 13;
            break;
        case Qt::Key_Backspace:
            code = 8;
            break;
        case Qt::Key_Escape:
            code = 27;
            break;
        default: {
            const QString t = event->text();
            if (!t.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                char16_t u = t.at(0).unicode();
                if (u >= 32 || u == 9) code = u;
            }
        }
    }
    if (code < 0 || !keyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int original = code;
    if (!keyPress(code)) return;  // the window went away meanwhile
    if (code == 0) return;        // swallowed
    // An unchanged code edits as usual; a changed printable code is inserted instead (a handler
    // turning 97 into 65 types "A"); a changed control code does nothing.
    if (code == original) {
        QLineEdit::keyPressEvent(event);
    } else if (code >= 32) {
        insert(QString(QChar(char16_t(code))));
    }
}

// ---- scroll bars ----

void ScrollWidget::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    // Left and Up step towards the minimum, Right and Down towards the maximum; any other key gets
    // Qt's own handling.
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            action = SliderSingleStepSub;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            action = SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            action = SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            action = SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            action = SliderToMinimum;
            break;
        case Qt::Key_End:
            action = SliderToMaximum;
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
    }
    triggerAction(action);
    // Accepted so that the key goes no further up to the parent.
    event->accept();
}

// ---- images ----

ImageWidget::ImageWidget(QWidget* parent, const QString& path) : QWidget(parent), image_(path) {}

void ImageWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    beginPaint(p, this);
    // The image is stretched to the widget; a null image paints nothing, not even a background.
    if (!image_.isNull()) p.drawImage(rect(), image_);
    paintUnkept(p, this, event->rect());
}

void ImageWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // As for labels, the mask follows the widget's place in the box.
    clipToBox(this);
}

void ImageWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    clipToBox(this);
}

bool FocusWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (isUserInput(event->type())) {
        // The control comes from the formsControl property; a widget without it gets null and its
        // input passes, otherwise input is blocked while the control's form takes none.
        auto* control = reinterpret_cast<Control*>(watched->property("formsControl").value<quintptr>());
        return control && !control->form()->takesInput();
    }
    // Focus that leaves with its window (another window or program became
    // active) is not lost within the window: no LostFocus.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        auto* control = reinterpret_cast<Control*>(watched->property("formsControl").value<quintptr>());
        if (control) control->focusLost();
    }
    // Never blocks a focus change, only reports it.
    return false;
}

}  // namespace forms
