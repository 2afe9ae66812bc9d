#pragma once

#include <QLineEdit>

// A field that captures the key combination pressed in it and shows it in
// the desktop's key names; it holds the combination as a stored shortcut
// code (0: none). Backspace alone clears it.
class ShortcutField : public QLineEdit
{
    Q_OBJECT
public:
    explicit ShortcutField(QWidget *parent = nullptr);

    int code() const { return m_code; }
    void setCode(int code);

Q_SIGNALS:
    // The user pressed another combination (not emitted by setCode()).
    void codeEdited(int code);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    int m_code = 0;
};
