/*
 * Sets each side window's name, title and starting opacity, has it take the shared menu style each
 * time it is shown unless it opted out, and fades it out on close when the live options turn
 * effects on.
 */
#include "base/FormWindow.h"

#include "base/AppContext.h"
#include "base/LiveOptions.h"
#include "ui/WindowLook.h"

#include <QCloseEvent>

FormWindow::FormWindow(AppContext &context, const QString &objectName, const QString &caption)
    : QDialog(nullptr), m_context(context)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowAlpha(this, m_context.settings.open().read(Keys::Form::AlphaBlend));
}

void FormWindow::showEvent(QShowEvent *event)
{
    if (m_followsMenuStyle)
        m_context.menuStyles.follow(this);
    QDialog::showEvent(event);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // The live options may be absent; then closing never fades.
    if (m_context.options && m_context.options->effects()) {
        const int alpha = windowAlpha(this);
        fadeOutWindow(this);
        // Shown again later at the opacity it had.
        setWindowAlpha(this, alpha);
    }
    QDialog::closeEvent(event);
}
