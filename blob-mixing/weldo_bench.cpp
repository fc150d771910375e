// Full drawings on the real window: a click on a colour button (160 blobs)
// and a size-1 halving (35,090 blobs), each blob followed by DoEvents; and
// the size-1 pattern drawn into Picture1 without yielding, for comparison.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "weldo_window.h"

namespace weldo {
namespace {

// Shown and active, so that Activate has run.
FrmWeldo& shownWindow(benchmark::State& state) {
    forms::Runtime::instance().reset();
    auto& f = forms::form<FrmWeldo>();
    f.Show();
    if (!QTest::qWaitForWindowExposed(f.window()) || !QTest::qWaitForWindowActive(f.window()))
        state.SkipWithError("window not shown");
    QCoreApplication::processEvents();
    return f;
}

void press(forms::CommandButton& button) {
    static_cast<QPushButton*>(button.widget())->click();
}

void done() {
    forms::Runtime::instance().reset();
    QCoreApplication::processEvents();
}

void BM_ColourButtonDrawing(benchmark::State& state) {
    auto& f = shownWindow(state);
    for (auto _ : state) {
        press(f.R_G_Button);
        benchmark::DoNotOptimize(f.Picture1.shownImage().constBits());
    }
    done();
}
BENCHMARK(BM_ColourButtonDrawing)->Unit(benchmark::kMillisecond);

void BM_SizeOneDrawing(benchmark::State& state) {
    auto& f = shownWindow(state);
    press(f.R_G_Button);
    for (int i = 0; i < 4; ++i) press(f.Klecks_halb);  // 8, 4, 2, 1
    for (auto _ : state) {
        press(f.Klecks_halb);  // size 1 again
        benchmark::DoNotOptimize(f.Picture1.shownImage().constBits());
    }
    done();
}
BENCHMARK(BM_SizeOneDrawing)->Unit(benchmark::kMillisecond);

void BM_SizeOnePatternWithoutYielding(benchmark::State& state) {
    auto& f = shownWindow(state);
    f.Picture1.setDrawWidth(1);
    BlobVars vars;
    vars.blobSize = 1;
    for (auto _ : state) {
        drawBlobPattern(
            vars, kRed, kGreen, std::nullopt,
            [&](float x, float y, common::Colour c) { f.Picture1.PSet(x, y, c); }, [] {});
        benchmark::DoNotOptimize(f.Picture1.shownImage().constBits());
    }
    done();
}
BENCHMARK(BM_SizeOnePatternWithoutYielding)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace weldo
