#include "X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

void collect(Display *display, Window window, Atom netName, Atom utf8, QStringList &titles, int depth)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items, &after, &data)
            == Success
        && data) {
        titles << QString::fromUtf8(reinterpret_cast<const char *>(data), int(items));
        XFree(data);
    }
    if (depth == 0)
        return;
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            collect(display, children[i], netName, utf8, titles, depth - 1);
        if (children)
            XFree(children);
    }
}

} // namespace

QStringList x11WindowTitles()
{
    QStringList titles;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return titles;
    collect(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WM_NAME", False),
            XInternAtom(display, "UTF8_STRING", False), titles, 2);
    XCloseDisplay(display);
    return titles;
}
