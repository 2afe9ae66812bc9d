#pragma once

#include "config/MenuStyle.h"
#include "config/settings/SettingsPage.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Вид - Меню": the menu style of the program, one of the style files
// "Skins/*.lxs" of the program folder, and the way into the style editor.
class MenuStylePage : public SettingsPage
{
    Q_OBJECT
public:
    explicit MenuStylePage(AppContext &context);
    ~MenuStylePage() override;

    // At the window's creation: lists the styles and applies the one
    // [Form] Menu remembers.
    void load(const IniFile &ini) override;

    // "Поиск...": the list anew, the selected index kept.
    void listStyles();
    // "Применить" / "Обновить" / "Запомнить" / "Запустить редактор стилей...".
    void applySelected();
    void refresh();
    void remember();
    void openInEditor();
    // The reset to defaults: the list anew, its first style applied and
    // remembered.
    void resetMenuStyle();

    QString styleFile(int index) const; // full path, empty when none

private:
    int selectedIndex() const;
    void applyStyle(int index);
    void flagsChanged();
    void fillInfo(const StyleInfo &info);

    QListWidget *m_list = nullptr;
    QCheckBox *m_gradient = nullptr;
    QCheckBox *m_flat = nullptr;
    QLineEdit *m_info[5] = {};
    QPushButton *m_apply = nullptr;
    QPushButton *m_remember = nullptr;
    QLineEdit *m_password = nullptr;
    bool m_passwordPrompt = true; // the field still shows its prompt
    bool m_applying = false;
};
