/*
 * Drives another program's windows on the X display for end-to-end tests. Each public function
 * opens its own display connection and finds a viewable window by its _NET_WM_NAME within two
 * levels of the root. It then acts on that window and closes the connection before returning. The
 * actions are reading _NET_WM_STATE, typing through XTest, sending WM_DELETE_WINDOW, and playing
 * the source side of an XDND drop. For the drop, a helper window owns the drag selection and
 * answers data requests while it waits for the target's replies.
 */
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
    // Returning without acting lets the failing request's caller go on; the reply-based calls
    // below then report failure, which walk treats as no title or no children.
    return 0;
}

// Its one constant instance below installs the handler during static initialisation, before main,
// so it covers every connection these functions open; the handler is process-wide.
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
    // Asks for up to 1024 four-byte units of the title as UTF8_STRING; the data check skips
    // windows for which no bytes came back, such as ones without the property.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items, &after, &data) ==
            Success &&
        data) {
        // For the 8-bit UTF8_STRING format, items is the byte count, so the title is decoded from
        // exactly that many bytes.
        const QString title = QString::fromUtf8(reinterpret_cast<const char *>(data), int(items));
        XFree(data);
        if (visit(window, title))
            return window;
    }
    // A window is checked before its depth is, so depth 0 still tests the window itself; from the
    // root with depth 2 this reaches the root's children and their children, such as a frame and
    // the client inside it.
    if (depth == 0)
        return 0;
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        // The first child subtree that yields a match ends the loop, and the children array is
        // freed either way.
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
                    // A matching title alone is not enough: the window must also still exist and
                    // be mapped with IsViewable, so unmapped windows with the same name are passed
                    // over.
                    return t == title && XGetWindowAttributes(display, w, &attrs) && attrs.map_state == IsViewable;
                });
}

} // namespace

bool x11WindowAbove(const QString &title)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    bool above = false;
    if (const Window window = findViewable(display, title)) {
        const Atom wanted = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        // Reads up to 64 atoms; Xlib hands format-32 data back as an array of longs, which is why
        // the cast to Atom, an unsigned long, matches.
        if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM,
                               &type, &format, &items, &after, &data) == Success &&
            data) {
            const Atom *states = reinterpret_cast<const Atom *>(data);
            for (unsigned long i = 0; i < items; ++i)
                above = above || states[i] == wanted;
            XFree(data);
        }
    }
    XCloseDisplay(display);
    return above;
}

QStringList x11WindowTitles()
{
    QStringList titles;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return titles;
    // The visitor always returns false, so the walk never stops early and every titled window
    // within two levels is collected, viewable or not, duplicates included.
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
        // XSync makes the server carry out the raise and focus before the pause starts.
        XSync(display, False);
        // The program gives the focus to its editor once it sees the window active.
        usleep(200 * 1000);
        for (const char c : text) {
            const char name[2] = {c, 0};
            // A one-letter string names the keysym of the same letter or digit, but the space
            // keysym is named "space", so it is picked directly; characters with no keycode on
            // this keyboard are skipped.
            const KeySym sym = c == ' ' ? XK_space : XStringToKeysym(name);
            const KeyCode code = XKeysymToKeycode(display, sym);
            if (code == 0)
                continue;
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
        }
        // Makes sure every faked key press and release reaches the server before the connection
        // closes.
        XSync(display, False);
    }
    XCloseDisplay(display);
    // The result says only that the window was found, not that the keys arrived.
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
        // The ICCCM close request: WM_PROTOCOLS with WM_DELETE_WINDOW in the first slot and a
        // timestamp in the second; with an empty event mask, XSendEvent delivers it to the client
        // that created the window.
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

namespace {

// The drag source's side of XDND: one invisible window that owns the
// selection, sends the client messages and hands the data over when asked.
class XdndSource
{
public:
    // Creates an unmapped 1x1 window and makes it the owner of XdndSelection, so the target's
    // requests for the dragged data arrive on this connection; destroying the window in the
    // destructor ends that ownership.
    XdndSource(Display *display, Window target, const QByteArray &data)
        : m_display(display), m_target(target), m_data(data)
    {
        m_window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        m_uriList = atom("text/uri-list");
        XSetSelectionOwner(display, atom("XdndSelection"), m_window, CurrentTime);
    }
    ~XdndSource() { XDestroyWindow(m_display, m_window); }

