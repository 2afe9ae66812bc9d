// Times the exit steps on a program started with the default settings in a
// fresh temporary program folder: the main window's destroy step alone
// (settings written, the log line "Закрытие программы") and every window's
// destroy step in turn, as at the end of a run. Target: well under 100 ms.
// bench/run_exit_steps_bench.sh builds and runs it.

#include "app/MainWindow.h"
#include "app/Program.h"
#include "base/AppContext.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include "support/TempProgramFolder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One started program in a folder of its own; nothing of it is timed.
struct StartedProgram
{
    StartedProgram()
    {
        context = std::make_unique<AppContext>(folder.root(), services.platform(), QStringList());
        program = std::make_unique<Program>(*context);
        if (!program->start())
            std::abort();
    }

    TempProgramFolder folder;
    QtPlatform services;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<Program> program;
};

void BM_MainWindowExitSteps(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<StartedProgram>();
        state.ResumeTiming();
        run->program->forms().main->runExitSteps();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowExitSteps)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_AllExitSteps(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<StartedProgram>();
        state.ResumeTiming();
        run->program->shutdown();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AllExitSteps)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
