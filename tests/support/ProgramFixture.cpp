/*
 * Starts and ends one program run: startProgram drops any earlier run, then builds the context
 * over the temp folder and scripted platform with a clock that reads the fixture's now, and starts
 * it. Settings go straight to the folder's Settings.ini, where a missing key reads as "<absent>".
 */
#include "support/ProgramFixture.h"

#include "config/IniFile.h"

bool ProgramFixture::startProgram(const QStringList &arguments)
{
    program.reset();
    context = std::make_unique<AppContext>(folder.root(), services.platform(), arguments, [this] { return now; });
    program = std::make_unique<Program>(*context);
    if (beforeStart)
        beforeStart(*program);
    return program->start();
}

void ProgramFixture::closeAndExit()
{
    main().close();
    exitRun();
}

void ProgramFixture::exitRun()
{
    program->shutdown();
    program.reset();
}

void ProgramFixture::writeSetting(const QString &section, const QString &key, const QString &value)
{
    IniFile(folder.path(QStringLiteral("Settings.ini"))).writeString(section, key, value);
}

QString ProgramFixture::setting(const QString &section, const QString &key) const
{
    return IniFile(folder.path(QStringLiteral("Settings.ini"))).readString(section, key, QStringLiteral("<absent>"));
}
