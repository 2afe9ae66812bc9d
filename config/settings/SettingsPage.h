#pragma once

#include "config/SettingsKeys.h"

#include <QSet>
#include <QWidget>

#include <functional>
#include <vector>

class IniFile;
class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class MainWindowControls;
struct AppContext;

// One page of the settings window. A page loads its keys into its controls
// when the window is created; from then on its controls are the live
// options. A page with keys has its own "Принять", enabled by any change on
// the page, which writes exactly the page's keys in their order, finishes
// applying and disables itself.
//
// A page binds each control to the key it holds, in the order "Принять"
// writes them; loading, "Принять" and the reset to defaults walk that list.
// A page adds code only for what it changes elsewhere at once.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    SettingsPage(AppContext &context, int node);

    int node() const { return m_node; }

    // Controls take the stored values, each with its declared settings-window
    // default. Changes run their usual handlers, as they do when the user
    // makes them; the window disables every "Принять" afterwards. Values
    // (numbers, texts) load before switches, so a switch's handlers see the
    // values it governs.
    virtual void load(const IniFile &ini) { loadBound(ini, Load::WithPage); }
    // "Принять": writes the bound keys in order through one IniFile, then
    // applies. Pages without keys do nothing.
    virtual void accept();
    // Every bound control back to its declared default; the reset to
    // defaults then accepts the page.
    void resetToDefaults();

    QPushButton *acceptButton() const { return m_accept; }
    bool acceptEnabled() const;
    void setAcceptEnabled(bool enabled);

protected:
    // Keys whose controls the window fills at another moment than load():
    // the page reads them itself through loadBound(ini, Load::Apart).
    enum class Load { WithPage, Apart };
    // How a text field's key is read and written beyond the declaration.
    struct TextRules
    {
        std::function<QString()> def{};                    // a default known only at run time
        std::function<QString(const QString &)> loaded{};  // the stored text as the field may show it
        std::function<QString(const QString &)> written{}; // the field's text as it is stored
        Load load = Load::WithPage;
    };

    void bind(QCheckBox *box, const Keys::Bool &key);
    // Of a group of choices, the last one stored as on wins, as ticking each
    // in turn would leave it.
    void bind(QRadioButton *choice, const Keys::Bool &key);
    void bind(QSpinBox *box, const Keys::Integer &key);
    void bind(QSlider *slider, const Keys::Integer &key, Load load = Load::WithPage);
    void bind(QLineEdit *field, const Keys::Text &key);
    void bind(QLineEdit *field, const Keys::Text &key, TextRules rules);
    void loadBound(const IniFile &ini, Load which);
    // A control of another kind: how it loads, is written and is reset.
    void bindCustom(std::function<void(const IniFile &)> read, std::function<void(IniFile &)> write,
                    std::function<void()> reset);

    // Before "Принять" writes (settle the controls' texts, warn); after it
    // wrote (apply to the main window).
    virtual void prepareAccept() {}
    virtual void applyAccepted() {}

    // The page's "Принять", named "Accept<node>", at the bottom right.
    void addAcceptButton(QBoxLayout *layout);
    // A control of the page changed (the signal's sender, when there is one).
    void markChanged();
    // A box takes a state set elsewhere (a menu item of the main window, the
    // formats window), which has applied and keeps it itself: that box has
    // nothing left to accept, but "Принять" stays enabled while another
    // control of the page has a change pending.
    void followElsewhere(QAbstractButton *box, bool on);
    // The box and the main window's check item `id` are one switch: a tick
    // set in the box reaches the item (and so the window), and a click on
    // the item sets the box as followElsewhere() does.
    void shareSwitchWith(QAbstractButton *box, const char *id);

    // Controls named after the keys they hold; any change enables "Принять".
    QCheckBox *check(const QString &name, const QString &caption, const QString &hint = {});
    QRadioButton *radio(const QString &name, const QString &caption, const QString &hint = {});
    QSpinBox *spin(const QString &name, int min, int max, int value, const QString &hint = {});
    QLineEdit *edit(const QString &name, const QString &text, const QString &hint = {});
    QPushButton *button(const QString &name, const QString &caption, const QString &hint = {});
    // The same, named after the key they hold and in its settings-window
    // default state (a spin box also takes the key's range).
    QCheckBox *check(const Keys::Bool &key, const QString &caption, const QString &hint = {});
    QRadioButton *radio(const Keys::Bool &key, const QString &caption, const QString &hint = {});
    QSpinBox *spin(const Keys::Integer &key, const QString &hint = {});
    QLineEdit *edit(const Keys::Text &key, const QString &hint = {});
    static QGroupBox *group(const QString &title);

    // The main window, for the options that act on it at once; null only
    // while the program is not fully there.
    MainWindowControls *mainWindow() const;

    AppContext &m_context;

private:
    struct Binding
    {
        bool isValue; // loads in the first pass
        Load load;
        std::function<void(const IniFile &)> read;
        std::function<void(IniFile &)> write;
        std::function<void()> reset;
    };

    int m_node;
    std::vector<Binding> m_bindings;
    QPushButton *m_accept = nullptr;
    // Controls changed since the last accept; null for a change of no
    // particular control.
    QSet<const QObject *> m_changed;
};
