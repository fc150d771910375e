// Drawing and event-loop costs of the runtime.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

#include "forms.h"
#include "raster.h"

namespace {

using namespace forms;

class Canvas : public Form {
public:
    Canvas() : Form(design()) {}
    static FormDesign design() {
        FormDesign d;
        d.name = "frmCanvas";
        d.insideWidth = 9300;
        d.insideHeight = 9300;
        d.controls = {pictureBox("Picture1").place(0, 0, 9000, 9000).border(false).scale(ScaleMode::Pixels),
                      timer("Timer1").every(50).disabled()};
        return d;
    }
    PictureBox& Picture1 = get<PictureBox>("Picture1");
    Timer& Timer1 = get<Timer>("Timer1");
};

// 125,000 dots spread over a 600 x 600 surface.
struct Dot {
    float x, y;
    Colour colour;
};
const std::vector<Dot>& dots() {
    static const std::vector<Dot> all = [] {
        std::vector<Dot> v;
        v.reserve(125000);
        for (int i = 0; i < 125000; ++i)
            v.push_back(
                {float((i * 37) % 600), float((i * 53 / 7) % 600), Colour(i * 2654435761u & 0xFFFFFF)});
        return v;
    }();
    return all;
}

void BM_ThickDotsPSet(benchmark::State& state) {
    Runtime::instance().reset();
    auto& f = form<Canvas>();
    f.Picture1.setDrawWidth(5);
    for (auto _ : state) {
        for (const Dot& d : dots()) f.Picture1.PSet(d.x, d.y, d.colour);
        benchmark::ClobberMemory();
    }
    Runtime::instance().reset();
}
BENCHMARK(BM_ThickDotsPSet)->Unit(benchmark::kMillisecond);

// The same discs filled by a bare loop straight into a QImage.
void BM_ThickDotsBareLoop(benchmark::State& state) {
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(0xFF000000);
    static const int rows[5][2] = {{-1, 1}, {-2, 2}, {-2, 2}, {-2, 2}, {-1, 1}};
    for (auto _ : state) {
        for (const Dot& d : dots()) {
            int cx = int(std::lround(d.x)), cy = int(std::lround(d.y));
            auto pixel = raster::pixelOf(d.colour);
            for (int r = 0; r < 5; ++r) {
                int y = cy - 2 + r;
                if (y < 0 || y >= 600) continue;
                auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
                for (int x = std::max(cx + rows[r][0], 0); x <= std::min(cx + rows[r][1], 599); ++x)
                    line[x] = pixel;
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ThickDotsBareLoop)->Unit(benchmark::kMillisecond);

// DoEvents with no event pending, as in a drawing loop: a one-pixel dot
// between the calls (BM_OnePixelDot alone for comparison). Calls without
// anything drawn between them are a loop waiting for the user, which
// BM_DoEventsWaitingForTheUser measures.
void BM_DoEventsIdle(benchmark::State& state) {
    Runtime::instance().reset();
    auto& f = form<Canvas>();
    f.Show();
    if (!QTest::qWaitForWindowExposed(f.window())) state.SkipWithError("window not shown");
    f.Picture1.setDrawWidth(1);
    int x = 0;
    for (auto _ : state) {
        f.Picture1.PSet(float(x), 0);
        x = (x + 1) % 600;
        DoEvents();
    }
    Runtime::instance().reset();
}
BENCHMARK(BM_DoEventsIdle);

void BM_OnePixelDot(benchmark::State& state) {
    Runtime::instance().reset();
    auto& f = form<Canvas>();
    f.Picture1.setDrawWidth(1);
    int x = 0;
    for (auto _ : state) {
        f.Picture1.PSet(float(x), 0);
        x = (x + 1) % 600;
    }
    Runtime::instance().reset();
}
BENCHMARK(BM_OnePixelDot);

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A handler waiting for the user: DoEvents again and again with nothing
// pending and nothing drawn, for one second, while a 50 ms timer ticks.
// cpu_share: the process's CPU time over the wall time; late_ms: how late
// the ticks came, mean and worst (a program idle in Qt's own event loop
// sees its timers up to about a millisecond late as well).
void BM_DoEventsWaitingForTheUser(benchmark::State& state) {
    Runtime::instance().reset();
    auto& f = form<Canvas>();
    f.Show();
    if (!QTest::qWaitForWindowExposed(f.window())) state.SkipWithError("window not shown");
    QElapsedTimer clock;
    std::vector<double> ticks;
    f.Timer1.Tick = [&] { ticks.push_back(double(clock.nsecsElapsed()) * 1e-6); };
    double cpu = 0, wall = 0, calls = 0;
    std::vector<double> late;
    for (auto _ : state) {
        ticks.clear();
        const double cpu0 = processCpuSeconds();
        clock.start();
        f.Timer1.setEnabled(true);
        Runtime::instance().run(&f, [&] {
            while (clock.nsecsElapsed() < 1'000'000'000) {
                DoEvents();
                ++calls;
            }
        });
        f.Timer1.setEnabled(false);
        wall += double(clock.nsecsElapsed()) * 1e-9;
        cpu += processCpuSeconds() - cpu0;
        for (size_t k = 0; k < ticks.size(); ++k) late.push_back(ticks[k] - 50.0 * double(k + 1));
    }
    state.counters["cpu_share"] = cpu / wall;
    state.counters["calls/s"] = calls / wall;
    state.counters["ticks"] = double(late.size());
    if (!late.empty()) {
        state.counters["late_ms_mean"] = std::accumulate(late.begin(), late.end(), 0.0) / double(late.size());
        state.counters["late_ms_max"] = *std::max_element(late.begin(), late.end());
    }
    Runtime::instance().reset();
}
BENCHMARK(BM_DoEventsWaitingForTheUser)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A yielding drawing: 35,000 dots, each followed by DoEvents, in a shown
// window (run under xvfb-run with QT_QPA_PLATFORM=xcb for a real display).
void BM_YieldingDrawing35000(benchmark::State& state) {
    Runtime::instance().reset();
    auto& f = form<Canvas>();
    f.Show();
    if (!QTest::qWaitForWindowExposed(f.window())) state.SkipWithError("window not shown");
    f.Picture1.setDrawWidth(5);
    for (auto _ : state) {
        for (int i = 0; i < 35000; ++i) {
            const Dot& d = dots()[size_t(i)];
            f.Picture1.PSet(d.x, d.y, d.colour);
            DoEvents();
        }
    }
    Runtime::instance().reset();
}
BENCHMARK(BM_YieldingDrawing35000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
