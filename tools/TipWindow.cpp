/*
 * Shows the tip of the day one tip at a time. tips() creates the TipList on first use from
 * Files/Hints.lxd and the stored [Form] Startup index. showTips, bound to command N197, refuses to
 * open when that index is not a number. runExitSteps writes the reached index back only if the
 * list was ever created.
 */
#include "tools/TipWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "tools/ToolWindowOpening.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TipWindow::TipWindow(AppContext &context)
    : ToolWindow(context, QStringLiteral("Form14"), QStringLiteral("Подсказка дня..."))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("TipFrame"));
    // The ID selector matches only the frame, so the rounded border does not spread to the label
    // inside it.
    frame->setStyleSheet(QStringLiteral("#TipFrame { border: 1px solid palette(mid); border-radius: 10px; }"));
    auto *frameLayout = new QVBoxLayout(frame);
    m_text = new QLabel(QStringLiteral("Добро пожаловать в Подсказку дня!"), frame);
    m_text->setObjectName(QStringLiteral("Label1"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setMinimumSize(360, 120);
    frameLayout->addWidget(m_text);
    layout->addWidget(frame);

    auto *row = new QHBoxLayout;
    m_previous =
        addButton(QStringLiteral("<== Предыдущая"),
                  QStringLiteral("Показать предыдущую подсказку (и остановиться на первой)"), "PreviousButton");
    QPushButton *next = addButton(QStringLiteral("Следующая ==>"),
                                  QStringLiteral("Показать следующую подсказку (круговая прокрутка)"), "NextButton");
    QPushButton *back =
        addButton(QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы"), "BitBtn1");
    // Enabled by the first "Следующая ==>".
    m_previous->setEnabled(false);
    row->addWidget(m_previous);
    row->addWidget(next);
    row->addStretch();
    row->addWidget(back);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_previous, &QPushButton::clicked, this, [this] {
        tips().previous();
        showTip();
    });
    connect(next, &QPushButton::clicked, this, [this] {
        tips().next();
        showTip();
        m_previous->setEnabled(true);
    });
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    if (CommandRegistry *commands = m_context.commands)
        commands->bind("N197", this, [this] { showTips(); });
}

TipList &TipWindow::tips()
{
    if (!m_tips) {
        // The raw stored text is read here; TipList keeps it unchanged when it is not a number, so
        // it is written back as it was.
        const QString stored = m_context.settings.open().read(Keys::Form::Startup);
        m_tips.emplace(TipList::load(m_context.folder.path(QStringLiteral("Files/Hints.lxd"))), stored);
    }
    return *m_tips;
}

void TipWindow::showTip()
{
    m_text->setText(tips().current());
}

bool TipWindow::showTips()
{
    // The error quotes the stored value, as in "'abc' is not a valid integer value", and the
    // window is not shown. The log line is appended here because ToolWindowOpening, which
    // otherwise writes it, is never reached.
    if (!tips().index()) {
        m_context.log.appendLogLine(QStringLiteral("Запуск подсказки дня..."));
        m_context.platform.dialogs.notify(
            MessageKind::Error, QStringLiteral("'%1' is not a valid integer value").arg(tips().storedIndex()));
        return false;
    }
    showTip();
    // The tip is set before showing, so the window never appears with the welcome text.
    ToolWindowOpening::show(m_context, this, QStringLiteral("Запуск подсказки дня..."));
    return true;
}

void TipWindow::runExitSteps()
{
    // Never opened: the stored index is as it was.
    if (m_tips)
        m_context.settings.open().write(Keys::Form::Startup, m_tips->storedIndex());
}
