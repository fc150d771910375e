// Cost of the wheel drawings: the whole handler onto the window (the wheel
// without yielding, the discs yielding after every ring), and the wheel's
// computations alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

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

// Start2's disc and start3's ten discs on the shown window, pressed like a
// click: DoEvents after every ring.
void yieldingDrawing(benchmark::State& state, const char* button) {
    forms::Runtime::instance().reset();
    auto& f = forms::form<FrmFarbkreis>();
    f.Show();
    if (!QTest::qWaitForWindowExposed(f.window())) state.SkipWithError("window not shown");
    QCoreApplication::processEvents();
    auto* press = static_cast<QPushButton*>(f.get<forms::CommandButton>(button).widget());
    for (auto _ : state) {
        press->click();
        benchmark::ClobberMemory();
    }
    forms::Runtime::instance().reset();
    QCoreApplication::processEvents();
}

void BM_SaturationDiscYielding(benchmark::State& state) {
    yieldingDrawing(state, "Start2");
}
BENCHMARK(BM_SaturationDiscYielding)->Unit(benchmark::kMillisecond);

void BM_BrightnessDiscsYielding(benchmark::State& state) {
    yieldingDrawing(state, "start3");
}
BENCHMARK(BM_BrightnessDiscsYielding)->Unit(benchmark::kMillisecond);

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
