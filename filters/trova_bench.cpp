// One full repaint of the filter window: four filters, the beam and five
// spectra.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "trova_window.h"

namespace {

using trova::Form1;

// The Paint handler alone, on a loaded window.
void BM_Paint(benchmark::State& state) {
    auto& f = forms::form<Form1>();
    for (auto _ : state) f.Paint();
    forms::Runtime::instance().reset();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Paint)->Unit(benchmark::kMicrosecond);

// The Paint handler on a shown window, with the result brought to the screen.
void BM_PaintShown(benchmark::State& state) {
    auto& f = forms::form<Form1>();
    f.Show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        f.Paint();
        forms::Runtime::instance().flush();
        QCoreApplication::processEvents();
    }
    forms::Runtime::instance().reset();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_PaintShown)->Unit(benchmark::kMicrosecond);

}  // namespace