    // Enter, position, wait for status, drop, wait for finished. The position packs root
    // coordinates as x in the high 16 bits and y in the low; a centre of (400, 300) gives (400 <<
    // 16) | 300 = 26214700. Bit 0 of the second data slot tells first whether the target accepts
    // and then whether it completed the drop.
    bool drop()
    {
        int x = 0, y = 0;
        Window child = 0;
        XWindowAttributes attrs;
        XGetWindowAttributes(m_display, m_target, &attrs);
        XTranslateCoordinates(m_display, m_target, DefaultRootWindow(m_display), attrs.width / 2, attrs.height / 2, &x,
                              &y, &child);
        // Version 5 goes in the top byte of the second slot; bit 0 stays clear because only the
        // one type, text/uri-list, is offered in the third slot.
        send("XdndEnter", {long(m_window), 5L << 24, long(m_uriList), 0, 0});
        send("XdndPosition", {long(m_window), 0, (long(x) << 16) | y, CurrentTime, long(atom("XdndActionCopy"))});
        const XEvent *status = waitFor("XdndStatus");
        if (!status || !(status->xclient.data.l[1] & 1))
            return false;
        send("XdndDrop", {long(m_window), 0, CurrentTime, 0, 0});
        const XEvent *finished = waitFor("XdndFinished");
        return finished && (finished->xclient.data.l[1] & 1);
    }

private:
    Atom atom(const char *name) { return XInternAtom(m_display, name, False); }

    // Slots not listed stay zero from the memset; each caller passes exactly five values, the size
    // of data.l.
    void send(const char *type, std::initializer_list<long> data)
    {
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = m_target;
        event.xclient.message_type = atom(type);
        event.xclient.format = 32;
        int k = 0;
        for (const long value : data)
            event.xclient.data.l[k++] = value;
        XSendEvent(m_display, m_target, False, NoEventMask, &event);
        // XFlush sends the message without waiting for a round trip; replies are picked up in
        // waitFor.
        XFlush(m_display);
    }

    // Answers the target's requests for the data meanwhile.
    const XEvent *waitFor(const char *type)
    {
        const Atom wanted = atom(type);
        // Polls every 10 ms for up to 10000 ms. The pointer returned is to m_event, which stays
        // valid only until the next waitFor call, and events of other kinds are dropped.
        for (int waited = 0; waited < 10000; waited += 10) {
            while (XPending(m_display)) {
                XNextEvent(m_display, &m_event);
                if (m_event.type == SelectionRequest)
                    answer(m_event.xselectionrequest);
                else if (m_event.type == ClientMessage && m_event.xclient.message_type == wanted)
                    return &m_event;
            }
            usleep(10 * 1000);
        }
        return nullptr;
    }

    // Only text/uri-list requests get the data, written as 8-bit items into the property the
    // requestor named. Other targets get property None in the SelectionNotify, which tells the
    // requestor the conversion failed.
    void answer(const XSelectionRequestEvent &request)
    {
        XEvent reply;
        std::memset(&reply, 0, sizeof reply);
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.time = request.time;
        reply.xselection.property = None;
        if (request.target == m_uriList) {
            XChangeProperty(m_display, request.requestor, request.property, m_uriList, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(m_data.constData()), int(m_data.size()));
            reply.xselection.property = request.property;
        }
        XSendEvent(m_display, request.requestor, False, NoEventMask, &reply);
        XFlush(m_display);
    }

    Display *m_display;
    Window m_target;
    QByteArray m_data;
    Window m_window = 0;
    Atom m_uriList = None;
    XEvent m_event;
};

} // namespace

bool x11DropUris(const QString &title, const QByteArray &uriList)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window window = findViewable(display, title);
    bool taken = false;
    if (window) {
        // The source lives only inside this block, so its window is destroyed before the display
        // is closed.
        XdndSource source(display, window, uriList);
        taken = source.drop();
    }
    XCloseDisplay(display);
    return taken;
}
