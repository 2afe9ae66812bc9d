/*
 * Test base that starts a whole program and hands out its settings window, its named controls and
 * each page's Accept button by node number.
 */
#pragma once

#include "config/settings/SettingsWindow.h"
#include "support/ProgramFixture.h"

#include <QPushButton>

// A whole run with the settings window at hand.
class SettingsWindowFixture : public ProgramFixture
{
protected:
    SettingsWindow &settings() { return *program->forms().settings; }

    template <typename W> W *control(const QString &name)
    {
        W *w = settings().findChild<W *>(name);
        // A missing name fails the test but the null pointer is still returned.
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QPushButton *acceptButton(int node) { return control<QPushButton>(QStringLiteral("Accept%1").arg(node)); }
};
