// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the colour-code core without any window: picks, evaluation and their box texts.

#include "colourcode/evaluation.h"
#include "colourcode/picks.h"
#include "colourcode/selection.h"
#include "reference.h"

#include <QtTest>

#include <array>
#include <clocale>
#include <locale>
#include <optional>
#include <string>
#include <vector>

using colourcode::Band;
using colourcode::Box;

using namespace reference;

namespace {

// Stands in for the window's boxes and remembers the order of the writes.
struct RecordingBoxes final : colourcode::BoxWriter {
    // The texts as the window would show them; tests take copies of it and compare them whole, so
    // a refused pick can be shown to change no box.
    colourcode::BoxTexts shown;
    // Every box written, in call order and with repeats; tests clear it before a step so that only
    // that step's writes, and their order, are compared.
    std::vector<Box> writes;

    // Forwards to the kept BoxTexts first, so text() sees the new text at once, then logs the box.
    void setBoxText(Box box, std::string_view text) override
    {
        shown.setBoxText(box, text);
        writes.push_back(box);
    }
    const std::string &text(Box box) const { return shown.text(box); }
};

// One evaluation's worth of state, boxes and prefix counter.
struct Reader {
    // A default-built SelectionState, which startsWithNothingPicked checks to be all zero and
    // empty.
    colourcode::SelectionState state;
    RecordingBoxes boxes;
    // Passed by reference to evaluate(), which sets it; the rows below show 1 for Ohm, 2 for kOhm
    // and 4 for GOhm.
    std::int32_t unitIndex = 0;

    // Whether every colour picked was taken.
    [[nodiscard]] bool pickColours(const Picks &picks)
    {
        // Starts true, so Picks with every entry empty count as all taken and no pick() is made.
        bool taken = true;
        // Bands are picked in windowBands order, so a later band's box write comes after an
        // earlier one's.
        for (const Band band : colourcode::windowBands)
            if (const auto colour = picks[colourcode::indexOf(band)])
                taken = colourcode::pick(state, boxes, band, *colour) && taken;
        return taken;
    }
    // Nothing is reset first: a second evaluate() sees the same picks and the box texts left by
    // the first, which the tolerance and repeat tests rely on.
    void evaluate() { colourcode::evaluate(state, unitIndex, boxes); }
};

} // namespace

// Registers Band with Qt's meta-type system so it can be a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(Band)

class TestColourCode : public QObject {
    Q_OBJECT

private slots:
    void startsWithNothingPicked();

    void pickRecordsOfferedColours_data();
    void pickRecordsOfferedColours();
    void pickRefusesWhatTheBandDoesNotOffer();
    void blackDiffersFromUnpicked();
    void laterPickOverwritesEarlier();

    void workedResults_data();
    void workedResults();
    void everyReachableSelectionMatchesExactArithmetic();
    void boxesAreWrittenToleranceUnitValue();
    void toleranceBoxKeepsEarlierTextWithoutTolerancePick();
    void evaluatingTwiceGivesSameTexts();
    void parseRecordsIntermediateState_data();
    void parseRecordsIntermediateState();
    void formatKeepsLongValuesWhole();
    void formatRoundsTheExactBinaryValue_data();
    void formatRoundsTheExactBinaryValue();
    void decimalPointIgnoresCommaLocale();

    void readAsWindowGivesStateAndBoxes_data();
    void readAsWindowGivesStateAndBoxes();
};

void TestColourCode::startsWithNothingPicked()
{
    // A default-built state must read as nothing picked; the pick and evaluation tests all start
    // from it.
    const colourcode::SelectionState state;
    QCOMPARE(state.MultiplierIndex, 0);
    QCOMPARE(state.ToleranceIndex, 0);
    QCOMPARE(state.Digit1 + state.Digit2 + state.Digit3, 0);
    QVERIFY(state.DigitText1.empty() && state.DigitText2.empty() && state.DigitText3.empty());
    QVERIFY(state.DigitString.empty() && state.ResistanceText.empty());
}

void TestColourCode::pickRecordsOfferedColours_data()
{
    QTest::addColumn<Band>("band");
    QTest::addColumn<int>("colour");

    // One row per band and per colour from Silver to White, colours a band does not offer
    // included, so every cell of the grid is checked either as taken or as refused.
    for (const Band band : colourcode::windowBands)
        for (int colour = Silver; colour <= White; ++colour)
            QTest::addRow("band %d %s", colourcode::numberOf(band), captionOfColour[colour].c_str())
                << band << colour;
}

