// SPDX-License-Identifier: GPL-3.0-or-later
// Speed and memory of the program, each figure beside a baseline measured in the same run:
// what the toolkit (or the bare job) costs without the program's own work. The last lines
// give one ratio per target in a form a script can read.

#include "ApplicationSetup.h"
#include "FormDescription.h"
#include "Unit1.h"
#include "WindowLook.h"
#include "colourcode/evaluation.h"
#include "colourcode/selection.h"
#include "paint.h"
#include "plain_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// --- Window start --------------------------------------------------------------------------

using bench::showUntilPainted;

void BM_WindowStart(benchmark::State &state)
{
    for (auto _ : state) {
        TForm1 window([] {});
        window.setWindowState(Qt::WindowNoState);
        window.resize(form::contentSize.width, form::contentSize.height);
        showUntilPainted(window);
    }
}
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMicrosecond);

void BM_WindowStartBaseline(benchmark::State &state)
{
    for (auto _ : state) {
        auto window = bench::makePlainWindow();
        showUntilPainted(*window);
    }
}
BENCHMARK(BM_WindowStartBaseline)->Unit(benchmark::kMicrosecond);

// --- Clicks --------------------------------------------------------------------------------

// Band 1's "Barna" and "Vörös", "OK", and the boxes they write, in either window.
struct ClickTargets {
    std::array<QPushButton *, 2> cells;
    QPushButton *ok;
    QLineEdit *bandBox;
    QLineEdit *unitBox;
    QLineEdit *valueBox;
};

ClickTargets clickTargets(QWidget &window)
{
    return {{window.findChild<QPushButton *>(QStringLiteral("Button4")),
                window.findChild<QPushButton *>(QStringLiteral("Button5"))},
        window.findChild<QPushButton *>(QStringLiteral("Button1")),
        window.findChild<QLineEdit *>(QStringLiteral("Edit1")),
        window.findChild<QLineEdit *>(QStringLiteral("Edit8")),
        window.findChild<QLineEdit *>(QStringLiteral("Edit6"))};
}

// Alternating "Barna" and "Vörös" in band 1 changes the band box on every click.
void clickCells(benchmark::State &state, const ClickTargets &targets)
{
    std::size_t turn = 0;
    for (auto _ : state) {
        const QString before = targets.bandBox->text();
        QTest::mouseClick(targets.cells[turn++ % 2], Qt::LeftButton);
        if (targets.bandBox->text() == before)
            state.SkipWithError("the click changed no box");
    }
}

// A cell, then "OK": the value changes every time.
void clickCellsThenOk(benchmark::State &state, const ClickTargets &targets)
{
    std::size_t turn = 0;
    for (auto _ : state) {
        const QString before = targets.valueBox->text();
        QTest::mouseClick(targets.cells[turn++ % 2], Qt::LeftButton);
        QTest::mouseClick(targets.ok, Qt::LeftButton);
        if (targets.valueBox->text() == before)
            state.SkipWithError("OK changed no box");
    }
}

void BM_ClickColourCell(benchmark::State &state)
{
    TForm1 window([] {});
    showUntilPainted(window);
    clickCells(state, clickTargets(window));
}
BENCHMARK(BM_ClickColourCell)->Unit(benchmark::kMicrosecond);

void BM_ClickColourCellThenOk(benchmark::State &state)
{
    TForm1 window([] {});
    showUntilPainted(window);
    clickCellsThenOk(state, clickTargets(window));
}
BENCHMARK(BM_ClickColourCellThenOk)->Unit(benchmark::kMicrosecond);

// The plain window whose buttons write, unworked out, the same texts into the same boxes as
// the program's: a cell its caption into the band box, "OK" the unit and the value the last
// cell calls for (these picks leave the tolerance box alone), so as many box writes as "OK".
struct PlainClickWindow {
    std::unique_ptr<QWidget> window = bench::makePlainWindow();
    ClickTargets targets = clickTargets(*window);
    int lastCell = 0;

