#pragma once

#include "base/StyleEditorControls.h"
#include "config/MenuStyle.h"
#include "tools/ToolWindow.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class ColourSwatch;

// `TForm17`, "Редактор стилей меню": composes a menu style, shows it on its
// own preview menus, and opens and saves style files. Its fields, swatches,
// file and modified state last for the whole run.
class StyleEditorWindow : public ToolWindow, public StyleEditorControls
{
    Q_OBJECT
public:
    explicit StyleEditorWindow(AppContext &context);
    ~StyleEditorWindow() override;

    // StyleEditorControls
    bool styleModified() const override { return m_modified; }
    void saveStyle() override { save(); }
    void setPasswordText(const QString &password) override;
    void takeStyle(const QString &path, const QByteArray &plain) override;
    void showEditor(int alpha) override;

    // The commands of the side panel.
    void preview();
    // False when no file was written (a cancelled dialog, a failed write).
    bool save();
    bool saveAs();
    void open();
    void clear();

    const QString &fileName() const { return m_fileName; }
    // The style and texts as the controls hold them now.
    MenuStyle menuStyle() const;
    StyleInfo styleInfo() const;

    void runExitSteps() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPreviewMenus(QMenuBar *bar);
    void pickColour(int swatch);
    void edited();
    void showStyle(const MenuStyle &style, const StyleInfo &info);
    void setFile(const QString &path);
    bool write(const QString &path);

    std::array<ColourSwatch *, 9> m_swatches{};
    QCheckBox *m_gradient = nullptr;
    QCheckBox *m_flat = nullptr;
    QCheckBox *m_hidePassword = nullptr;
    std::array<QLineEdit *, 6> m_fields{};
    QPushButton *m_save = nullptr;
    QString m_fileName;
    bool m_modified = false;
};