// Each cell of the grid: an offered colour writes its caption into its own band box and its
// code into the state; anything else is refused and changes nothing.
void TestColourCode::pickRecordsOfferedColours()
{
    QFETCH(Band, band);
    QFETCH(int, colour);

    // Worked out for every row but used only in the three digit-band cases of the switch below.
    const int digit = digitOfColour(colour);
    // The reference table decides, apart from pick(), whether this band offers this colour.
    const bool offered = isOffered(colourcode::numberOf(band), colour);

    Reader reader;
    const colourcode::SelectionState before = reader.state;
    QCOMPARE(colourcode::pick(reader.state, reader.boxes, band, colour), offered);

    if (!offered) {
        // A refused pick must leave both the state and the boxes exactly as they were, with no
        // write at all.
        QVERIFY(reader.state == before);
        QVERIFY(reader.boxes.writes.empty());
        return;
    }

    // Exactly one write, and only to the box belonging to this band.
    QCOMPARE(reader.boxes.writes, std::vector<Box>{colourcode::boxOf(band)});
    QCOMPARE(reader.boxes.text(colourcode::boxOf(band)), captionOfColour[colour]);

    // Built from the earlier state, so every field the switch does not set must also stay
    // unchanged.
    colourcode::SelectionState expected = before;
    switch (band) {
    case Band::FirstDigit:
        expected.Digit1 = digit;
        expected.DigitText1 = std::to_string(digit);
        break;
    case Band::SecondDigit:
        expected.Digit2 = digit;
        expected.DigitText2 = std::to_string(digit);
        break;
    case Band::ThirdDigit:
        expected.Digit3 = digit;
        expected.DigitText3 = std::to_string(digit);
        break;
    case Band::Multiplier:
        // One past the colour code, so that 0 stays free for unpicked: Silver gives 1 and White
        // 12, as later tests check.
        expected.MultiplierIndex = colour + 1;
        break;
    case Band::Tolerance:
        // The tolerance index is the reference mapping's code, not the colour itself; Violet gives
        // 5 in a later test.
        expected.ToleranceIndex = toleranceCodeOfColour(colour);
        break;
    }
    QVERIFY(reader.state == expected);
}

void TestColourCode::pickRefusesWhatTheBandDoesNotOffer()
{
    Reader reader;
    // A full valid selection first, so that any refusal that still changed something would show.
    QVERIFY(reader.pickColours({Yellow, Violet, Black, Brown, Brown}));
    const colourcode::SelectionState before = reader.state;
    const colourcode::BoxTexts boxesBefore = reader.boxes.shown;
    // Drops the writes of the setup picks, leaving only those the refusals might make.
    reader.boxes.writes.clear();

    struct Case {
        int band;
        int colour;
    };
    // Band 1 lacks black and gold and band 5 lacks orange and white; -1, 12 and 1000 lie outside
    // the palette, and band numbers 0 and 6 are cast to Band values outside 1 to 5.
    for (const Case c : {Case{1, Black}, Case{1, Gold}, Case{5, Orange}, Case{5, White}, Case{4, -1},
             Case{4, 12}, Case{2, 1000}, Case{0, Brown}, Case{6, Brown}}) {
        QVERIFY2(!colourcode::pick(reader.state, reader.boxes, static_cast<Band>(c.band), c.colour),
            qPrintable(QStringLiteral("band %1 colour %2").arg(c.band).arg(c.colour)));
    }
    QVERIFY(reader.state == before);
    QVERIFY(reader.boxes.writes.empty());
    QVERIFY(reader.boxes.shown == boxesBefore);
}