    PlainClickWindow()
    {
        std::array<std::array<QString, 2>, 2> answers; // [cell] {unit, value}
        for (int cell = 0; cell < 2; ++cell) {
            TForm1 reference([] {});
            const ClickTargets worked = clickTargets(reference);
            worked.cells[static_cast<std::size_t>(cell)]->click();
            worked.ok->click();
            answers[static_cast<std::size_t>(cell)] = {worked.unitBox->text(), worked.valueBox->text()};
        }
        for (int cell = 0; cell < 2; ++cell) {
            QPushButton *button = targets.cells[static_cast<std::size_t>(cell)];
            QObject::connect(button, &QPushButton::clicked, window.get(), [this, button, cell] {
                targets.bandBox->setText(button->text());
                lastCell = cell;
            });
        }
        QObject::connect(targets.ok, &QPushButton::clicked, window.get(), [this, answers] {
            targets.unitBox->setText(answers[static_cast<std::size_t>(lastCell)][0]);
            targets.valueBox->setText(answers[static_cast<std::size_t>(lastCell)][1]);
        });
        showUntilPainted(*window);
    }
};

void BM_ClickBaseline(benchmark::State &state)
{
    PlainClickWindow plain;
    clickCells(state, plain.targets);
}
BENCHMARK(BM_ClickBaseline)->Unit(benchmark::kMicrosecond);

void BM_ClickThenOkBaseline(benchmark::State &state)
{
    PlainClickWindow plain;
    clickCellsThenOk(state, plain.targets);
}
BENCHMARK(BM_ClickThenOkBaseline)->Unit(benchmark::kMicrosecond);

// --- What the face and Qt's translation cost -----------------------------------------------

void BM_LoadBundledFace(benchmark::State &state)
{
    for (auto _ : state) {
        const int id
            = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSansCondensed-Bold.ttf"));
        if (id < 0) {
            state.SkipWithError("no bundled face in this build");
            break;
        }
        QFontDatabase::removeApplicationFont(id);
    }
}
BENCHMARK(BM_LoadBundledFace)->Unit(benchmark::kMicrosecond);

void BM_LoadHungarianQtTranslation(benchmark::State &state)
{
    for (auto _ : state) {
        QTranslator translator;
        if (!translator.load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"),
                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            state.SkipWithError("no Hungarian Qt translation installed");
            break;
        }
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::removeTranslator(&translator);
    }
}
BENCHMARK(BM_LoadHungarianQtTranslation)->Unit(benchmark::kMicrosecond);

// --- The whole process ---------------------------------------------------------------------

// Peak resident memory (KiB) of the last start of each kind, as the process reported it.
std::map<std::string, long> peakResidentKiB;

// CPU time of the waited-for child processes so far, in microseconds; 0 where unknown.
double childrenCpuMicroseconds()
{
#if defined(__linux__)
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto micro
        = [](const timeval &time) { return static_cast<double>(time.tv_sec) * 1e6 + time.tv_usec; };
    return micro(usage.ru_utime) + micro(usage.ru_stime);
#else
    return 0;
#endif
}

void startProcess(benchmark::State &state, const QString &kind)
{
    const double cpuBefore = childrenCpuMicroseconds();
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(BENCH_START_PATH), {kind});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("the start failed");
            break;
        }
        const QByteArray output = process.readAllStandardOutput();
        if (output.startsWith("peak resident "))
            peakResidentKiB[kind.toStdString()] = output.mid(14).trimmed().toLong();
    }
    if (const double cpu = childrenCpuMicroseconds() - cpuBefore; cpu > 0)
        state.counters["child_cpu_us"] = cpu / static_cast<double>(state.iterations());
}

void BM_ProcessStart(benchmark::State &state)
{
    startProcess(state, QStringLiteral("program"));
}
BENCHMARK(BM_ProcessStart)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ProcessStartBaseline(benchmark::State &state)
{
    startProcess(state, QStringLiteral("plain"));
}
BENCHMARK(BM_ProcessStartBaseline)->Unit(benchmark::kMillisecond)->Iterations(20);

