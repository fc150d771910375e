// Drawing and event-loop costs of the runtime.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cmath>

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
        d.controls = {pictureBox("Picture1").place(0, 0, 9000, 9000).border(false).scale(ScaleMode::Pixels)};
        return d;
    }
    PictureBox& Picture1 = get<PictureBox>("Picture1");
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

void BM_DoEventsIdle(benchmark::State& state) {
    Runtime::instance().reset();
    auto& f = form<Canvas>();
    f.Show();
    if (!QTest::qWaitForWindowExposed(f.window())) state.SkipWithError("window not shown");
    for (auto _ : state) DoEvents();
    Runtime::instance().reset();
}
BENCHMARK(BM_DoEventsIdle);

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
