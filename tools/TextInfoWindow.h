#pragma once

#include "tools/ToolWindow.h"

class QPlainTextEdit;

// A window that shows one fixed text read-only, saves it to a file and
// copies it: the version history and the licence text.
class TextInfoWindow : public ToolWindow
{
    Q_OBJECT
public:
    struct Design
    {
        QString objectName;
        QString caption;
        QString saveHint;     // the "Сохранить" button's hint; empty for none
        QString saveTitle;    // the save dialog's title
        QString proposedName; // the save dialog's name field
    };

    TextInfoWindow(AppContext &context, const Design &design);

    QPlainTextEdit *textArea() const { return m_text; }
    // Shows the save dialog and writes the whole text as plain text.
    void save();

protected:
    // The text is laid out when the window is first shown, not at start-up.
    void showEvent(QShowEvent *event) override;
    virtual QString text() const = 0;

private:
    Design m_design;
    QPlainTextEdit *m_text = nullptr;
};
