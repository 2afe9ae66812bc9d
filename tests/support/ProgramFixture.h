#pragma once

#include "app/MainWindow.h"
#include "app/Program.h"
#include "base/AppContext.h"
#include "config/TextCodec.h"
#include "support/ScriptedPlatform.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// One run of the whole program against a fresh program folder, with every
// dialog scripted and the clock fixed.
class ProgramFixture : public ::testing::Test
{
protected:
    QDateTime now = QDateTime(QDate(2026, 12, 12), QTime(10, 30, 15));

    // Starts a run; false when it ended as a second copy.
    bool startProgram(const QStringList &arguments = {});
    // Runs between the program's construction and its start-up, when set.
    std::function<void(Program &)> beforeStart;
    // Closes the main window as the user would, then ends the run.
    void closeAndExit();
    // The exit steps alone, as at the end of the session.
    void exitRun();
    MainWindow &main() { return *program->forms().main; }
    void writeSetting(const QString &section, const QString &key, const QString &value);
    QString setting(const QString &section, const QString &key) const;

    TempProgramFolder folder;
    ScriptedPlatform services;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<Program> program;
};
