#pragma once

#include <QDialog>

struct AppContext;

// Base of the seventeen windows beside the main one: each is created once at
// start, takes its opacity from [Form] AlphaBlend then, and is only shown and
// hidden until the program ends. With the fade effect on it fades out as it
// closes.
class FormWindow : public QDialog
{
    Q_OBJECT
public:
    FormWindow(AppContext &context, const QString &objectName, const QString &caption);

    // Run in reverse creation order at exit, before the window is deleted.
    virtual void runExitSteps() {}

protected:
    // Each window takes over the program's menu style as it is shown.
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // For a window that shows a menu style of its own instead.
    void keepOwnMenuStyle() { m_followsMenuStyle = false; }
    AppContext &m_context;

private:
    bool m_followsMenuStyle = true;
};
