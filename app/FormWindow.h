#pragma once

#include <QDialog>

#include <functional>

struct AppContext;

// Base of the seventeen windows beside the main one: each is created once at
// start, takes its opacity from [Form] AlphaBlend then, and is only shown and
// hidden until the program ends.
class FormWindow : public QDialog
{
    Q_OBJECT
public:
    FormWindow(AppContext &context, const QString &objectName, const QString &caption);

    // Run in reverse creation order at exit, before the window is deleted.
    virtual void FormDestroy() {}
    // Asked when the window closes: fade it out first ([Form] Effects).
    void setFadeQuery(std::function<bool()> query) { m_fadeQuery = std::move(query); }

protected:
    void closeEvent(QCloseEvent *event) override;
    AppContext &m_context;

private:
    std::function<bool()> m_fadeQuery;
};
