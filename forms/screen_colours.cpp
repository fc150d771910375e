// Windows on the X screen's own visual take the screen's colour map.
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <cstdlib>

#include "widgets.h"

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace forms {

namespace {

#if QT_CONFIG(xcb)
// Qt gives each window a colour map of its own even on the screen's visual.
// Screen-capture tools (xwd and its kin) read every part of the screen whose
// windows share a visual and a colour map from the lowest window there; a
// window lying wholly within another window of the program is then read
// from that one, and the X server gives black where it is covered. On the
// screen's own true-colour visual the screen's colour map gives the very
// same colours and leaves the screen one part for such tools.
void useScreenColourMap(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (attributes && geometry && attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT) {
        for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
            const xcb_screen_t* screen = it.data;
            if (screen->root != geometry->root) continue;
            if (attributes->visual == screen->root_visual &&
                attributes->colormap != screen->default_colormap) {
                const uint32_t colourMap = screen->default_colormap;
                xcb_change_window_attributes(c, window, XCB_CW_COLORMAP, &colourMap);
                xcb_flush(c);
            }
        }
    }
    std::free(attributes);
    std::free(geometry);
}

class ScreenColourMaps : public QObject {
public:
    ScreenColourMaps(QObject* parent, xcb_connection_t* connection)
        : QObject(parent), connection_(connection) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            if (auto* window = qobject_cast<QWindow*>(watched))
                useScreenColourMap(connection_, xcb_window_t(window->winId()));
        }
        return false;
    }

private:
    xcb_connection_t* connection_;
};
#endif

}  // namespace

void shareScreenColourMaps() {
#if QT_CONFIG(xcb)
    auto* app = qGuiApp;
    if (!app) return;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;  // not on X: nothing to do
    app->installEventFilter(new ScreenColourMaps(app, x11->connection()));
#endif
}

}  // namespace forms
