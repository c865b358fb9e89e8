// Speed and memory of the program, each figure beside a baseline measured in the same run:
// what the toolkit (or the bare job) costs without the program's own work. The last lines
// give one ratio per target in a form a script can read.

#include "FormDescription.h"
#include "Unit1.h"
#include "colourcode/evaluation.h"
#include "colourcode/selection.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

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
#include <unistd.h>
#endif

namespace {

// --- Window start --------------------------------------------------------------------------

// Counts the paints of one widget, so that "shown" means "painted once".
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void showUntilPainted(QWidget &window)
{
    PaintWatch watch;
    window.installEventFilter(&watch);
    window.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window.removeEventFilter(&watch);
}

// The toolkit's floor: as many plain buttons, boxes and labels at the same places.
std::unique_ptr<QWidget> makePlainWindow()
{
    auto window = std::make_unique<QWidget>();
    for (int row = 0; row < static_cast<int>(form::grid.size()); ++row)
        for (const int left : form::columnLeft)
            (new QPushButton(QStringLiteral("----------"), window.get()))
                ->setGeometry(left, form::rowTop(row), form::cellWidth, form::cellHeight);
    for (const form::Control &control : form::controls) {
        const QString caption
            = QString::fromUtf8(control.caption.data(), static_cast<qsizetype>(control.caption.size()));
        QWidget *widget = nullptr;
        switch (control.kind) {
        case form::Kind::Button:
            widget = new QPushButton(caption, window.get());
            break;
        case form::Kind::Edit:
            widget = new QLineEdit(window.get());
            break;
        case form::Kind::Label:
            widget = new QLabel(caption, window.get());
            break;
        }
        widget->setGeometry(control.left, control.top, control.width, control.height);
    }
    window->resize(505, 400);
    return window;
}

void BM_WindowStart(benchmark::State &state)
{
    for (auto _ : state) {
        TForm1 window([] {});
        window.setWindowState(Qt::WindowNoState);
        window.resize(505, 400);
        showUntilPainted(window);
    }
}
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMicrosecond);

void BM_WindowStartBaseline(benchmark::State &state)
{
    for (auto _ : state) {
        auto window = makePlainWindow();
        showUntilPainted(*window);
    }
}
BENCHMARK(BM_WindowStartBaseline)->Unit(benchmark::kMicrosecond);

// --- A click -------------------------------------------------------------------------------

struct ClickTargets {
    std::array<QPushButton *, 2> cells;
    QPushButton *ok;
    QLineEdit *bandBox;
    QLineEdit *valueBox;
};

ClickTargets clickTargets(TForm1 &window)
{
    return {{window.findChild<QPushButton *>(QStringLiteral("Button4")),
                window.findChild<QPushButton *>(QStringLiteral("Button5"))},
        window.findChild<QPushButton *>(QStringLiteral("Button1")),
        window.findChild<QLineEdit *>(QStringLiteral("Edit1")),
        window.findChild<QLineEdit *>(QStringLiteral("Edit6"))};
}

// One colour cell click; alternating "Barna" and "Vörös" in band 1 changes the band box each time.
void BM_ClickColourCell(benchmark::State &state)
{
    TForm1 window([] {});
    showUntilPainted(window);
    const ClickTargets targets = clickTargets(window);
    std::size_t turn = 0;
    for (auto _ : state) {
        const QString before = targets.bandBox->text();
        QTest::mouseClick(targets.cells[turn++ % 2], Qt::LeftButton);
        if (targets.bandBox->text() == before)
            state.SkipWithError("the click changed no box");
    }
}
BENCHMARK(BM_ClickColourCell)->Unit(benchmark::kMicrosecond);

// A colour cell and then "OK", which writes the unit and value boxes: the value changes each time.
void BM_ClickColourCellThenOk(benchmark::State &state)
{
    TForm1 window([] {});
    showUntilPainted(window);
    const ClickTargets targets = clickTargets(window);
    std::size_t turn = 0;
    for (auto _ : state) {
        const QString before = targets.valueBox->text();
        QTest::mouseClick(targets.cells[turn++ % 2], Qt::LeftButton);
        QTest::mouseClick(targets.ok, Qt::LeftButton);
        if (targets.valueBox->text() == before)
            state.SkipWithError("OK changed no box");
    }
}
BENCHMARK(BM_ClickColourCellThenOk)->Unit(benchmark::kMicrosecond);

// One click on a plain button whose handler sets one box's text; two such buttons take turns,
// so that focus moves as it does between two cells.
void BM_ClickBaseline(benchmark::State &state)
{
    QWidget window;
    const std::array buttons = {
        new QPushButton(QStringLiteral("Barna"), &window), new QPushButton(QStringLiteral("Vörös"), &window)};
    auto *box = new QLineEdit(&window);
    buttons[0]->setGeometry(8, 80, 65, 25);
    buttons[1]->setGeometry(8, 104, 65, 25);
    box->setGeometry(8, 320, 65, 21);
    for (QPushButton *button : buttons)
        QObject::connect(button, &QPushButton::clicked, box, [box, button] { box->setText(button->text()); });
    window.resize(505, 400);
    showUntilPainted(window);
    std::size_t turn = 0;
    for (auto _ : state) {
        const QString before = box->text();
        QTest::mouseClick(buttons[turn++ % 2], Qt::LeftButton);
        if (box->text() == before)
            state.SkipWithError("the click changed no box");
    }
}
BENCHMARK(BM_ClickBaseline)->Unit(benchmark::kMicrosecond);

