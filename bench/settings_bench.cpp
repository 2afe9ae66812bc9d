// The exit steps' writes to Settings.ini: about sixty keys through one
// IniFile, which must be one replace of the file (target: well under 100 ms).
// The folder is made beside the current folder, so the disk syncs are those
// of the disk the program folder lives on.
#include "app/MainWindowSettings.h"
#include "base/HotKeyTable.h"
#include "config/IniFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

ExitState exitState()
{
    ExitState state;
    for (int k = 0; k < 10; ++k)
        state.recent.add(QStringLiteral("/home/user/Документы/Письмо %1.txt").arg(k));
    return state;
}

void writeExit(const QString &path, const ExitState &state)
{
    IniFile ini(path);
    const QDateTime now = QDateTime::currentDateTime();
    writeExitSettings(ini, state, now.date(), now.time());
    if (!ini.commit())
        std::abort();
}

// Settings.ini does not exist yet (a first run).
void BM_WriteExitSettingsIntoAFreshFile(benchmark::State &st)
{
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/settings-bench-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("Settings.ini"));
    const ExitState state = exitState();
    for (auto _ : st) {
        st.PauseTiming();
        QFile::remove(path);
        st.ResumeTiming();
        writeExit(path, state);
    }
}
BENCHMARK(BM_WriteExitSettingsIntoAFreshFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// A Settings.ini of a program in use: every exit key is there already, with
// the 107 shortcuts and the rest of the settings window's keys.
void BM_WriteExitSettingsIntoAFullFile(benchmark::State &st)
{
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/settings-bench-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("Settings.ini"));
    const ExitState state = exitState();
    {
        IniFile ini(path);
        for (int n = 1; n <= HotKeyTable::Count; ++n)
            ini.writeInteger(QStringLiteral("Hot"), HotKeyTable::key(n), HotKeyTable::mainWindowDefault(n));
        for (int k = 0; k < 80; ++k)
            ini.writeString(QStringLiteral("Form"), QStringLiteral("Option%1").arg(k), QStringLiteral("значение"));
    }
    writeExit(path, state);
    for (auto _ : st)
        writeExit(path, state);
}
BENCHMARK(BM_WriteExitSettingsIntoAFullFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
