#pragma once

#include <QString>

// Lettrix as an extra "Open With" choice for a file extension, by the
// freedesktop rules: the extension's type is its MIME type in the shared
// MIME database (an extension without one gets "application/x-<ext>file",
// registered as a user MIME package), and the choice is a desktop entry of
// the user's own whose name is the verb. The user's default applications
// (mimeapps.list) are never touched, and removing a choice removes only that
// entry: the type stays, as other programs may use it by now.
class FileAssociations
{
public:
    // `dataHome` is $XDG_DATA_HOME (normally ~/.local/share); `executable`
    // the program that opens the files.
    FileAssociations(QString dataHome, QString executable);
    // $XDG_DATA_HOME, or its default ~/.local/share.
    static QString userDataHome();

    // Empty on success, else what went wrong, for the user.
    QString associate(const QString &extension, const QString &verb) const;
    QString disassociate(const QString &extension) const;
    // Lets the desktop see the changes: runs update-mime-database and
    // update-desktop-database where they are installed, without waiting.
    void refreshDesktop() const;

    // The MIME type that stands for the extension ("txt" → "text/plain").
    QString typeOf(const QString &extension) const;
    QString entryPath(const QString &extension) const;
    QString packagePath(const QString &extension) const;
    // The Exec line of the entries: the executable quoted as desktop entries
    // require, then the file.
    QString execLine() const;

private:
    QString m_dataHome;
    QString m_executable;
};
