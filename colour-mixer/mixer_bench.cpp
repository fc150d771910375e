// One slider Change of the mixer with its cascade, a component slider's own
// Change, and the start-up with its hue ring, on the real window.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "mixer_window.h"

namespace zaphel {
namespace {

Form1& window() {
    forms::Runtime::instance().reset();
    auto& f = forms::form<Form1>();
    f.Show();
    QCoreApplication::processEvents();
    return f;
}

void done() {
    forms::Runtime::instance().reset();
    QCoreApplication::processEvents();
}

// The saturation slider moved: the pistons move and each component slider
// that changes runs its own Change inside (marker redrawn, fields recoloured).
void BM_SaturationChangeWithCascade(benchmark::State& state) {
    auto& f = window();
    f.VScroll1.setValue(55);
    f.VScroll2.setValue(155);
    f.VScroll3.setValue(205);
    long cascades = 0;
    for (forms::ScrollBar* s : {&f.VScroll1, &f.VScroll2, &f.VScroll3}) {
        auto original = s->Change;
        s->Change = [original, &cascades] {
            original();
            ++cascades;
        };
    }
    int k = 0;
    for (auto _ : state) {
        f.VScroll5.setValue(std::int16_t((k++ & 1) ? 20 : 60));
        benchmark::DoNotOptimize(f.state().mixRed);
    }
    state.counters["cascades/change"] = benchmark::Counter(double(cascades) / double(state.iterations()));
    done();
}
BENCHMARK(BM_SaturationChangeWithCascade)->Unit(benchmark::kMicrosecond);

// A component slider moved by one step: no cascade of its own.
void BM_ComponentChange(benchmark::State& state) {
    auto& f = window();
    f.VScroll2.setValue(100);
    int k = 0;
    for (auto _ : state) {
        f.VScroll1.setValue(std::int16_t((k++ & 1) ? 40 : 41));
        benchmark::DoNotOptimize(f.state().hue);
    }
    done();
}
BENCHMARK(BM_ComponentChange)->Unit(benchmark::kMicrosecond);

// Loading the window: construction, layout and the 93,600 dots of the ring.
void BM_LoadWithHueRing(benchmark::State& state) {
    for (auto _ : state) {
        forms::Runtime::instance().reset();
        auto& f = forms::form<Form1>();
        benchmark::DoNotOptimize(f.Picture2.keptImage().constBits());
    }
    done();
}
BENCHMARK(BM_LoadWithHueRing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zaphel
