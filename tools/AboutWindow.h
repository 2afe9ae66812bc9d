#pragma once

#include "tools/ToolWindow.h"

class LogoWidget;

// `TForm2`, "О программе...": the logo alone in a window without a title
// bar; a double click on it closes the window.
class AboutWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit AboutWindow(AppContext &context);

    LogoWidget *logo() const { return m_logo; }

private:
    LogoWidget *m_logo = nullptr;
};
