#pragma once

#include "config/settings/TextPage.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Пользователь - Добавить": the page is still being built and says so; its
// start-up password group is there but not shown. The group loads and
// stores the password file; nothing ever asks for the password.
class PasswordPage : public TextPage
{
    Q_OBJECT
public:
    PasswordPage(AppContext &context, QString filePath = {});

    QGroupBox *passwordGroup() const { return m_group; }
    // "Подсказка", "Принять" and "Сбросить" of the group.
    void showReminder();
    void acceptPassword();
    void resetPassword();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void enableGroupButtons();
    void applyEnable();

    QString m_filePath;
    QGroupBox *m_group = nullptr;
    QCheckBox *m_enable = nullptr;
    QCheckBox *m_stars = nullptr;
    QCheckBox *m_starsAll = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_hint = nullptr;
    QPushButton *m_showHint = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_accept = nullptr;
};
