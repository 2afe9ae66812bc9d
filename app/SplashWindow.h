#pragma once

#include <QDate>
#include <QWidget>

class QLabel;
class QProgressBar;

// `TSplashForm`: shown while the eighteen windows are created.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SplashWindow(const QDate &today);

    void setProgress(int position);
    int progress() const;
    bool birthdayShown() const;
    // Fades from 240 down to 0 in steps of 5, then hides.
    void fadeAway();

private:
    QProgressBar *m_progress;
    QLabel *m_birthday;
};
