#include "app/StatusPanels.h"

#include "ui/RegionalFormats.h"

#include <QLabel>
#include <QStatusBar>

namespace StatusTexts {

QString date(const QDate &date) { return QStringLiteral("Дата: ") + RegionalFormats::shortDate(date); }

QString time(const QTime &time) { return QStringLiteral("Время: ") + RegionalFormats::longTime(time); }

QString modified(bool modified) { return modified ? QStringLiteral("Изменён") : QString(); }

QString insertMode(bool replace) { return replace ? QStringLiteral("Замена") : QStringLiteral("Вставка"); }

QString caret(int line, int column) { return QString::number(line + 1) + QLatin1Char(':') + QString::number(column + 1); }

} // namespace StatusTexts

StatusPanels::StatusPanels(QStatusBar *bar)
{
    for (int k = 0; k < Count; ++k) {
        auto *label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel") + QString::number(k));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        // A fixed size keeps a new text from relaying out the whole window
        // (and sliding the tool bars) every second.
        label->setFixedSize(Widths[k], label->sizeHint().height());
        bar->addWidget(label);
        m_labels[k] = label;
    }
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
