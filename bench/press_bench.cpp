// The cost of one left press on a segment as the user meets it: the press reaches the shape, its
// handler toggles the segment through the form logic and shows the redraw on the controls, and the
// window then paints the region that changed into its backing store and flushes it. Runs in-process
// on Qt's offscreen platform with the window shown and exposed; each press toggles segment a, so
// every press changes what is shown.
#include "application.h"
#include "form1.h"
#include "shape_control.h"

#include <benchmark/benchmark.h>

#include <QBackingStore>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <string>

namespace {

// A press and release of the left button on the shape, then the events they posted, as the event
// loop would deliver them next; among them is the window's update request, which paints the dirty
// region and flushes it. The mouse events go through the application's notify like those from the
// window system, and the release, which no control takes, travels up to the window as it would
// there.
void pressAndRepaint(QWidget* shape) {
    const QPointF position(5, 5);
    const QPointF global = shape->mapToGlobal(position);
    QMouseEvent press(QEvent::MouseButtonPress, position, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(shape, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, position, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(shape, &release);
    QCoreApplication::sendPostedEvents();
}

// The colour that the backing store holds at the centre of the shape.
QColor paintedColour(QWidget* shape) {
    const auto* image = static_cast<QImage*>(Form1->backingStore()->paintDevice());
    return image->pixelColor(shape->mapTo(Form1, shape->rect().center()));
}

void BM_SegmentPress(benchmark::State& state) {
    for (auto _ : state)
        pressAndRepaint(Form1->SA);
    if (Form1->logic().model().PortByte != (state.iterations() % 2 == 0 ? 0 : 16))
        state.SkipWithError("a press was lost");
    // Leaves the segment dark for the next run.
    if (Form1->logic().model().PortByte != 0)
        pressAndRepaint(Form1->SA);
}
BENCHMARK(BM_SegmentPress)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    Application app(argc, argv);

    QTemporaryDir folder;
    const std::string settingsPath = folder.filePath(QStringLiteral("segmentor.sav")).toStdString();
    TForm1 form([settingsPath] { return settingsPath; });
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) ||
        form.backingStore()->paintDevice()->devType() != QInternal::Image) {
        std::fprintf(stderr, "press_bench: the window was not exposed on a raster surface\n");
        return 1;
    }
    QCoreApplication::processEvents();

    // The timed loop relies on the update request painting the segment; a press that only marked
    // it dirty would make the figure meaningless.
    pressAndRepaint(form.SA);
    const bool litPainted = paintedColour(form.SA) == QColor(255, 0, 0);
    pressAndRepaint(form.SA);
    if (!litPainted || paintedColour(form.SA) != QColor(0, 0, 0)) {
        std::fprintf(stderr, "press_bench: a press did not repaint the segment\n");
        return 1;
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
