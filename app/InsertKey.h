#pragma once

#include <QObject>

class QTextEdit;

// The Insert key over the editor: a press switches between inserting and
// replacing (the editor's overwrite mode), and the status bar shows
// "Замена" while replacing or while the key is held down.
class InsertKey : public QObject
{
    Q_OBJECT
public:
    explicit InsertKey(QTextEdit *editor);

    bool replacing() const;
    bool held() const { return m_held; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit *m_editor;
    bool m_held = false;
};
