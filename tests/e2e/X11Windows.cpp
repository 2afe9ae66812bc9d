#include "X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstring>
#include <functional>

#include <unistd.h>

namespace {

// A window the program closes while we walk the tree gives BadWindow; the
// default handler would end the whole test process for it.
int ignoreVanishedWindows(Display *, XErrorEvent *)
{
    return 0;
}

struct ErrorHandlerInstaller
{
    ErrorHandlerInstaller() { XSetErrorHandler(ignoreVanishedWindows); }
} const installErrorHandler;

// Calls `visit` for each window down to `depth` levels below `window` with
// its title; stops when `visit` returns true and returns that window.
Window walk(Display *display, Window window, Atom netName, Atom utf8, int depth,
            const std::function<bool(Window, const QString &)> &visit)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items, &after, &data) ==
            Success &&
        data) {
        const QString title = QString::fromUtf8(reinterpret_cast<const char *>(data), int(items));
        XFree(data);
        if (visit(window, title))
            return window;
    }
    if (depth == 0)
        return 0;
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i)
            found = walk(display, children[i], netName, utf8, depth - 1, visit);
        if (children)
            XFree(children);
    }
    return found;
}

Window findViewable(Display *display, const QString &title)
{
    return walk(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WM_NAME", False),
                XInternAtom(display, "UTF8_STRING", False), 2, [display, &title](Window w, const QString &t) {
                    XWindowAttributes attrs;
                    return t == title && XGetWindowAttributes(display, w, &attrs) && attrs.map_state == IsViewable;
                });
}

} // namespace

QStringList x11WindowTitles()
{
    QStringList titles;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return titles;
    walk(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WM_NAME", False),
         XInternAtom(display, "UTF8_STRING", False), 2, [&titles](Window, const QString &title) {
             titles << title;
             return false;
         });
    XCloseDisplay(display);
    return titles;
}

bool x11WindowShown(const QString &title)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const bool shown = findViewable(display, title) != 0;
    XCloseDisplay(display);
    return shown;
}

bool x11TypeInto(const QString &title, const QByteArray &text)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window window = findViewable(display, title);
    if (window) {
        XRaiseWindow(display, window);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
        // The program gives the focus to its editor once it sees the window active.
        usleep(200 * 1000);
        for (const char c : text) {
            const char name[2] = {c, 0};
            const KeySym sym = c == ' ' ? XK_space : XStringToKeysym(name);
            const KeyCode code = XKeysymToKeycode(display, sym);
            if (code == 0)
                continue;
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
        }
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

bool x11RequestClose(const QString &title)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window window = findViewable(display, title);
    if (window) {
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}