// --- The evaluation alone ------------------------------------------------------------------

struct KeepingSink final : colourcode::BoxWriter {
    std::array<std::string, colourcode::boxCount> texts;
    void setBoxText(colourcode::Box box, std::string_view text) override
    {
        texts[static_cast<std::size_t>(box) - 1].assign(text);
    }
};

// Every selection of digits and multiplier the grid can make, half of them with a tolerance.
std::vector<colourcode::SelectionState> everySelection()
{
    constexpr int none = -1;
    const auto rowsFrom = [](int first) {
        std::vector<int> rows{none};
        for (int row = first; row < colourcode::rowCount; ++row)
            rows.push_back(row);
        return rows;
    };
    const std::vector<int> firstDigit = rowsFrom(3), otherDigit = rowsFrom(2), multiplier = rowsFrom(0);

    using colourcode::Band;
    std::vector<colourcode::SelectionState> selections;
    KeepingSink ignored;
    for (const int first : firstDigit)
        for (const int second : otherDigit)
            for (const int third : otherDigit)
                for (const int factor : multiplier) {
                    colourcode::SelectionState state;
                    const std::pair<Band, int> picks[]
                        = {{Band::FirstDigit, first}, {Band::SecondDigit, second}, {Band::ThirdDigit, third},
                            {Band::Multiplier, factor}, {Band::Tolerance, selections.size() % 2 ? none : 7}};
                    for (const auto &[band, row] : picks)
                        if (row != none)
                            colourcode::pick(state, ignored, band, row);
                    selections.push_back(state);
                }
    return selections;
}

void BM_Evaluation(benchmark::State &state)
{
    auto selections = everySelection();
    KeepingSink sink;
    std::int32_t unitIndex = 0;
    for (auto _ : state) {
        for (auto &selection : selections)
            colourcode::evaluate(selection, unitIndex, sink);
        benchmark::DoNotOptimize(sink.texts.data());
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
        KeepingSink sink;
        std::int32_t unitIndex = 0;
        colourcode::evaluate(selection, unitIndex, sink);
        answers.push_back({sink.texts[6], sink.texts[7], sink.texts[5]});
    }
    KeepingSink sink;
    colourcode::BoxWriter &writer = sink;
    for (auto _ : state) {
        for (const Answer &answer : answers) {
            if (!answer.tolerance.empty())
                writer.setBoxText(colourcode::Box::Tolerance, answer.tolerance);
            writer.setBoxText(colourcode::Box::Unit, answer.unit);
            writer.setBoxText(colourcode::Box::Value, answer.value);
        }
        benchmark::DoNotOptimize(sink.texts.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(answers.size()));
}
BENCHMARK(BM_EvaluationBaseline)->Unit(benchmark::kMicrosecond);

// --- Reporting -----------------------------------------------------------------------------

// The console table as usual, and each benchmark's real time per iteration kept by name.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nanoseconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With --benchmark_repetitions the median is kept; without, the single run.
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (median || run.run_type == Run::RT_Iteration))
                nanoseconds[run.run_name.str()]
                    = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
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
    double baselineTimes; // how many baseline runs make up the measured job
    double target;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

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
        {"window-start", "BM_WindowStart", "BM_WindowStartBaseline", 1, 1.3},
        {"click-colour-cell", "BM_ClickColourCell", "BM_ClickBaseline", 1, 1.5},
        {"click-colour-cell-then-ok", "BM_ClickColourCellThenOk", "BM_ClickBaseline", 2, 1.5},
        {"evaluation", "BM_Evaluation", "BM_EvaluationBaseline", 1, 10.0},
    };
    // clang-format on
    std::printf("\n");
    for (const Target &target : targets) {
        const auto measured = reporter.nanoseconds.find(target.measured);
        const auto baseline = reporter.nanoseconds.find(target.baseline);
        if (measured == reporter.nanoseconds.end() || baseline == reporter.nanoseconds.end())
            continue; // filtered out with --benchmark_filter
        const double ratio = measured->second / (baseline->second * target.baselineTimes);
        std::printf("ratio %s %.2f target %.1f %s\n", target.figure, ratio, target.target,
            ratio <= target.target ? "met" : "missed");
    }
    if (afterMany >= 0) {
        const long growth = afterMany - afterFew;
        std::printf("growth memory %ld target 64 %s\n", growth, growth < 64 ? "met" : "missed");
    }
    benchmark::Shutdown();
    return 0;
}
