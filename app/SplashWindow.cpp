/*
 * Builds the frameless splash shown during start-up: a large title, a birthday note shown only on
 * the 29th, and a progress bar the caller advances; fadeAway steps the opacity down and hides it.
 */
#include "app/SplashWindow.h"

#include "ui/WindowLook.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

SplashWindow::SplashWindow(const QDate &today)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_progress(new QProgressBar(this)),
      m_birthday(new QLabel(QStringLiteral("Сегодня День рождение Lettrix!"), this))
{
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(QStringLiteral("Загрузка..."));
    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel(QStringLiteral("Lettrix"), this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAlignment(Qt::AlignCenter);
    QFont big = picture->font();
    big.setPointSize(36);
    big.setBold(true);
    picture->setFont(big);
    picture->setMinimumSize(360, 140);
    picture->setStyleSheet(QStringLiteral("color: #1c3f73; background: #e8eef7;"));
    layout->addWidget(picture);

    QFont bold = m_birthday->font();
    bold.setBold(true);
    m_birthday->setFont(bold);
    m_birthday->setObjectName(QStringLiteral("Label1"));
    m_birthday->setAlignment(Qt::AlignCenter);
    m_birthday->setAutoFillBackground(true);
    QPalette birthdayPalette = m_birthday->palette();
    // The background takes the active highlight colour, which shows only because
    // autoFillBackground is set above.
    birthdayPalette.setColor(QPalette::Window, birthdayPalette.color(QPalette::Active, QPalette::Highlight));
    m_birthday->setPalette(birthdayPalette);
    m_birthday->hide();
    // The program's birthday comes every month, on the 29th.
    if (today.day() == 29) {
        m_birthday->setStyleSheet(QStringLiteral("color: rgb(0,128,128);"));
        m_birthday->show();
    }
    layout->addWidget(m_birthday);

    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    // With its text hidden, only the chunk's grey fill shows how far along 0 to 181 the start-up
    // is.
    m_progress->setRange(0, 181);
    m_progress->setTextVisible(false);
    m_progress->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: rgb(192,192,192); }"));
    layout->addWidget(m_progress);

    // Starts at 240, the value fadeAway begins from, so the fade starts without a jump.
    setWindowAlpha(this, 240);
    adjustSize();
    // Centring uses the size that adjustSize just set; with no primary screen the window stays
    // where Qt places it.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashWindow::setProgress(int position)
{
    // The bar paints itself at once when the change shows (no event loop
    // runs between the creations); painting it again would only double the
    // cost of every step.
    m_progress->setValue(position);
}

int SplashWindow::progress() const
{
    return m_progress->value();
}

bool SplashWindow::birthdayShown() const
{
    return !m_birthday->isHidden();
}

void SplashWindow::fadeAway()
{
    // Sets 49 values, 240, 235, down to 5 and 0, with no event loop run in between, so how much of
    // the fade shows depends on setWindowAlpha.
    for (int alpha = 240; alpha >= 0; alpha -= 5)
        setWindowAlpha(this, alpha);
    hide();
}