void TestColourCode::blackDiffersFromUnpicked()
{
    Reader reader;
    // Black in band 2 alone records digit 0 with text "0", while the unpicked band 3 keeps empty
    // text: the text, not the digit, tells black from unpicked.
    QVERIFY(reader.pickColours({none, Black, none, none, none}));
    QCOMPARE(reader.state.Digit2, 0);
    QCOMPARE(reader.state.DigitText2, std::string("0"));
    QCOMPARE(reader.boxes.text(Box::Band2), std::string("Fekete"));
    QVERIFY(reader.state.DigitText3.empty());

    // Black in band 3 counts as a digit: 4, 7, black is 470, not 47.
    Reader withBlack;
    // Both readings use a black multiplier, so the digits are the value in ohms: 4, 7, 0 reads 470
    // and 4, 7 reads 47.
    QVERIFY(withBlack.pickColours({Yellow, Violet, Black, Black, none}));
    withBlack.evaluate();
    Reader withoutThird;
    QVERIFY(withoutThird.pickColours({Yellow, Violet, none, Black, none}));
    withoutThird.evaluate();
    QCOMPARE(withBlack.boxes.text(Box::Value), std::string("470.000"));
    // The value box is right-aligned to seven characters, so 47 gets one leading space while 470
    // fills the width.
    QCOMPARE(withoutThird.boxes.text(Box::Value), std::string(" 47.000"));
}

void TestColourCode::laterPickOverwritesEarlier()
{
    Reader reader;
    QVERIFY(reader.pickColours({none, none, none, Silver, none}));
    // White replaces the Silver picked just before, both in the multiplier index and in the band 4
    // box.
    QVERIFY(reader.pickColours({none, none, none, White, none}));
    QCOMPARE(reader.state.MultiplierIndex, 12);
    QCOMPARE(reader.boxes.text(Box::Band4), std::string("Fehér"));

    QVERIFY(reader.pickColours({Red, none, none, none, Brown}));
    // Grey and Violet replace Red and Brown: the digit, its text, the tolerance index and the band
    // 5 box all follow the later pick.
    QVERIFY(reader.pickColours({Grey, none, none, none, Violet}));
    QCOMPARE(reader.state.Digit1, 8);
    QCOMPARE(reader.state.DigitText1, std::string("8"));
    QCOMPARE(reader.state.ToleranceIndex, 5);
    QCOMPARE(reader.boxes.text(Box::Band5), std::string("Ibolya"));
}

void TestColourCode::workedResults_data()
{
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("tolerance"); // a null string: the box keeps its earlier text

    // One row per worked result of the reference table; a null tolerance string means no tolerance
    // text is expected.
    for (const WorkedResult &result : reference::workedResults)
        QTest::newRow(result.name) << result.picks << QString::fromUtf8(result.value)
                                   << QString::fromUtf8(result.unit) << QString::fromUtf8(result.tolerance);
}

void TestColourCode::workedResults()
{
    QFETCH(Picks, picks);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, tolerance);

    Reader reader;
    const std::string earlier = "earlier text";
    // A marker in the tolerance box, so rows without a tolerance pick can be checked to leave it
    // untouched.
    reader.boxes.shown.setBoxText(Box::Tolerance, earlier);
    QVERIFY(reader.pickColours(picks));
    reader.evaluate();

    QCOMPARE(QString::fromStdString(reader.boxes.text(Box::Value)), value);
    QCOMPARE(QString::fromStdString(reader.boxes.text(Box::Unit)), unit);
    // A null tolerance in the row means the marker must survive the evaluation.
    QCOMPARE(reader.boxes.text(Box::Tolerance), tolerance.isNull() ? earlier : tolerance.toStdString());
}

// Every selection of digits and multiplier the grid can make, 10 x 11 x 11 x 13 of them.
void TestColourCode::everyReachableSelectionMatchesExactArithmetic()
{
    int checked = 0;
    // The first band offers no black.
    for (const auto first : unpickedOr(Brown, White))
        for (const auto second : unpickedOr(Black, White))
            for (const auto third : unpickedOr(Black, White))
                for (const auto multiplier : unpickedOr(Silver, White)) {
                    // No tolerance pick, so only the value and unit boxes are checked here.
                    const Picks picks{first, second, third, multiplier, none};
                    Reader reader;
                    QVERIFY(reader.pickColours(picks));
                    reader.evaluate();
                    // The reference works the expected texts out by exact arithmetic, apart from
                    // the code under test.
                    const auto expected = expectedReading(picks);
                    // Names the failing selection in the message, with -1 for an unpicked band.
                    const auto where = QStringLiteral("colours %1 %2 %3, multiplier %4")
                                           .arg(first.value_or(-1))
                                           .arg(second.value_or(-1))
                                           .arg(third.value_or(-1))
                                           .arg(multiplier.value_or(-1));
                    QVERIFY2(reader.boxes.text(Box::Value) == expected.value,
                        qPrintable(where + ": value " + QString::fromStdString(reader.boxes.text(Box::Value))
                            + " expected " + QString::fromStdString(expected.value)));
                    QVERIFY2(reader.boxes.text(Box::Unit) == expected.unit,
                        qPrintable(where + ": unit " + QString::fromStdString(reader.boxes.text(Box::Unit))
                            + " expected " + QString::fromStdString(expected.unit)));
                    // Every reachable value must land on one of the four units.
                    QVERIFY2(reader.unitIndex >= 1 && reader.unitIndex <= 4, qPrintable(where));
                    ++checked;
                }
    // The count guards the loops themselves: a changed range in unpickedOr or in the palette makes
    // it differ from the product in the comment above.
    QCOMPARE(checked, 15730);
}

