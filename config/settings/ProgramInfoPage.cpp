/*
 * Shows the program name as a row of one-letter labels, with a timer that moves a red highlight
 * along them while the page is visible. Below the name come the version, the release date and a
 * user line kept hidden unless the [Form] HintE key is set. load() and writeUserLine() carry that
 * flag to and from the ini file, and "Справка" opens the help.
 */
#include "config/settings/ProgramInfoPage.h"

#include "base/AppContext.h"
#include "base/DesktopLinks.h"
#include "config/IniFile.h"
#include "config/ProductInfo.h"
#include "config/settings/SettingsNodes.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

void paintLetter(QLabel *letter, const QColor &color)
{
    QPalette palette = letter->palette();
    palette.setColor(QPalette::WindowText, color);
    letter->setPalette(palette);
}

} // namespace

ProgramInfoPage::ProgramInfoPage(AppContext &context) : SettingsPage(context, SettingsNodes::ProgramInfo)
{
    auto *layout = new QVBoxLayout(this);

    auto *name = new QHBoxLayout;
    name->setSpacing(0);
    name->addStretch();
    QFont nameFont = font();
    nameFont.setPointSize(24);
    nameFont.setBold(true);
    // One label per character lets nextLetter() colour each letter on its own.
    for (const QChar c : QStringLiteral("Lettrix")) {
        auto *letter = new QLabel(QString(c), this);
        letter->setFont(nameFont);
        name->addWidget(letter);
        m_letters << letter;
    }
    name->addStretch();
    layout->addLayout(name);
    m_chase = new QTimer(this);
    m_chase->setObjectName(QStringLiteral("LetterTimer"));
    // The highlight moves one letter every 130 ms.
    m_chase->setInterval(130);
    connect(m_chase, &QTimer::timeout, this, &ProgramInfoPage::nextLetter);

    auto *facts = new QGridLayout;
    facts->addWidget(new QLabel(QStringLiteral("Версия:"), this), 0, 0);
    facts->addWidget(new QLabel(ProductInfo::version(), this), 0, 1);
    facts->addWidget(new QLabel(QStringLiteral("Дата выхода:"), this), 1, 0);
    facts->addWidget(new QLabel(QStringLiteral("1 ноября 2006 года"), this), 1, 1);
    facts->setColumnStretch(2, 1);
    layout->addLayout(facts);

    m_userLine = new QLabel(QStringLiteral("Пользователь: ") + m_context.platform.system.userName(), this);
    m_userLine->setObjectName(QStringLiteral("UserLine"));
    // Hidden until load() or setUserLineVisible() switches it on.
    m_userLine->setVisible(false);
    layout->addWidget(m_userLine);

    QPushButton *help =
        button(QStringLiteral("HelpButton"), QStringLiteral("Справка"), QStringLiteral("Открыть справку по программе"));
    connect(help, &QPushButton::clicked, this, &ProgramInfoPage::openHelp);
    layout->addWidget(help, 0, Qt::AlignLeft);
    layout->addStretch();
}

void ProgramInfoPage::load(const IniFile &ini)
{
    setUserLineVisible(ini.read(Keys::Form::HintE));
}

void ProgramInfoPage::writeUserLine(IniFile &ini) const
{
    ini.write(Keys::Form::HintE, m_userLineShown);
}

void ProgramInfoPage::setUserLineVisible(bool visible)
{
    // The flag is kept apart from the label because isVisible() reports false whenever the page
    // itself is hidden.
    m_userLineShown = visible;
    m_userLine->setVisible(visible);
}

void ProgramInfoPage::openHelp()
{
    DesktopLinks::openHelp(m_context);
}

// The chase only runs while someone can see it.
void ProgramInfoPage::showEvent(QShowEvent *event)
{
    SettingsPage::showEvent(event);
    m_chase->start();
}

void ProgramInfoPage::hideEvent(QHideEvent *event)
{
    m_chase->stop();
    SettingsPage::hideEvent(event);
}

void ProgramInfoPage::nextLetter()
{
    // m_current is -1 before the first tick, so there is no earlier letter to repaint.
    if (m_current >= 0)
        paintLetter(m_letters[m_current], Qt::black);
    // The index wraps around: with the seven letters of "Lettrix", the step after index 6 goes
    // back to 0. Stopping the timer does not reset it, so the chase resumes where it stopped.
    m_current = (m_current + 1) % int(m_letters.size());
    paintLetter(m_letters[m_current], Qt::red);
}