// For comparison only: what any Qt program with a window costs.
void BM_ProcessStartEmptyWindow(benchmark::State &state)
{
    startProcess(state, QStringLiteral("empty"));
}
BENCHMARK(BM_ProcessStartEmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// --- The evaluation alone ------------------------------------------------------------------

// Every selection of digits and multiplier the grid can make, half of them with a tolerance.
std::vector<colourcode::SelectionState> everySelection()
{
    using colourcode::Band;
    using colourcode::ColourIndex;
    constexpr ColourIndex none = -1;
    // None, then each colour the band offers.
    const auto choicesOf = [](Band band) {
        std::vector<ColourIndex> colours{none};
        for (ColourIndex colour = 0; colour < colourcode::colourCount; ++colour)
            if (colourcode::isOffered(band, colour))
                colours.push_back(colour);
        return colours;
    };
    const std::vector<ColourIndex> firstDigit = choicesOf(Band::FirstDigit),
                                   otherDigit = choicesOf(Band::SecondDigit),
                                   multiplier = choicesOf(Band::Multiplier);
    const ColourIndex halfPercent = *colourcode::colourWith(&colourcode::Colour::toleranceCode, 3);

    std::vector<colourcode::SelectionState> selections;
    colourcode::BoxTexts ignored;
    for (const ColourIndex first : firstDigit)
        for (const ColourIndex second : otherDigit)
            for (const ColourIndex third : otherDigit)
                for (const ColourIndex factor : multiplier) {
                    colourcode::SelectionState state;
                    const std::pair<Band, ColourIndex> picks[] = {{Band::FirstDigit, first},
                        {Band::SecondDigit, second}, {Band::ThirdDigit, third}, {Band::Multiplier, factor},
                        {Band::Tolerance, selections.size() % 2 ? none : halfPercent}};
                    for (const auto &[band, colour] : picks)
                        if (colour != none)
                            colourcode::pick(state, ignored, band, colour);
                    selections.push_back(state);
                }
    return selections;
}

void BM_Evaluation(benchmark::State &state)
{
    auto selections = everySelection();
    colourcode::BoxTexts sink;
    std::int32_t unitIndex = 0;
    for (auto _ : state) {
        for (auto &selection : selections)
            colourcode::evaluate(selection, unitIndex, sink);
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(selections.size()));
}
BENCHMARK(BM_Evaluation)->Unit(benchmark::kMicrosecond);

// The floor of the job: the three answer texts, already known, copied into the same sink.
void BM_EvaluationBaseline(benchmark::State &state)
{
    auto selections = everySelection();
    struct Answer {
        std::string tolerance, unit, value;
    };
    std::vector<Answer> answers;
    for (auto &selection : selections) {
        colourcode::BoxTexts sink;
        std::int32_t unitIndex = 0;
        colourcode::evaluate(selection, unitIndex, sink);
        using colourcode::Box;
        answers.push_back({sink.text(Box::Tolerance), sink.text(Box::Unit), sink.text(Box::Value)});
    }
    colourcode::BoxTexts sink;
    colourcode::BoxWriter &writer = sink;
    for (auto _ : state) {
        for (const Answer &answer : answers) {
            if (!answer.tolerance.empty())
                writer.setBoxText(colourcode::Box::Tolerance, answer.tolerance);
            writer.setBoxText(colourcode::Box::Unit, answer.unit);
            writer.setBoxText(colourcode::Box::Value, answer.value);
        }
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(answers.size()));
}
BENCHMARK(BM_EvaluationBaseline)->Unit(benchmark::kMicrosecond);

// --- Reporting -----------------------------------------------------------------------------

// The console table as usual, and each benchmark's CPU time per iteration kept by name: on a
// shared machine the wall clock also counts other jobs. A started process counts its own.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nanoseconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With --benchmark_repetitions the median is kept; without, the single run.
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || !(median || run.run_type == Run::RT_Iteration))
                continue;
            const auto child = run.counters.find("child_cpu_us");
            nanoseconds[run.run_name.function_name] = child != run.counters.end()
                ? child->second.value * 1e3
                : run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Resident memory in KiB, from /proc on Linux; -1 where it cannot be read.
long residentKiB()
{
#if defined(__linux__)
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident))
        return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
#else
    return -1;
#endif
}

void clickRandomly(const std::vector<QPushButton *> &buttons, QRandomGenerator &random, int clicks)
{
    for (int i = 0; i < clicks; ++i) {
        QTest::mouseClick(buttons[random.bounded(static_cast<quint32>(buttons.size()))], Qt::LeftButton);
        if (i % 64 == 0)
            QCoreApplication::processEvents(); // let the window repaint, as it would in use
    }
}

