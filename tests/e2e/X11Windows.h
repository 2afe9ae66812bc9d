#pragma once

#include <QByteArray>
#include <QStringList>

// Titles of the windows on the X display named by $DISPLAY.
QStringList x11WindowTitles();
// Whether a window of that title is mapped and viewable: its title may be
// set a moment before, and keys or a close request need the window shown.
bool x11WindowShown(const QString &title);
// Whether the viewable window of that title asks to stay above the others
// (_NET_WM_STATE_ABOVE in its _NET_WM_STATE), as a window manager reads it.
bool x11WindowAbove(const QString &title);
// Gives the viewable window of that title the keyboard focus and types the
// text through XTest (lower-case Latin letters, digits and spaces); false
// when there is no such window.
bool x11TypeInto(const QString &title, const QByteArray &text);
// Asks the window of that title to close, as a window manager's close button
// does (WM_DELETE_WINDOW); false when there is no such window.
bool x11RequestClose(const QString &title);
// Drags `uriList` (text/uri-list, each address ending in CR LF) onto the
// middle of the window of that title and drops it there, as a file manager
// does through the XDND protocol; true when the window took the drop.
bool x11DropUris(const QString &title, const QByteArray &uriList);
