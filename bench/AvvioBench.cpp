/*
 * Sets up the offscreen application that window benchmarks share, runs the selected benchmarks,
 * then destroys the registered windows and clears the program folder.
 */
#include "AvvioBench.h"

#include "common/Ambiente.h"
#include "ui/Finestre.h"
#include "ui/Shell.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int EseguiBenchmarkFinestre(int argc, char **argv, const std::function<void()> &prima)
{
    // Must happen before QApplication is built, because the platform is chosen at construction; an
    // explicit value such as xcb is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Shell::impostaRegistratore([](const QString &) {});
    if (prima) prima();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Finestre::distruggiTutte();
    ImpostaCartellaProgramma({});
    return 0;
}