struct Target {
    const char *figure;
    const char *measured;
    const char *baseline;
    double target;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // As the program sets itself up; the plain windows share the window's look from here.
    setUpApplication(application);

    benchmark::Initialize(&argc, argv);
    // What is left after the benchmark's own flags: --no-memory skips the long memory run.
    const bool measureMemory = !(argc > 1 && std::string_view(argv[1]) == "--no-memory");
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // Memory: after opening, then after 1,000 and 200,000 random clicks (never "Kilépés").
    long opened = -1, afterFew = -1, afterMany = -1;
    if (measureMemory) {
        TForm1 window([] {});
        showUntilPainted(window);
        opened = residentKiB();
        std::vector<QPushButton *> buttons;
        for (QPushButton *button : window.findChildren<QPushButton *>())
            if (button->objectName() != QStringLiteral("Button50"))
                buttons.push_back(button);
        QRandomGenerator random(20261216u);
        clickRandomly(buttons, random, 1000);
        QCoreApplication::processEvents();
        afterFew = residentKiB();
        clickRandomly(buttons, random, 199000);
        QCoreApplication::processEvents();
        afterMany = residentKiB();
    }
    if (measureMemory)
        std::printf("\nresident memory: %ld KiB after opening, %ld KiB after 1,000 clicks, %ld KiB after "
                    "200,000 clicks\n",
            opened, afterFew, afterMany);

    // clang-format off
    const Target targets[] = {
        {"window-start", "BM_WindowStart", "BM_WindowStartBaseline", 1.2},
        {"click-colour-cell", "BM_ClickColourCell", "BM_ClickBaseline", 1.2},
        {"click-colour-cell-then-ok", "BM_ClickColourCellThenOk", "BM_ClickThenOkBaseline", 1.2},
        {"process-start", "BM_ProcessStart", "BM_ProcessStartBaseline", 1.1},
        {"evaluation", "BM_Evaluation", "BM_EvaluationBaseline", 10.0},
    };
    // clang-format on
    std::printf("\n");
    for (const Target &target : targets) {
        const auto measured = reporter.nanoseconds.find(target.measured);
        const auto baseline = reporter.nanoseconds.find(target.baseline);
        if (measured == reporter.nanoseconds.end() || baseline == reporter.nanoseconds.end())
            continue; // filtered out with --benchmark_filter
        const double ratio = measured->second / baseline->second;
        std::printf("ratio %s %.2f target %.1f %s\n", target.figure, ratio, target.target,
            ratio <= target.target ? "met" : "missed");
    }
    const auto started = reporter.nanoseconds.find("BM_ProcessStart");
    const auto emptyStarted = reporter.nanoseconds.find("BM_ProcessStartEmptyWindow");
    if (started != reporter.nanoseconds.end() && emptyStarted != reporter.nanoseconds.end())
        std::printf("for comparison: process start %.2f x an empty Qt window\n",
            started->second / emptyStarted->second);
    const auto program = peakResidentKiB.find("program"), plain = peakResidentKiB.find("plain");
    if (program != peakResidentKiB.end() && plain != peakResidentKiB.end()) {
        const double ratio = static_cast<double>(program->second) / static_cast<double>(plain->second);
        std::printf("ratio process-memory %.2f target 1.1 %s (peak resident %ld KiB, plain window %ld KiB)\n",
            ratio, ratio <= 1.1 ? "met" : "missed", program->second, plain->second);
    }
    if (const auto empty = peakResidentKiB.find("empty");
        program != peakResidentKiB.end() && empty != peakResidentKiB.end()) {
        std::printf("for comparison: peak resident %ld KiB with an empty Qt window, %.2f x\n", empty->second,
            static_cast<double>(program->second) / static_cast<double>(empty->second));
    }
    if (afterMany >= 0) {
        const long growth = afterMany - afterFew;
        std::printf("growth memory %ld target 64 %s\n", growth, growth < 64 ? "met" : "missed");
    }
    benchmark::Shutdown();
    return 0;
}
