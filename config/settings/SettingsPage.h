#pragma once

#include <QSet>
#include <QWidget>

class IniFile;
class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class MainWindowControls;
struct AppContext;

// One page of the settings window. A page loads its keys into its controls
// when the window is created; from then on its controls are the live
// options. A page with keys has its own "Принять", enabled by any change on
// the page, which writes exactly the page's keys in their order, finishes
// applying and disables itself.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    SettingsPage(AppContext &context, int node);

    int node() const { return m_node; }

    // Controls take the stored values, each with its design state as the
    // default. Changes run their usual handlers, as they do when the user
    // makes them; the window disables every "Принять" afterwards.
    virtual void load(const IniFile &ini) { Q_UNUSED(ini) }
    // "Принять". Pages without one do nothing.
    virtual void accept() {}

    QPushButton *acceptButton() const { return m_accept; }
    bool acceptEnabled() const;
    void setAcceptEnabled(bool enabled);

protected:
    // The page's "Принять", named "Accept<node>", at the bottom right.
    void addAcceptButton(QBoxLayout *layout);
    // A control of the page changed (the signal's sender, when there is one).
    void markChanged();
    // A box takes a state set elsewhere (a menu item of the main window, the
    // formats window), which has applied and keeps it itself: that box has
    // nothing left to accept, but "Принять" stays enabled while another
    // control of the page has a change pending.
    void followElsewhere(QAbstractButton *box, bool on);

    // Controls named after the keys they hold; any change enables "Принять".
    QCheckBox *check(const QString &name, const QString &caption, const QString &hint = {});
    QRadioButton *radio(const QString &name, const QString &caption, const QString &hint = {});
    QSpinBox *spin(const QString &name, int min, int max, int value, const QString &hint = {});
    QLineEdit *edit(const QString &name, const QString &text, const QString &hint = {});
    QPushButton *button(const QString &name, const QString &caption, const QString &hint = {});
    static QGroupBox *group(const QString &title);

    // The main window, for the options that act on it at once; null only
    // while the program is not fully there.
    MainWindowControls *mainWindow() const;

    AppContext &m_context;

private:
    int m_node;
    QPushButton *m_accept = nullptr;
    // Controls changed since the last accept; null for a change of no
    // particular control.
    QSet<const QObject *> m_changed;
};