void TestColourCode::boxesAreWrittenToleranceUnitValue()
{
    Reader withTolerance;
    QVERIFY(withTolerance.pickColours({Brown, Black, Black, Black, Brown}));
    // Only the evaluation's writes are compared, not those of the picks before it.
    withTolerance.boxes.writes.clear();
    withTolerance.evaluate();
    // Tolerance first, then unit, then value, each exactly once.
    QCOMPARE(withTolerance.boxes.writes, (std::vector<Box>{Box::Tolerance, Box::Unit, Box::Value}));

    Reader withoutTolerance;
    QVERIFY(withoutTolerance.pickColours({Brown, Black, Black, Black, none}));
    withoutTolerance.boxes.writes.clear();
    withoutTolerance.evaluate();
    // Without a tolerance pick the tolerance box is not written at all, so it keeps whatever it
    // showed.
    QCOMPARE(withoutTolerance.boxes.writes, (std::vector<Box>{Box::Unit, Box::Value}));
}

void TestColourCode::toleranceBoxKeepsEarlierTextWithoutTolerancePick()
{
    Reader reader;
    QVERIFY(reader.pickColours({Brown, Black, Black, Black, Green}));
    reader.evaluate();
    // Green gives 0.5 %, written with a decimal comma and padded to the box's width.
    QCOMPARE(reader.boxes.text(Box::Tolerance), std::string(" 0,5  %"));

    // The tolerance pick stays in force: a second evaluation with other digits keeps it.
    QVERIFY(reader.pickColours({Red, none, none, none, none}));
    // Only band 1 changed: the other digits, the black multiplier and the tolerance stay picked,
    // so 2, 0, 0 reads 200.
    reader.evaluate();
    QCOMPARE(reader.boxes.text(Box::Tolerance), std::string(" 0,5  %"));
    QCOMPARE(reader.boxes.text(Box::Value), std::string("200.000"));
}

void TestColourCode::evaluatingTwiceGivesSameTexts()
{
    Reader reader;
    // Digits 3, 9, 6 with the blue multiplier read 396 MOhm, as checked below.
    QVERIFY(reader.pickColours({Orange, White, Blue, Blue, Blue}));
    reader.evaluate();
    const colourcode::BoxTexts first = reader.boxes.shown;
    const auto firstUnit = reader.unitIndex;
    // The second evaluation starts from the state the first left; it must neither rescale the
    // value again nor change the unit.
    reader.evaluate();
    QVERIFY(reader.boxes.shown == first);
    QCOMPARE(reader.unitIndex, firstUnit);
    QCOMPARE(first.text(Box::Value), std::string("396.000"));
    QCOMPARE(first.text(Box::Unit), std::string("MOhm"));
}

void TestColourCode::parseRecordsIntermediateState_data()
{
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("digitString");
    QTest::addColumn<int>("digitNumber");
    QTest::addColumn<int>("parseErrorPos");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<int>("unitIndex");

    // Only a multiplier: the digit text is empty, no number is read, ParseErrorPos is 1 and the
    // resistance 0 in ohms.
    QTest::newRow("empty text") << Picks{none, none, none, Red, none} << "" << 0 << 1 << 0.0 << 1;
    // An unpicked first band and black second give "07", which reads 7 with ParseErrorPos 0 for a
    // full read.
    QTest::newRow("leading zero") << Picks{none, Black, Violet, Black, none} << "07" << 7 << 0 << 7.0 << 1;
    // 470 times the brown multiplier is 4700 ohms, stored scaled to 4.7 with unit index 2 for
    // kOhm.
    QTest::newRow("three digits") << Picks{Yellow, Violet, Black, Brown, none} << "470" << 470 << 0 << 4.7
                                  << 2;
}

