// The cost of one left press on a segment as the user meets it: the press reaches the shape, its
// handler toggles the segment through the form logic and shows the redraw on the controls, and the
// window then paints the region that changed into its backing store and flushes it. Runs in-process
// on Qt's offscreen platform with the window shown and exposed; each press toggles segment a, so
// every press changes what is shown.
//
// With --serial PORT (a board, such as the simulated Uno) the window's readout goes to the board as
// the program sends it, while the presses are timed. Two more figures then come beside it: a press
// through to the board's answer for its byte, and the floor of that, a bare put of the same bytes
// through the board link.
#include "application.h"
#include "board_link.h"
#include "board_mirror.h"
#include "form1.h"
#include "shape_control.h"

#include <benchmark/benchmark.h>

#include <QBackingStore>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <memory>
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

// A safety net for a board that does not answer, not a measure of speed.
constexpr std::chrono::milliseconds BoardDeadline{5000};

// The board's port from the command line, empty for none.
std::string boardPort;

// The board that the window's readout goes to while a benchmark runs, as the program connects it
// (Application::formConnections); none between benchmarks, which leave the port free.
std::shared_ptr<BoardMirror> board;

// Connects the board and puts on it what the readout shows, as the window does at its creation,
// and waits until the board shows it.
bool connectBoard(benchmark::State& state) {
    if (boardPort.empty())
        return true;
    board = std::make_shared<BoardMirror>(boardPort, DefaultBaudRate, [](const BoardFault& fault) {
        std::fprintf(stderr, "press_bench: %s\n", boardFaultText(fault).c_str());
    });
    board->show(Form1->logic().readoutCode());
    if (board->waitUntilSettled(BoardDeadline))
        return true;
    state.SkipWithError("the board did not show the readout");
    return false;
}

// Waits until the board shows the readout's last byte and leaves the port free.
void disconnectBoard(benchmark::State& state) {
    if (board && !board->waitUntilSettled(BoardDeadline))
        state.SkipWithError("the board did not show the readout");
    board.reset();
}

// Leaves the segment dark for the next run, after checking that no press was lost.
void checkPresses(benchmark::State& state) {
    if (Form1->logic().model().PortByte != (state.iterations() % 2 == 0 ? 0 : 16))
        state.SkipWithError("a press was lost");
    if (Form1->logic().model().PortByte != 0)
        pressAndRepaint(Form1->SA);
}

void BM_SegmentPress(benchmark::State& state) {
    if (!connectBoard(state))
        return;
    for (auto _ : state)
        pressAndRepaint(Form1->SA);
    checkPresses(state);
    disconnectBoard(state);
}
BENCHMARK(BM_SegmentPress)->Unit(benchmark::kMicrosecond);

// A press until the board has answered the byte the readout then shows.
void BM_PressToBoard(benchmark::State& state) {
    if (!connectBoard(state))
        return;
    for (auto _ : state) {
        pressAndRepaint(Form1->SA);
        if (!board->waitUntilSettled(BoardDeadline)) {
            state.SkipWithError("the board did not answer");
            break;
        }
    }
    checkPresses(state);
    disconnectBoard(state);
}

// The floor: the bytes that the presses make (0x10 and 0x00 in turn) put through a board link of
// the benchmark's own, each put returning with the board's answer.
void BM_BoardPut(benchmark::State& state) {
    BoardLink link;
    if (const BoardFault fault = link.open(boardPort)) {
        state.SkipWithError(boardFaultText(fault).c_str());
        return;
    }
    std::uint8_t byte = 0;
    for (auto _ : state) {
        byte ^= 0x10;
        if (const BoardFault fault = link.put(byte)) {
            state.SkipWithError(boardFaultText(fault).c_str());
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    Application app(argc, argv);

    boardPort = app.boardPort();
    if (!boardPort.empty()) {
        benchmark::RegisterBenchmark("BM_PressToBoard", BM_PressToBoard)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_BoardPut", BM_BoardPut)->Unit(benchmark::kMicrosecond);
    }

    QTemporaryDir folder;
    const std::string settingsPath = folder.filePath(QStringLiteral("segmentor.sav")).toStdString();
    FormConnections connections =
        Application::formConnections([settingsPath] { return settingsPath; });
    connections.readoutShown = [](std::uint8_t byte) {
        if (board)
            board->show(byte);
    };
    TForm1 form(std::move(connections));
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
