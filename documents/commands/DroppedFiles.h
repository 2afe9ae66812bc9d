#pragma once

#include <QObject>
#include <QString>

class Document;
class DocumentCommands;
class QMimeData;
class QWidget;
struct AppContext;

// A file dropped on the main window or on the editor, handled by the drop
// choice of the settings window: opened as the document, or its text put
// before or after the document's. A dropped text, not a file, is left to
// the editor, which inserts it as usual.
class DroppedFiles : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Open, Before, After };

    DroppedFiles(QWidget &window, Document &document, DocumentCommands &commands, AppContext &context);

    // The first local file among dropped data; empty when none.
    static QString firstFile(const QMimeData &data);
    // What a drop of `path` does; true when the document took the file.
    bool drop(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Mode mode() const;
    int emptyLines(Mode mode) const;
    bool combine(const QString &path, Mode mode);

    Document &m_document;
    DocumentCommands &m_commands;
    AppContext &m_context;
};
