// The perception window's handlers on the offscreen screen: a full repaint
// and one move of the peak bar.
#include <benchmark/benchmark.h>

#include <string>

#include "durve_window.h"

namespace {

Form1& loadedWindow() {
    forms::Runtime::instance().reset();
    Form1& f = forms::form<Form1>();
    f.Show();
    return f;
}

// The Paint handler as the runtime raises it: the start model, the chart
// with its norms, the light curve and the read-out.
void BM_Paint(benchmark::State& state) {
    Form1& f = loadedWindow();
    forms::Runtime::instance().run(&f, [&f] { f.Paint(); });
    f.HScroll1.setValue(600);  // a light curve to wipe away
    for (auto _ : state) forms::Runtime::instance().run(&f, [&f] { f.Paint(); });
    if (f.Text1.Text() != "850") state.SkipWithError("the repaint did not run");
    forms::Runtime::instance().reset();
}
BENCHMARK(BM_Paint)->Unit(benchmark::kMillisecond);

// One Change of HScroll1: Cls, the light curve and the read-out.
void BM_HScroll1Change(benchmark::State& state) {
    Form1& f = loadedWindow();
    forms::Runtime::instance().run(&f, [&f] { f.Paint(); });
    std::int16_t peak = 600;
    for (auto _ : state) {
        peak = peak == 600 ? 602 : 600;
        f.HScroll1.setValue(peak);
    }
    if (f.Text1.Text() != std::to_string(peak)) state.SkipWithError("the Change did not run");
    forms::Runtime::instance().reset();
}
BENCHMARK(BM_HScroll1Change)->Unit(benchmark::kMillisecond);

}  // namespace
