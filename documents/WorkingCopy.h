#pragma once

#include "documents/FileIo.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

class Dialogs;
class Document;

// `Files/Temp.lxd`, the copy of the editor's content kept after every open and
// save. A freshly loaded plain-text file is written from a worker thread,
// rebuilt from its text: turning megabytes into RTF would otherwise keep the
// window from answering for a good part of a second after the open. Writes
// stay in order: a new one waits for the one still under way.
class WorkingCopy : public QObject
{
    Q_OBJECT
public:
    WorkingCopy(QString path, Dialogs &dialogs);
    ~WorkingCopy() override;

    const QString &path() const { return m_path; }
    // Ok unless a write done here failed; a failure of the worker is shown
    // when it ends.
    FileResult save(const Document &document);
    void waitForPending();

private:
    QString m_path;
    Dialogs &m_dialogs;
    QFutureWatcher<FileResult> m_pending;
};