void TestColourCode::parseRecordsIntermediateState()
{
    QFETCH(Picks, picks);
    QFETCH(QString, digitString);
    QFETCH(int, digitNumber);
    QFETCH(int, parseErrorPos);
    QFETCH(double, resistance);
    QFETCH(int, unitIndex);

    Reader reader;
    QVERIFY(reader.pickColours(picks));
    reader.evaluate();
    QCOMPARE(QString::fromStdString(reader.state.DigitString), digitString);
    QCOMPARE(reader.state.DigitNumber, digitNumber);
    QCOMPARE(reader.state.ParseErrorPos, parseErrorPos);
    QCOMPARE(reader.state.Resistance, resistance);
    QCOMPARE(reader.unitIndex, unitIndex);
    // ResistanceText keeps the same text that the evaluation wrote into the value box.
    QCOMPARE(reader.state.ResistanceText, reader.boxes.text(Box::Value));
}

void TestColourCode::formatKeepsLongValuesWhole()
{
    // Values wider than seven characters are not cut: 1000 needs eight.
    QCOMPARE(colourcode::formatResistance(1000.0), std::string("1000.000"));
    QCOMPARE(colourcode::formatResistance(0.001), std::string("  0.001"));
    // 1e300 has 301 integer digits; with the point and three decimals that makes 305 characters.
    QCOMPARE(colourcode::formatResistance(1e300).size(), std::size_t(301 + 4));
}

// The three decimals round the double's exact binary value, to nearest with ties to even, as a
// correctly rounding printf("%.3f") does; the expected texts are such a printf's.
void TestColourCode::formatRoundsTheExactBinaryValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "  0.000";
    QTest::newRow("below half a thousandth") << 0.0004 << "  0.000";
    QTest::newRow("0.0015 is stored a little above") << 0.0015 << "  0.002";
    QTest::newRow("1.0005 is stored a little below") << 1.0005 << "  1.000";
    QTest::newRow("9.9995 is stored a little below") << 9.9995 << "  9.999";
    // 0.0625 is exact in binary, a tie at 62.5 thousandths, and goes down to the even 62.
    QTest::newRow("exact tie to even, down") << 0.0625 << "  0.062";
    // 0.1875 ties at 187.5 thousandths and goes up to the even 188.
    QTest::newRow("exact tie to even, up") << 0.1875 << "  0.188";
    QTest::newRow("exact eighths") << 0.125 << "  0.125";
    QTest::newRow("the window's 4.7 kOhm") << 4.7 << "  4.700";
    QTest::newRow("0.07") << 0.07 << "  0.070";
    QTest::newRow("wider than seven") << 123456.789 << "123456.789";
    // The minus sign counts towards the seven-character width.
    QTest::newRow("negative") << -1.5 << " -1.500";
    QTest::newRow("smallest subnormal") << 5e-324 << "  0.000";
    // 2^60 is exact in a double, so all nineteen integer digits print as they are.
    QTest::newRow("2^60, every digit exact") << 1152921504606846976.0 << "1152921504606846976.000";
    // 1e22 is a power of ten a double still holds exactly, so every printed digit is exact.
    QTest::newRow("1e22") << 1e22 << "10000000000000000000000.000";
}

void TestColourCode::formatRoundsTheExactBinaryValue()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(colourcode::formatResistance(value)), text);
}

void TestColourCode::decimalPointIgnoresCommaLocale()
{
    const char *commaLocale = nullptr;
    // Tries the two comma locales in turn and keeps the first one setlocale accepts.
    for (const char *name : {"hu_HU.UTF-8", "de_DE.UTF-8"})
        if (std::setlocale(LC_ALL, name)) {
            commaLocale = name;
            break;
        }
    if (!commaLocale)
        QSKIP("neither hu_HU.UTF-8 nor de_DE.UTF-8 is installed (the README's set-up makes them)");

    // The C++ global locale is set too, so both C and C++ formatting see a comma decimal point.
    std::locale::global(std::locale(commaLocale));
    // Confirms the comma really is in force; without it the test would prove nothing.
    QCOMPARE(std::string(std::localeconv()->decimal_point), std::string(","));

    Reader reader;
    // The result is kept rather than checked at once, since a failing QVERIFY returns and would
    // leave the comma locale in force for the tests after this one.
    const bool taken = reader.pickColours({Yellow, Violet, Black, Brown, Brown});
    reader.evaluate();

    // Both locales are put back before any check, for the same reason.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    QVERIFY(taken);
    // Digits 4, 7, 0 with the brown multiplier make 4700 ohms, shown as 4.700 in kOhm with a point
    // despite the locale.
    QCOMPARE(reader.boxes.text(Box::Value), std::string("  4.700"));
}

