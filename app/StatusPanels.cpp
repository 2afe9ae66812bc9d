#include "app/StatusPanels.h"

#include "ui/RegionalFormats.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>

#include <algorithm>

namespace StatusTexts {

QString date(const QDate &date)
{
    return QStringLiteral("Дата: ") + RegionalFormats::shortDate(date);
}

QString time(const QTime &time)
{
    return QStringLiteral("Время: ") + RegionalFormats::longTime(time);
}

QString modified(bool modified)
{
    return modified ? QStringLiteral("Изменён") : QString();
}

QString insertMode(bool replace)
{
    return replace ? QStringLiteral("Замена") : QStringLiteral("Вставка");
}

QString caret(int line, int column)
{
    return QString::number(line + 1) + QLatin1Char(':') + QString::number(column + 1);
}

} // namespace StatusTexts

namespace {

// The widest text each panel shows. The panel widths were chosen for a small
// font; with the desktop's font a panel grows so that none of them is cut.
QString widestText(int panel)
{
    switch (panel) {
    case 0:
        return StatusTexts::date(QDate(2028, 12, 28));
    case 1:
        return StatusTexts::time(QTime(23, 58, 58));
    case 2:
        return StatusTexts::modified(true);
    case 3:
        return StatusTexts::insertMode(false);
    case 4:
        return QStringLiteral("Num Lock");
    case 5:
        return QStringLiteral("Scroll Lock");
    case 6:
        return QStringLiteral("Caps Lock");
    case 8:
        return StatusTexts::caret(9998, 998);
    default:
        return QString();
    }
}

} // namespace

int StatusPanels::panelWidth(const QLabel &label, int panel)
{
    const int needed = label.fontMetrics().horizontalAdvance(widestText(panel)) + 2 * label.frameWidth() + 6;
    return std::max(Widths[panel], needed);
}

StatusPanels::StatusPanels(QStatusBar *bar)
{
    // The panel widths were made for a small 8-point font; the desktop's font
    // may be wider, so take the largest size up to 8 points at which every
    // panel's text fits its width: grown panels would not fit the window.
    QFont small = bar->font();
    for (int size = 8; size >= 6; --size) {
        small.setPointSize(size);
        const QFontMetrics metrics(small);
        bool fits = true;
        for (int k = 0; k < Count && fits; ++k)
            fits = metrics.horizontalAdvance(widestText(k)) + 8 <= Widths[k];
        if (fits)
            break;
    }
    bar->setFont(small);
    // Side by side without the status bar's spacing between items, as one
    // bar of nine panels: with it they would not fit the window's minimum width.
    auto *row = new QWidget(bar);
    row->setObjectName(QStringLiteral("StatusPanels"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int k = 0; k < Count; ++k) {
        auto *label = new QLabel(row);
        label->setObjectName(QStringLiteral("StatusPanel") + QString::number(k));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        // A fixed size keeps a new text from relaying out the whole window
        // (and sliding the tool bars) every second.
        label->setFixedSize(panelWidth(*label, k), label->sizeHint().height());
        layout->addWidget(label);
        m_labels[k] = label;
    }
    layout->addStretch(1);
    bar->addWidget(row, 1);
}

void StatusPanels::setText(int panel, const QString &text)
{
    if (m_texts.at(panel) == text)
        return;
    m_texts[panel] = text;
    m_labels[panel]->setText(text);
}

void StatusPanels::show(const StatusState &s)
{
    // Local date and time parts come without a time-zone lookup.
    const qint64 second = s.now.date().toJulianDay() * 86400 + s.now.time().msecsSinceStartOfDay() / 1000;
    if (second != m_shownSecond) {
        m_shownSecond = second;
        setText(0, StatusTexts::date(s.now.date()));
        setText(1, StatusTexts::time(s.now.time()));
    }
    setText(2, StatusTexts::modified(s.modified));
    setText(3, StatusTexts::insertMode(s.replace));
    static const QString num = QStringLiteral("Num Lock");
    static const QString scroll = QStringLiteral("Scroll Lock");
    static const QString caps = QStringLiteral("Caps Lock");
    setText(4, s.numLock ? num : QString());
    setText(5, s.scrollLock ? scroll : QString());
    setText(6, s.capsLock ? caps : QString());
    if (s.line != m_shownLine || s.column != m_shownColumn) {
        m_shownLine = s.line;
        m_shownColumn = s.column;
        setText(8, StatusTexts::caret(s.line, s.column));
    }
}
