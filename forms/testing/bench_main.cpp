// Entry of the benchmarks that need Qt: offscreen unless a display is named
// with QT_QPA_PLATFORM (for example xcb under xvfb-run).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "forms.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" COLOUR_OFFSCREEN_CONFIG);
    QApplication app(argc, argv);
    forms::prepareApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
