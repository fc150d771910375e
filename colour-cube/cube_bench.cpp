// One repaint of the cube picture (the cage drawn anew over the kept cube)
// and one observer tick, on the real window; the cage's drawing as data alone
// for comparison.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "cube_window.h"

namespace nelbat {
namespace {

// The main window, shown, with the observer held so that only the measured
// ticks run.
Form1& window() {
    forms::Runtime::instance().reset();
    auto& f = forms::form<Form1>();
    f.Show();
    QCoreApplication::processEvents();
    f.Timer1.setEnabled(false);
    return f;
}

void done() {
    forms::Runtime::instance().reset();
    QCoreApplication::processEvents();
}

void BM_CubeRepaint(benchmark::State& state) {
    auto& f = window();
    f.HScroll1.setValue(std::int16_t(state.range(0)));
    for (auto _ : state) {
        forms::Runtime::instance().run(&f, f.Picture4.Paint);
        benchmark::DoNotOptimize(f.Picture4.shownImage().constBits());
    }
    done();
}
BENCHMARK(BM_CubeRepaint)->Arg(1)->Arg(25)->Arg(50)->ArgName("edge")->Unit(benchmark::kMicrosecond);

void BM_TimerTick(benchmark::State& state) {
    auto& f = window();
    for (auto _ : state) {
        forms::Runtime::instance().run(&f, f.Timer1.Tick);
    }
    benchmark::DoNotOptimize(f.Text2.Text());
    done();
}
BENCHMARK(BM_TimerTick)->Unit(benchmark::kMicrosecond);

void BM_CageDrawingAsData(benchmark::State& state) {
    CubeVars v;
    v.refRed = 180;
    v.refGreen = 150;
    v.refBlue = 160;
    v.edgeLength = std::int16_t(state.range(0));
    for (auto _ : state) {
        Drawing d = drawCage(v);
        benchmark::DoNotOptimize(d.data());
    }
}
BENCHMARK(BM_CageDrawingAsData)->Arg(25)->Arg(50)->ArgName("edge")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nelbat
