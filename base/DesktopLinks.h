#pragma once

#include <QString>
#include <QUrl>

struct AppContext;

// Opening files and addresses with the desktop's own programs.
namespace DesktopLinks {

// False, after saying so, when the desktop has no program for the address:
// the user is never left waiting for a window that does not come.
bool open(AppContext &context, const QUrl &url);

// The help file "Help.html" of the program folder in the desktop's browser.
enum class Help { Opened, Missing, NotOpened };
QString helpFilePath(const AppContext &context);
// A missing file is said with the program's own message.
Help openHelp(AppContext &context);

} // namespace DesktopLinks
