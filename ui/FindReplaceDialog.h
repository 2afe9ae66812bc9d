#pragma once

#include "ui/Dialogs.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The find and replace dialog of the desktop's common kind: it stays open
// beside the window it searches and hands each button to the caller.
class FindReplaceDialog : public QDialog
{
    Q_OBJECT
public:
    FindReplaceDialog();

    // Shows the dialog as the find or the replace dialog, filled from `initial`.
    void start(bool replace, const FindOptions &initial, FindHandler handler);
    FindOptions options() const;

private:
    void press(FindAction action);
    void updateButtons();

    FindHandler m_handler;
    QLineEdit *m_text;
    QLabel *m_replacementLabel;
    QLineEdit *m_replacement;
    QCheckBox *m_wholeWord;
    QCheckBox *m_matchCase;
    QWidget *m_direction;
    QRadioButton *m_up;
    QRadioButton *m_down;
    QPushButton *m_findNext;
    QPushButton *m_replace;
    QPushButton *m_replaceAll;
};
