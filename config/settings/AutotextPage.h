#pragma once

#include "config/settings/SettingsPage.h"

#include "documents/PlainText.h"

class QPlainTextEdit;

// "Документ - Автотекст": the six user phrases, a short name each (the menu
// caption) and its text. No "Принять": both are written when the window is
// destroyed at exit.
class AutotextPage : public SettingsPage
{
    Q_OBJECT
public:
    static constexpr int Slots = 6;

    explicit AutotextPage(AppContext &context);

    void load(const IniFile &ini) override; // the names
    void loadTexts();                       // Files/Text1..6.lxd
    void writeNames(IniFile &ini) const;
    // False when a file could not be written; the others are still tried.
    bool saveTexts(QStringList *errors);

    // Slot 1..6; empty outside.
    QString name(int slot) const;
    QString content(int slot) const; // lines joined by "\n"

private:
    QString textFile(int slot) const;

    QLineEdit *m_names[Slots];
    QPlainTextEdit *m_texts[Slots];
    PlainTextEncoding m_encodings[Slots];
};
