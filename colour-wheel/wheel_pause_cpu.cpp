// CPU share of a paused pastrevo: starts the real program, clicks the pause
// button and then Start3, so that the discs stop after their first ring,
// then reads the program's CPU time (utime + stime from /proc) over three
// seconds. A second click on the pause button must then make the program
// busy drawing the rest: it was held inside the drawing.
//
//   xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" build/colour-wheel/pastrevo_pause_cpu [pastrevo]
//
// The program defaults to the pastrevo next to this tool; another build's
// can be named for a comparison.
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <cstdio>

#include "wheel_window.h"

namespace {

// utime + stime of a process, all its threads, in seconds.
double cpuSeconds(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name in parentheses, from the third on.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(15000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Share of a core the process used over `ms` milliseconds.
double shareOver(qint64 pid, int ms) {
    const double before = cpuSeconds(pid);
    QThread::msleep(ms);
    return (cpuSeconds(pid) - before) / (ms / 1000.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        fprintf(stderr, "needs an X display: run it under xvfb-run\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    forms::prepareApplication();
    const QString program =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + "/pastrevo";

    // The buttons' places inside the window, from the same window on the
    // same screen (loaded here, never shown).
    auto& layout = forms::form<pastrevo::FrmFarbkreis>();
    auto centre = [&](forms::Control& c) {
        return c.widget()->mapTo(layout.window(), c.widget()->rect().center());
    };
    const QPoint start3 = centre(layout.start3), stop = centre(layout.cmdStop);
    forms::Runtime::instance().reset();

    QProcess pastrevo;
    pastrevo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pastrevo.start(program, {});
    if (!pastrevo.waitForStarted()) {
        fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return 2;
    }
    const qint64 pid = pastrevo.processId();
    const QString window =
        run("xdotool", {"search", "--sync", "--onlyvisible", "--pid", QString::number(pid)})
            .split('\n')
            .value(0);
    if (window.isEmpty()) {
        fprintf(stderr, "no window of %s\n", qPrintable(program));
        pastrevo.kill();
        pastrevo.waitForFinished();
        return 2;
    }
    QPoint origin;
    for (const QString& line : run("xdotool", {"getwindowgeometry", "--shell", window}).split('\n')) {
        if (line.startsWith("X=")) origin.setX(line.mid(2).toInt());
        if (line.startsWith("Y=")) origin.setY(line.mid(2).toInt());
    }
    QThread::msleep(1000);  // shown and painted
    auto at = [&](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
    // Paused first: a drawing started then draws its first ring and waits.
    run("xdotool", QStringList{"mousemove"} + at(origin + stop) + QStringList{"click", "1", "mousemove"} +
                       at(origin + start3) + QStringList{"click", "1"});
    QThread::msleep(1000);

    const double paused = shareOver(pid, 3000);
    run("xdotool", QStringList{"mousemove"} + at(origin + stop) + QStringList{"click", "1"});
    const double beforeResuming = cpuSeconds(pid);
    QThread::msleep(1500);
    const double resumed = cpuSeconds(pid) - beforeResuming;
    pastrevo.terminate();
    pastrevo.waitForFinished();

    printf("%s\n", qPrintable(program));
    printf("paused, over 3 s:          %5.1f %% of a core\n", 100 * paused);
    printf("the rest of the drawing:   %5.0f ms of CPU time\n", 1000 * resumed);
    if (resumed < 0.05) {
        fprintf(stderr, "the program was not held inside a drawing: no figure\n");
        return 1;
    }
    return 0;
}
