#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QTextDocument;
class QTextEdit;

// The editor's maximum length, "Максимальное количество символов в тексте:".
// A key that would type beyond it is refused; text pasted or inserted beyond
// it is cut off at the limit. A text that is already longer (a loaded file,
// a lowered limit) stays whole and can only get shorter: loading a file is
// never cut, that would lose its end.
class EditorMaxLength : public QObject
{
    Q_OBJECT
public:
    explicit EditorMaxLength(QTextEdit *editor);

    // The settings window's field: a positive number limits, anything else
    // ("0", empty, not a number) leaves the editor without a limit of ours.
    void setLimitText(const QString &text);
    int limit() const { return m_limit; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int length() const;
    // A loaded file may bring the editor a new document: watch that one.
    void follow();
    void contentsChange(int position, int removed, int added);

    QTextEdit *m_editor;
    QPointer<QTextDocument> m_document;
    QString m_limitText;
    int m_limit = 0;
    bool m_trimming = false;
};
