#pragma once

#include "support/ProgramFixture.h"

#include <QAction>
#include <QWidget>

// A whole program run whose main log is kept, so each opening's log line
// can be read back, and a way to reach any control by its design name.
class ToolWindowFixture : public ProgramFixture
{
protected:
    void SetUp() override { writeSetting(QStringLiteral("Form"), QStringLiteral("Log1"), QStringLiteral("1")); }

    template <typename T> static T *control(QWidget *window, const char *name)
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void trigger(const char *id) { main().action(QLatin1String(id))->trigger(); }
    QString lastLogEntry() const
    {
        return folder.logEntries(QStringLiteral("Temp/Log.log"))
            .value(-1 + folder.logEntries(QStringLiteral("Temp/Log.log")).size());
    }
};
