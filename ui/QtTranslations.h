#pragma once

class QObject;

// Qt's own dialogs, buttons and context menus in Russian: Qt's Russian
// catalogues, and the program's locale (Russian where the system has none,
// as under C or POSIX) as the default for the numbers and dates Qt shows.
// The translators live as children of `owner`.
void useRussianForQt(QObject *owner);
