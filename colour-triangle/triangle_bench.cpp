// One triangle drawing and one probe move on the real window, against a bare
// loop that computes the same dots and fills the same discs into an image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>
#include <vector>

#include "triangle_window.h"

namespace kelmora {
namespace {

FrmKelmora& window(bool show) {
    forms::Runtime::instance().reset();
    auto& f = forms::form<FrmKelmora>();
    if (show) f.Show();
    QCoreApplication::processEvents();
    return f;
}

void BM_DrawTriangle(benchmark::State& state) {
    auto& f = window(state.range(0) != 0);
    for (auto _ : state) {
        f.DrawTriangle();
        benchmark::DoNotOptimize(f.Picture1.shownImage().constBits());
    }
    forms::Runtime::instance().reset();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_DrawTriangle)->Arg(0)->Arg(1)->ArgName("shown")->Unit(benchmark::kMillisecond);

// The same dots and 5-pixel discs, straight into an image of Picture1's size.
void BM_BareTriangleLoop(benchmark::State& state) {
    auto& f = window(false);
    const int w = f.Picture1.insideWidth(), h = f.Picture1.insideHeight();
    const double sx = w / 300.0, sy = -h / 300.0;
    forms::Runtime::instance().reset();
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(0xFF404040);
    // Row half-widths of a disc 5 pixels across.
    const int half[5] = {1, 2, 2, 2, 1};
    TriangleVars vars;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (auto _ : state) {
        drawTriangleDots(vars, [&](float x, float y, common::Colour c) {
            const int cx = int(std::round(x * sx)), cy = int(std::round((y - 300) * sy));
            const auto u = std::uint32_t(c);
            const std::uint32_t pixel = 0xFF000000u | ((u & 0xFF) << 16) | (u & 0xFF00) | ((u >> 16) & 0xFF);
            for (int dy = -2; dy <= 2; ++dy) {
                const int row = cy + dy;
                if (row < 0 || row >= h) continue;
                auto* line = reinterpret_cast<std::uint32_t*>(bits + row * stride);
                const int x0 = std::max(cx - half[dy + 2], 0), x1 = std::min(cx + half[dy + 2], w - 1);
                for (int px = x0; px <= x1; ++px) line[px] = pixel;
            }
        });
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BareTriangleLoop)->Unit(benchmark::kMillisecond);

// One mouse move over the triangle, delivered to Picture1's widget as the
// window system would.
void BM_ProbeMouseMove(benchmark::State& state) {
    auto& f = window(true);
    f.DrawTriangle();
    QWidget* pic = f.Picture1.widget();
    const QPointF places[2] = {QPointF(pic->width() * 0.3, pic->height() * 0.7),
                               QPointF(pic->width() * 0.6, pic->height() * 0.8)};
    int i = 0;
    for (auto _ : state) {
        const QPointF at = places[i++ & 1];
        QMouseEvent move(QEvent::MouseMove, at, pic->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(pic, &move);
    }
    benchmark::DoNotOptimize(f.txtRot.Text());
    forms::Runtime::instance().reset();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_ProbeMouseMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmora
