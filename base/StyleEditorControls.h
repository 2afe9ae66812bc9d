#pragma once

#include <QByteArray>
#include <QString>

// What the settings window's menu-style page asks of the style editor,
// without knowing the window itself.
class StyleEditorControls
{
public:
    virtual ~StyleEditorControls() = default;

    // The editor holds changes that are not saved.
    virtual bool styleModified() const = 0;
    // "Сохранить" (Save as when it has no file).
    virtual void saveStyle() = 0;
    // The editor's password field.
    virtual void setPasswordText(const QString &password) = 0;
    // Takes the decoded text of the style file `path` as its current file:
    // fields, swatches and boxes filled (a value the text lacks stays),
    // previewed, "Сохранить" disabled, nothing modified.
    virtual void takeStyle(const QString &path, const QByteArray &plain) = 0;
    // Shown beside the other windows, at the given opacity (0..255).
    virtual void showEditor(int alpha) = 0;

protected:
    StyleEditorControls() = default;
    StyleEditorControls(const StyleEditorControls &) = default;
    StyleEditorControls &operator=(const StyleEditorControls &) = default;
};
