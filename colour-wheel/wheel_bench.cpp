// Cost of one wheel drawing: the whole handler onto the window, and the
// computations alone.
#include <benchmark/benchmark.h>

#include "wheel_window.h"

namespace {

using namespace pastrevo;

void BM_WheelDrawingOnTheWindow(benchmark::State& state) {
    forms::Runtime::instance().reset();
    auto& f = forms::form<FrmFarbkreis>();
    for (auto _ : state) {
        f.Start1.Click();
        benchmark::ClobberMemory();
    }
    state.counters["dots/s"] =
        benchmark::Counter(125.0 * 500 * state.iterations(), benchmark::Counter::kIsRate);
    forms::Runtime::instance().reset();
}
BENCHMARK(BM_WheelDrawingOnTheWindow)->Unit(benchmark::kMillisecond);

// The same 62,500 dots placed and coloured, painted nowhere.
class NullCanvas : public WheelCanvas {
public:
    void setDrawWidth(int) override {}
    void Cls() override {}
    void PSet(float x, float y, common::Colour colour) override {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(colour);
    }
    void DoEvents() override {}
    void setStopCaption(const std::string&) override {}
};

void BM_WheelComputationsOnly(benchmark::State& state) {
    WheelVars vars;
    setAngles(vars);
    NullCanvas canvas;
    for (auto _ : state) DrawWheel(vars, canvas);
    state.counters["dots/s"] =
        benchmark::Counter(125.0 * 500 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WheelComputationsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