void TestColourCode::readAsWindowGivesStateAndBoxes_data()
{
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("digitString");
    QTest::addColumn<int>("multiplierIndex");
    QTest::addColumn<int>("toleranceIndex");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QStringList>("boxes"); // Edit1 to Edit8

    // Digits 4, 7, 0 with the brown multiplier make 4700 ohms, shown as 4.700 kOhm with a 1 %
    // tolerance.
    QTest::newRow("47 x 10^2, 1 %") << Picks{Yellow, Violet, Black, Brown, Brown} << "470" << 4 << 1 << 2
                                    << QStringList{"Sárga", "Ibolya", "Fekete", "Barna", "Barna", "  4.700",
                                           " 1    %", "kOhm"};
    // Nothing picked still evaluates: the digit text is empty, the value 0.000 in Ohm, and the
    // tolerance box is never written.
    QTest::newRow("nothing picked") << Picks{none, none, none, none, none} << "" << 0 << 0 << 1
                                    << QStringList{"", "", "", "", "", "  0.000", "", "Ohm"};
    // Black in band 1 and orange in band 5 are refused, leaving "22" times gold, index 2, which is
    // 2.2 ohms.
    QTest::newRow("colours a band does not offer stay unpicked")
        << Picks{Black, Red, Red, Gold, Orange} << "22" << 2 << 0 << 1
        << QStringList{"", "Vörös", "Vörös", "Arany", "", "  2.200", "", "Ohm"};
    // 12 and -1 are outside the palette, so only red reads: 2 times the white multiplier is 2
    // GOhm.
    QTest::newRow("colours outside the palette stay unpicked")
        << Picks{12, -1, Red, White, Violet} << "2" << 12 << 5 << 4
        << QStringList{"", "", "Vörös", "Fehér", "Ibolya", "  2.000", " 0,1  %", "GOhm"};
    // All white with the white multiplier, 999 GOhm, is the largest value the grid can make.
    QTest::newRow("largest value") << Picks{White, White, White, White, Violet} << "999" << 12 << 5 << 4
                                   << QStringList{"Fehér", "Fehér", "Fehér", "Fehér", "Ibolya", "999.000",
                                          " 0,1  %", "GOhm"};
    // 100 times the silver multiplier, index 1, gives 1.000 Ohm, so silver divides by a hundred.
    QTest::newRow("silver multiplier, 2 %")
        << Picks{Brown, Black, Black, Silver, Red} << "100" << 1 << 2 << 1
        << QStringList{"Barna", "Fekete", "Fekete", "Ezüst", "Vörös", "  1.000", " 2    %", "Ohm"};
}

// The one path for five bands: the picks in band order, then the evaluation.
void TestColourCode::readAsWindowGivesStateAndBoxes()
{
    QFETCH(Picks, picks);
    QFETCH(QString, digitString);
    QFETCH(int, multiplierIndex);
    QFETCH(int, toleranceIndex);
    QFETCH(int, unitIndex);
    QFETCH(QStringList, boxes);

    // readAsWindow returns the selection, the unit index and the box texts as one reading, without
    // a Reader.
    const colourcode::WindowReading reading = colourcode::readAsWindow(picks);
    QCOMPARE(QString::fromStdString(reading.selection.DigitString), digitString);
    QCOMPARE(reading.selection.MultiplierIndex, multiplierIndex);
    QCOMPARE(reading.selection.ToleranceIndex, toleranceIndex);
    QCOMPARE(reading.unitIndex, unitIndex);
    QCOMPARE(reading.selection.ResistanceText, reading.boxes.text(Box::Value));
    QStringList shown;
    // Boxes are numbered 1 to boxCount and read here in the order of the expected list.
    for (int number = 1; number <= colourcode::boxCount; ++number)
        shown << QString::fromStdString(reading.boxes.text(static_cast<Box>(number)));
    QCOMPARE(shown, boxes);
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestColourCode)
#include "tst_colourcode.moc"
