// Waits until a window with the given title (_NET_WM_NAME) is mapped, prints
// the milliseconds since the epoch when it was seen, then asks it to close
// (WM_DELETE_WINDOW), as a window manager's close button does, and prints the
// moment the window went away: the program's event loop was free to handle it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

// Searches depth-first from w for a viewable window whose _NET_WM_NAME, read as UTF8_STRING,
// equals title. Depth bounds the levels below w, so main's 2 reaches the root's children and
// grandchildren. Returns 0 when none matches.
static Window findWindow(Display *d, Window w, Atom name, Atom utf8, const std::string &title, int depth)
{
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(d, w, name, 0, 4096, False, utf8, &type, &format, &n, &after, &data) == Success && data) {
        const bool match = title == reinterpret_cast<char *>(data);
        XFree(data);
        XWindowAttributes attrs;
        // A window with the right title that is not viewable does not count, so the search goes on
        // into its children.
        if (match && XGetWindowAttributes(d, w, &attrs) && attrs.map_state == IsViewable)
            return w;
    }
    if (depth == 0)
        return 0;
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i)
            found = findWindow(d, children[i], name, utf8, title, depth - 1);
        if (children)
            XFree(children);
    }
    return found;
}

int main(int argc, char **argv)
{
    // Exit status 2 means no title was given; 1 means no display or no window was found.
    if (argc < 2)
        return 2;
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return 1;
    const Atom name = XInternAtom(d, "_NET_WM_NAME", False), utf8 = XInternAtom(d, "UTF8_STRING", False);
    Window w = 0;
    // Up to 60000 polls 5 ms apart, about five minutes plus search time, before giving up.
    for (int i = 0; i < 60000 && !w; ++i) {
        w = findWindow(d, DefaultRootWindow(d), name, utf8, argv[1], 2);
        if (!w)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!w)
        return 1;
    const auto nowMs = [] {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
    };
    std::printf("%lld\n", nowMs());
    XEvent e;
    std::memset(&e, 0, sizeof e);
    // A WM_PROTOCOLS message of format 32 with WM_DELETE_WINDOW in l[0]; sent with no event mask,
    // it goes to the window's owner.
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    // Once the window is destroyed, XGetWindowAttributes fails with BadWindow; this handler
    // ignores the error, and the failed call ends the loop.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    for (;;) {
        XWindowAttributes attrs;
        if (!XGetWindowAttributes(d, w, &attrs) || attrs.map_state != IsViewable)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::printf("%lld\n", nowMs());
    XCloseDisplay(d);
    return 0;
}
