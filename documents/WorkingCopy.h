#pragma once

#include "documents/FileIo.h"

#include <QObject>
#include <QString>

class Dialogs;
class Document;

// `Files/Temp.lxd`, the copy of the editor's content kept after every open and
// save. It is written by the document's background writer, in order with the
// document's own saves, while the window keeps answering. A freshly loaded
// plain-text file is rebuilt from its text on the worker and the window goes
// on at once: turning megabytes into RTF would otherwise keep it from taking
// input for a good part of a second after the open.
class WorkingCopy : public QObject
{
    Q_OBJECT
public:
    WorkingCopy(QString path, Dialogs &dialogs);

    const QString &path() const { return m_path; }
    // The write's result; for a freshly loaded text always ok, and a failure
    // of its background write is shown when it ends.
    FileResult save(Document &document);
    // Returns once every write asked for so far is done.
    void waitForPending();

private:
    QString m_path;
    Dialogs &m_dialogs;
    Document *m_document = nullptr;
};
