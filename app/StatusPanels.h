#pragma once

#include <QDateTime>
#include <QString>

#include <array>

class QLabel;
class QStatusBar;

// What the status bar shows on one tick of `Timer1`.
struct StatusState
{
    QDateTime now;
    bool modified = false;
    bool replace = false; // overwrite mode on, or Insert held down
    bool numLock = false;
    bool scrollLock = false;
    bool capsLock = false;
    int line = 0;   // caret line, from 0
    int column = 0; // caret column, from 0
};

namespace StatusTexts {
QString date(const QDate &date);     // "Дата: " + the short date
QString time(const QTime &time);     // "Время: " + the long time
QString modified(bool modified);     // "Изменён" or empty
QString insertMode(bool replace);    // "Замена" or "Вставка"
QString caret(int line, int column); // both counted from 1 on screen
} // namespace StatusTexts

// The nine panels of `StatusBar1`. The 1 ms timer writes them on every tick,
// so a label is touched only when its text changes, the clock is formatted
// only when its second changes and the caret text only when the caret moved.
class StatusPanels
{
public:
    static constexpr int Count = 9;
    static constexpr std::array<int, Count> Widths = {98, 94, 51, 50, 54, 57, 57, 110, 60};
    // The panel's width: its designed width, or wider where the font needs it.
    static int panelWidth(const QLabel &label, int panel);
    static constexpr int LastKeyPanel = 7;

    explicit StatusPanels(QStatusBar *bar);

    const QString &text(int panel) const { return m_texts.at(panel); }
    void setText(int panel, const QString &text);
    // Panels 0 to 6 and 8; panel 7 belongs to the editor's key handler.
    void show(const StatusState &state);

private:
    std::array<QLabel *, Count> m_labels{};
    std::array<QString, Count> m_texts;
    qint64 m_shownSecond = -1;
    int m_shownLine = -1;
    int m_shownColumn = -1;
};
