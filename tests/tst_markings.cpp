// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the markings library on its own: the series, colour names, values and tolerances as
// typed, letter codes, the series check, and markings of three to six bands read and encoded.

#include "markings/encoding.h"
#include "markings/eseries.h"
#include "markings/exactvalue.h"
#include "markings/marking.h"
#include "markings/names.h"
#include "markings/printedcode.h"
#include "markings/reading.h"
#include "reference.h"
#include "wording/refusals.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using markings::BandColour;
using markings::CodeKind;
using markings::ExactValue;
using markings::Marking;
using markings::PrintedValue;
using namespace reference;

namespace {

using OptionalValue = std::optional<ExactValue>;
using OptionalCode = std::optional<std::int32_t>;
using PrintedValues = std::vector<PrintedValue>;

// Pink, beside the window's twelve: IEC 60062:2016's multiplier 10^-3.
constexpr int Pink = 12;

// A marking from the reference's colour names, none for a band left unpicked.
Marking marking(std::initializer_list<BandColour> colours)
{
    return Marking(colours);
}

// The captions, - for a band left unpicked, and the number of a colour there is not.
QString text(const Marking &colours)
{
    QStringList words;
    for (const BandColour &colour : colours) {
        if (!colour)
            words << QString("-");
        else if (*colour == Pink)
            words << QString("Rózsaszín");
        else if (*colour >= Silver && *colour <= White)
            words << QString::fromStdString(captionOfColour[static_cast<std::size_t>(*colour)]);
        else
            words << QString::number(*colour);
    }
    return words.join(' ');
}

} // namespace

Q_DECLARE_METATYPE(OptionalValue)
Q_DECLARE_METATYPE(OptionalCode)
Q_DECLARE_METATYPE(ExactValue)
Q_DECLARE_METATYPE(Marking)
Q_DECLARE_METATYPE(PrintedValues)

class TestMarkings : public QObject {
    Q_OBJECT

private slots:
    void seriesAreThePublishedOnes_data();
    void seriesAreThePublishedOnes();
    void colourNamesAreFoldedAndTranslated();
    void valuesAreReadAsTyped_data();
    void valuesAreReadAsTyped();
    void tolerancesAreReadAsTyped_data();
    void tolerancesAreReadAsTyped();
    void letterCodes_data();
    void letterCodes();
    void seriesChecks_data();
    void seriesChecks();
    void markingsAreValidWhereEveryBandOffersItsColour_data();
    void markingsAreValidWhereEveryBandOffersItsColour();
    void bandsOfferTheirColours_data();
    void bandsOfferTheirColours();
    void markingsRead_data();
    void markingsRead();
    void valuesEncode_data();
    void valuesEncode();
    void encodingTypedValues_data();
    void encodingTypedValues();
    void windowTextsOnlyWhereTheGridHasThePicks_data();
    void windowTextsOnlyWhereTheGridHasThePicks();
    void oneBlackBandIsAZeroOhmLink();
    void tolerancesGiveExactRanges_data();
    void tolerancesGiveExactRanges();
    void onlyMarkingsWithEveryBandPickedAreComplete();
    void printedCodesRead_data();
    void printedCodesRead();
    void everyDigitCodeReadsAsItsDigits();
    void everyEia96CodeReadsAsItsTable();
    void usualTolerancesOfCodes_data();
    void usualTolerancesOfCodes();
};

void TestMarkings::seriesAreThePublishedOnes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::vector<int>>("values");
    QTest::addColumn<QString>("nestsIn"); // the series every value of this one is in

    const auto values = [](auto series) { return std::vector<int>(series.begin(), series.end()); };
    QTest::newRow("E6") << "E6" << values(markings::e6) << "E12";
    QTest::newRow("E12") << "E12" << values(markings::e12) << "E24";
    QTest::newRow("E24") << "E24" << values(markings::e24) << "E24";
    QTest::newRow("E48") << "E48" << values(markings::e48) << "E96";
    QTest::newRow("E96") << "E96" << values(markings::e96) << "E192";
    QTest::newRow("E192") << "E192" << values(markings::e192) << "E192";
}

void TestMarkings::seriesAreThePublishedOnes()
{
    QFETCH(QString, name);
    QFETCH(std::vector<int>, values);
    QFETCH(QString, nestsIn);

    const std::vector<int> published = reference::seriesValues(name.toStdString());
    QCOMPARE(values.size(), std::size_t(name.mid(1).toInt()));
    QCOMPARE(values, published);
    const std::vector<int> larger = reference::seriesValues(nestsIn.toStdString());
    for (const int value : values)
        QVERIFY2(std::find(larger.begin(), larger.end(), value) != larger.end(),
            qPrintable(QString::number(value)));
}

void TestMarkings::colourNamesAreFoldedAndTranslated()
{
    // clang-format off
    const std::vector<std::pair<std::string, int>> names = {
        {"Vörös", Red}, {"voros", Red}, {"VÖRÖS", Red}, {"vÖrÖs", Red}, {"red", Red}, {"RED", Red},
        {"Fehér", White}, {"feher", White}, {"Vőrős", Red}, {"white", White}, {"Szürke", Grey}, {"grey", Grey},
        {"gray", Grey}, {"Ezüst", Silver}, {"silver", Silver}, {"arany", Gold}, {"gold", Gold},
        {"Kék", Blue}, {"kek", Blue}, {"Zöld", Green}, {"zold", Green}, {"ibolya", Violet},
        {"violet", Violet}, {"NARANCS", Orange}, {"orange", Orange}, {"sárga", Yellow}, {"yellow", Yellow},
        {"fekete", Black}, {"black", Black}, {"barna", Brown}, {"brown", Brown},
        {"piros", Red}, {"PIROS", Red}, {"lila", Violet}, {"purple", Violet}, {"rózsaszín", Pink},
        {"Rózsaszín", Pink}, {"rozsaszin", Pink}, {"RÓZSASZÍN", Pink}, {"pink", Pink},
        {"narancssárga", Orange}, {"narancssarga", Orange}, {"NARANCSSÁRGA", Orange},
        {"Narancssárga", Orange}, {"narancssa\u0301rga", Orange}, {"NarancsSárga", Orange},
    };
    // clang-format on
    for (const auto &[name, colour] : names)
        QVERIFY2(markings::colourNamed(name) == colour, name.c_str());
    for (const std::string name : {"", "-", "lilla", "vörö", "vörösx", "purpur", "pirosx", "rózsa",
             "narancssárg", "narancs sárga", "sárganarancs"})
        QVERIFY2(!markings::colourNamed(name), name.c_str());
}

void TestMarkings::valuesAreReadAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<OptionalValue>("ohms");

    const std::vector<std::pair<const char *, OptionalValue>> rows = {
        {"4700", ExactValue::of(47, 2)},
        {"4.7k", ExactValue::of(47, 2)},
        {"4k7", ExactValue::of(47, 2)},
        {"4K7", ExactValue::of(47, 2)},
        {"4,7k", ExactValue::of(47, 2)},
        {"2R2", ExactValue::of(22, -1)},
        {"R47", ExactValue::of(47, -2)},
        {"0.1", ExactValue::of(1, -1)},
        {"0,1", ExactValue::of(1, -1)},
        {"2.2M", ExactValue::of(22, 5)},
        {"1G", ExactValue::of(1, 9)},
        {"1g", ExactValue::of(1, 9)},
        {"007", ExactValue::of(7, 0)},
        {"0", ExactValue::of(0, 0)},
        {"", std::nullopt},
        {"k", std::nullopt},
        {"4.7.1", std::nullopt},
        {"4k7k", std::nullopt},
        {"4.7k1", std::nullopt},
        {"1m", std::nullopt}, // milli is no resistor prefix, and m is not M
        {"4x", std::nullopt},
        {"-4k7", std::nullopt},
        // A space before the prefix, a unit after the value, any number of digits.
        {"4.7 k", ExactValue::of(47, 2)},
        {"2.2 M", ExactValue::of(22, 5)},
        {"4k7\u03a9", ExactValue::of(47, 2)},
        {"4k7\u2126", ExactValue::of(47, 2)},
        {"4700ohm", ExactValue::of(47, 2)},
        {"4700 Ohm", ExactValue::of(47, 2)},
        {"4.7 kOhm", ExactValue::of(47, 2)},
        {"10 ohms", ExactValue::of(1, 1)},
        {"4.70000000000000000k", ExactValue::of(47, 2)},
        {"100000000000000000000000", ExactValue::of(1, 23)},
        {"0.0000000000000000000000047", ExactValue::of(47, -25)},
        {"0000000000000000000000000000", ExactValue::of(0, 0)},
        {"1234567890123456789", std::nullopt}, // more significant digits than exact arithmetic holds
        {"999999999999999999", ExactValue::of(999999999999999999, 0)}, // the most it holds
        {"123456789012345678000", ExactValue::of(123456789012345678, 3)},
        {"0.123456789012345678", ExactValue::of(123456789012345678, -18)},
        // Every prefix of the letter code, T too.
        {"2T2", ExactValue::of(22, 11)},
        {"2t2", ExactValue::of(22, 11)},
        {"1T", ExactValue::of(1, 12)},
        {"1.5 T", ExactValue::of(15, 11)},
        {"4 k", ExactValue::of(4, 3)}, // one digit before the space
        {"4 m", std::nullopt},
        {"4 K7", ExactValue::of(47, 2)},
        {"4 7k", std::nullopt},
        {"4.7  k", std::nullopt},
        {" 4k7", ExactValue::of(47, 2)}, // spaces around a value, as pasted
        {" 4.7 k ", ExactValue::of(47, 2)},
        {" 4.7k ", ExactValue::of(47, 2)},
        {"4.7k  ", ExactValue::of(47, 2)},
        {" 0 ", ExactValue::of(0, 0)},
        {" ", std::nullopt},
        {" 4.7k 1", std::nullopt},
        {"4 7", std::nullopt},
        {"4.7 x", std::nullopt},
        {"\u03a9", std::nullopt},
        {"ohm", std::nullopt},
    };
    for (const auto &[typed, ohms] : rows)
        QTest::newRow(*typed ? typed : "empty") << QString::fromUtf8(typed) << ohms;

    // The farthest power of ten either way, and one beyond it.
    const auto zeros = [](int count) { return QString(count, '0'); };
    const int farthest = markings::farthestTypedExponent;
    QTest::newRow("10^farthest") << "1" + zeros(farthest) << OptionalValue(ExactValue::of(1, farthest));
    QTest::newRow("10^(farthest + 1)") << "1" + zeros(farthest + 1) << OptionalValue();
    QTest::newRow("10^-farthest") << "0." + zeros(farthest - 1) + "1"
                                  << OptionalValue(ExactValue::of(1, -farthest));
    QTest::newRow("10^-(farthest + 1)") << "0." + zeros(farthest) + "1" << OptionalValue();
    QTest::newRow("10^(farthest + 1) with a prefix") << "1" + zeros(farthest - 2) + "k" << OptionalValue();
}

void TestMarkings::valuesAreReadAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(OptionalValue, ohms);
    QCOMPARE(markings::parseValue(typed.toStdString()), ohms);
}

void TestMarkings::tolerancesAreReadAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<OptionalCode>("basisPoints");

    const std::vector<std::pair<const char *, OptionalCode>> rows = {
        {"1", 100},
        {"0.25", 25},
        {"0,25 %", 25},
        {"5%", 500},
        {"0.05", 5},
        {"100", 10000},
        {"0.001", std::nullopt}, // finer than a basis point
        {"0.01", 1},
        {"0.02", 2},
        {"0.0500000000000000000000", 5},
        {"0741911111211111112 ", std::nullopt}, // found by fuzzing: overflowed on the way to basis points
        // Plus or minus, as a tolerance is often written, and spaces around it.
        {"±5%", 500},
        {"± 5 %", 500},
        {"+/-5%", 500},
        {"+/- 10", 1000},
        {"+/-0.5 %", 50},
        {"±0,25%", 25},
        {" 1 ", 100},
        {" ±0.1 % ", 10},
        {"±", std::nullopt},
        {"+/-", std::nullopt},
        {"+5%", std::nullopt},
        {"-5%", std::nullopt},
        {"±±5", std::nullopt},
        {"5±", std::nullopt},
        {"+/5", std::nullopt},
        {"101", std::nullopt},
        {"1k", std::nullopt},
        {"%", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[typed, basisPoints] : rows)
        QTest::newRow(*typed ? typed : "empty") << QString::fromUtf8(typed) << basisPoints;
}

void TestMarkings::tolerancesAreReadAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(OptionalCode, basisPoints);
    QCOMPARE(markings::parseTolerance(typed.toStdString()), basisPoints);
}

void TestMarkings::letterCodes_data()
{
    QTest::addColumn<ExactValue>("ohms");
    QTest::addColumn<OptionalCode>("toleranceBasisPoints");
    QTest::addColumn<QString>("code");

    QTest::newRow("4.7 k 1 %") << ExactValue::of(47, 2) << OptionalCode(100) << "4K7F";
    QTest::newRow("1 k 5 %") << ExactValue::of(1, 3) << OptionalCode(500) << "1K0J";
    QTest::newRow("100 ohm 10 %") << ExactValue::of(1, 2) << OptionalCode(1000) << "100RK";
    QTest::newRow("10 ohm 20 %") << ExactValue::of(1, 1) << OptionalCode(2000) << "10RM";
    QTest::newRow("1 ohm") << ExactValue::of(1, 0) << OptionalCode() << "1R0";
    QTest::newRow("0.47 ohm 0.05 %") << ExactValue::of(47, -2) << OptionalCode(5) << "R47W";
    QTest::newRow("0.1 ohm keeps two figures") << ExactValue::of(1, -1) << OptionalCode() << "R10";
    QTest::newRow("2.2 M 0.5 %") << ExactValue::of(22, 5) << OptionalCode(50) << "2M2D";
    QTest::newRow("999 G 0.1 %") << ExactValue::of(999, 9) << OptionalCode(10) << "999GB";
    QTest::newRow("1 T 0.25 %") << ExactValue::of(1, 12) << OptionalCode(25) << "1T0C";
    QTest::newRow("2 % has G") << ExactValue::of(15, 2) << OptionalCode(200) << "1K5G";
    QTest::newRow("3 % has no letter") << ExactValue::of(15, 2) << OptionalCode(300) << "1K5";
    QTest::newRow("0.01 % has L") << ExactValue::of(1, 4) << OptionalCode(1) << "10KL";
    QTest::newRow("0.02 % has P") << ExactValue::of(1, 4) << OptionalCode(2) << "10KP";
    QTest::newRow("10 milliohm") << ExactValue::of(1, -2) << OptionalCode(500) << "R01J";
    QTest::newRow("1.5 milliohm, as 1L5J reads") << ExactValue::of(15, -4) << OptionalCode(500) << "R0015J";
}

void TestMarkings::letterCodes()
{
    QFETCH(ExactValue, ohms);
    QFETCH(OptionalCode, toleranceBasisPoints);
    QFETCH(QString, code);
    QCOMPARE(QString::fromStdString(markings::letterCode(ohms, toleranceBasisPoints)), code);
}

void TestMarkings::seriesChecks_data()
{
    QTest::addColumn<ExactValue>("ohms");
    QTest::addColumn<OptionalCode>("toleranceBasisPoints");
    QTest::addColumn<QString>("series"); // empty where there is no check
    QTest::addColumn<bool>("standard");
    QTest::addColumn<ExactValue>("below");
    QTest::addColumn<ExactValue>("above");

    const ExactValue any;
    QTest::newRow("4.7 k in E96") << ExactValue::of(47, 2) << OptionalCode(100) << "E96" << false
                                  << ExactValue::of(464, 1) << ExactValue::of(475, 1);
    QTest::newRow("4.7 k in E24") << ExactValue::of(47, 2) << OptionalCode(500) << "E24" << true << any
                                  << any;
    QTest::newRow("1 k in E6") << ExactValue::of(1, 3) << OptionalCode(2000) << "E6" << true << any << any;
    QTest::newRow("9.9 in E6, the next decade above")
        << ExactValue::of(99, -1) << OptionalCode(2000) << "E6" << false << ExactValue::of(68, -1)
        << ExactValue::of(1, 1);
    QTest::newRow("0.1 % in E192") << ExactValue::of(988, 0) << OptionalCode(10) << "E192" << true << any
                                   << any;
    QTest::newRow("3 % calls for none")
        << ExactValue::of(1, 3) << OptionalCode(300) << "" << false << any << any;
    QTest::newRow("no tolerance") << ExactValue::of(1, 3) << OptionalCode() << "" << false << any << any;
    QTest::newRow("zero") << ExactValue::of(0, 0) << OptionalCode(100) << "" << false << any << any;
    QTest::newRow("four figures") << ExactValue::of(1234, 0) << OptionalCode(100) << "" << false << any
                                  << any;
}

void TestMarkings::seriesChecks()
{
    QFETCH(ExactValue, ohms);
    QFETCH(OptionalCode, toleranceBasisPoints);
    QFETCH(QString, series);
    QFETCH(bool, standard);
    QFETCH(ExactValue, below);
    QFETCH(ExactValue, above);

    const auto check = markings::checkSeries(ohms, toleranceBasisPoints);
    QCOMPARE(check.has_value(), !series.isEmpty());
    if (!check)
        return;
    QCOMPARE(QString::fromUtf8(check->series.name.data(), static_cast<qsizetype>(check->series.name.size())),
        series);
    QCOMPARE(check->standard, standard);
    if (!standard) {
        QCOMPARE(check->below, below);
        QCOMPARE(check->above, above);
    }
}

void TestMarkings::markingsAreValidWhereEveryBandOffersItsColour_data()
{
    QTest::addColumn<Marking>("colours");
    QTest::addColumn<bool>("valid");

    const std::vector<std::pair<Marking, bool>> rows = {
        {marking({Brown, Black, Red}), true},
        {marking({Black, Brown, Red}), false}, // no leading zero
        {marking({Brown, Gold, Red}), false},  // gold is no digit
        {marking({Brown, Black, Red, Gold}), true},
        {marking({Brown, Black, Red, Grey}), true},
        {marking({Brown, Black, Red, Orange}), true}, // IEC 60062:2016: 0.05 %
        {marking({Brown, Black, Red, Yellow}), true}, // and 0.02 %
        {marking({Brown, Black, Pink, Gold}), true},  // pink multiplies by 10^-3
        {marking({Brown, Black, Pink}), true},
        {marking({Pink, Black, Red, Gold}), false},          // pink is no digit
        {marking({Brown, Black, Red, Pink}), false},         // nor a tolerance
        {marking({Brown, Black, Black, Pink, Brown}), true}, // every length has pink
        {marking({Brown, Black, Black, Pink, Brown, Brown}), true},
        {marking({Brown, Black, Black, Brown, Brown, Pink}), false},
        {marking({Brown, Black, Black, Brown, Orange}), true}, // every tolerance colour at five bands
        {marking({Brown, Black, Red, White}), false},          // white marks no tolerance
        {marking({Brown, Black, Red, none}), false},           // only the window's bands may be unpicked
        {marking({Yellow, Violet, Black, Brown, Brown}), true},
        {marking({Yellow, Violet, Black, Brown, Gold}), true},
        {marking({Yellow, Violet, Black, Brown, White}), false}, // white marks no tolerance
        {marking({none, none, none, none, none}), true},
        {marking({Brown, Black, Black, Brown, Brown, Grey}), true},
        {marking({Brown, Black, Black, Brown, Brown, White}), false},
        {marking({Brown, Black, Black, Brown, Brown, none}), false},
        {marking({Brown, Black}), false},
        {marking({Brown, Black, Black, Brown, Brown, Brown, Brown}), false},
        // Colours beyond pink, or before silver, are none.
        {marking({Brown, Black, Pink + 1}), false},
        {marking({Brown, Black, Red, Pink + 1}), false},
        {marking({Brown, Black, Red, Red, Red, Pink + 1}), false},
        {marking({Brown, Black, -1}), false},
    };
    for (const auto &[colours, valid] : rows)
        QTest::newRow(qPrintable(text(colours))) << colours << valid;
}

void TestMarkings::markingsAreValidWhereEveryBandOffersItsColour()
{
    QFETCH(Marking, colours);
    QFETCH(bool, valid);
    QCOMPARE(markings::isValid(colours), valid);
}

void TestMarkings::bandsOfferTheirColours_data()
{
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<int>("band");
    QTest::addColumn<std::vector<int>>("colours");

    const std::vector<int> digits = {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White};
    const std::vector<int> firstDigits(digits.begin() + 1, digits.end());
    std::vector<int> multipliers;
    for (int colour = Silver; colour <= White; ++colour)
        multipliers.push_back(colour);
    multipliers.push_back(Pink);
    const std::vector<int> tolerances = {Silver, Gold, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey};
    const std::vector<int> tempcos = {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey};

    QTest::newRow("3 bands, first digit") << 3 << 1 << firstDigits;
    QTest::newRow("3 bands, second digit") << 3 << 2 << digits;
    QTest::newRow("3 bands, multiplier, pink last") << 3 << 3 << multipliers;
    QTest::newRow("3 bands, no fourth") << 3 << 4 << std::vector<int>();
    QTest::newRow("4 bands, multiplier, pink last") << 4 << 3 << multipliers;
    QTest::newRow("4 bands, tolerance") << 4 << 4 << tolerances;
    QTest::newRow("5 bands, first digit") << 5 << 1 << firstDigits;
    QTest::newRow("5 bands, third digit") << 5 << 3 << digits;
    QTest::newRow("5 bands, multiplier, pink last") << 5 << 4 << multipliers;
    QTest::newRow("5 bands, tolerance") << 5 << 5 << tolerances;
    QTest::newRow("6 bands, tolerance") << 6 << 5 << tolerances;
    QTest::newRow("6 bands, temperature coefficient") << 6 << 6 << tempcos;
    QTest::newRow("6 bands, no seventh") << 6 << 7 << std::vector<int>();
}

// Every colour a band offers, in palette order, and none past pink.
void TestMarkings::bandsOfferTheirColours()
{
    QFETCH(int, bandCount);
    QFETCH(int, band);
    QFETCH(std::vector<int>, colours);
    QCOMPARE(markings::offeredColours(static_cast<std::size_t>(bandCount), static_cast<markings::Band>(band)),
        colours);
}

void TestMarkings::markingsRead_data()
{
    QTest::addColumn<Marking>("colours");
    QTest::addColumn<ExactValue>("ohms");
    QTest::addColumn<OptionalCode>("toleranceBasisPoints");
    QTest::addColumn<OptionalCode>("ppmPerKelvin");

    struct Row {
        Marking colours;
        ExactValue ohms;
        OptionalCode tolerance, ppm;
    };
    const std::vector<Row> rows = {
        {marking({Brown, Black, Red}), ExactValue::of(1, 3), 2000, std::nullopt},
        {marking({Yellow, Violet, Silver}), ExactValue::of(47, -2), 2000, std::nullopt},
        {marking({Yellow, Violet, Gold, Gold}), ExactValue::of(47, -1), 500, std::nullopt},
        {marking({Brown, Black, Red, Grey}), ExactValue::of(1, 3), 1, std::nullopt},
        {marking({Brown, Black, Red, Orange}), ExactValue::of(1, 3), 5, std::nullopt},
        {marking({Brown, Black, Red, Yellow}), ExactValue::of(1, 3), 2, std::nullopt},
        {marking({Yellow, Violet, Pink, Gold}), ExactValue::of(47, -3), 500, std::nullopt},
        {marking({Yellow, Violet, Pink}), ExactValue::of(47, -3), 2000, std::nullopt},
        {marking({White, White, White, Silver}), ExactValue::of(99, 9), 1000, std::nullopt},
        {marking({Yellow, Violet, Black, Brown, Brown}), ExactValue::of(47, 2), 100, std::nullopt},
        {marking({Yellow, Violet, Black, Brown, none}), ExactValue::of(47, 2), std::nullopt, std::nullopt},
        // As the window reads it: the picked digits closed up, 10^-3 while no multiplier is picked.
        {marking({Yellow, none, Black, none, Red}), ExactValue::of(4, -2), 200, std::nullopt},
        {marking({Brown, Black, Black, Brown, Brown, Brown}), ExactValue::of(1, 3), 100, 100},
        {marking({Red, Red, Black, Black, Violet, Grey}), ExactValue::of(22, 1), 10, 1},
        {marking({Red, Red, Black, Black, none, Black}), ExactValue::of(22, 1), std::nullopt, 250},
        // Five and six bands by IEC 60062:2016: every tolerance colour, and pink.
        {marking({Yellow, Violet, Black, Brown, Gold}), ExactValue::of(47, 2), 500, std::nullopt},
        {marking({Brown, Black, Black, Brown, Silver}), ExactValue::of(1, 3), 1000, std::nullopt},
        {marking({Red, Red, Black, Black, Orange}), ExactValue::of(22, 1), 5, std::nullopt},
        {marking({Red, Red, Black, Black, Yellow}), ExactValue::of(22, 1), 2, std::nullopt},
        {marking({Red, Red, Black, Black, Grey}), ExactValue::of(22, 1), 1, std::nullopt},
        {marking({Yellow, Violet, Black, Pink, Brown}), ExactValue::of(47, -2), 100, std::nullopt},
        {marking({White, White, White, Pink, Gold}), ExactValue::of(999, -3), 500, std::nullopt},
        {marking({Brown, Black, Black, Pink, Silver, Grey}), ExactValue::of(1, -1), 1000, 1},
        {marking({Red, Red, Black, Gold, Orange, Yellow}), ExactValue::of(22, 0), 5, 25},
    };
    for (const Row &row : rows)
        QTest::newRow(qPrintable(text(row.colours))) << row.colours << row.ohms << row.tolerance << row.ppm;
}

void TestMarkings::markingsRead()
{
    QFETCH(Marking, colours);
    QFETCH(ExactValue, ohms);
    QFETCH(OptionalCode, toleranceBasisPoints);
    QFETCH(OptionalCode, ppmPerKelvin);

    QVERIFY(markings::isValid(colours));
    const markings::MarkedValue read = markings::readMarking(colours);
    QCOMPARE(read.ohms, ohms);
    QCOMPARE(read.toleranceBasisPoints, toleranceBasisPoints);
    QCOMPARE(read.ppmPerKelvin, ppmPerKelvin);
}

void TestMarkings::valuesEncode_data()
{
    QTest::addColumn<ExactValue>("ohms");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<OptionalCode>("toleranceBasisPoints");
    QTest::addColumn<OptionalCode>("ppmPerKelvin");
    QTest::addColumn<Marking>("colours"); // empty where the value has no marking
    QTest::addColumn<QString>("whyNot");

    const OptionalCode no;
    QTest::newRow("4.7 k 1 %") << ExactValue::of(47, 2) << 5 << OptionalCode(100) << no
                               << marking({Yellow, Violet, Black, Brown, Brown}) << "";
    QTest::newRow("4.7 k without tolerance")
        << ExactValue::of(47, 2) << 5 << no << no << marking({Yellow, Violet, Black, Brown, none}) << "";
    QTest::newRow("2.2 M 0.25 %") << ExactValue::of(22, 5) << 5 << OptionalCode(25) << no
                                  << marking({Red, Red, Black, Yellow, Blue}) << "";
    QTest::newRow("0.47 ohm, four bands") << ExactValue::of(47, -2) << 4 << OptionalCode(500) << no
                                          << marking({Yellow, Violet, Silver, Gold}) << "";
    QTest::newRow("0.047 ohm, four bands, pink") << ExactValue::of(47, -3) << 4 << OptionalCode(500) << no
                                                 << marking({Yellow, Violet, Pink, Gold}) << "";
    QTest::newRow("0.01 ohm, three bands, pink")
        << ExactValue::of(1, -2) << 3 << OptionalCode(2000) << no << marking({Brown, Black, Pink}) << "";
    QTest::newRow("0.05 %, four bands, orange")
        << ExactValue::of(1, 3) << 4 << OptionalCode(5) << no << marking({Brown, Black, Red, Orange}) << "";
    QTest::newRow("0.01 %, four bands, grey")
        << ExactValue::of(1, 3) << 4 << OptionalCode(1) << no << marking({Brown, Black, Red, Grey}) << "";
    QTest::newRow("below pink") << ExactValue::of(1, -3) << 4 << OptionalCode(500) << no << Marking()
                                << "needs a multiplier of 10^-4; the bands offer 10^-3 to 10^9";
    QTest::newRow("0.47 ohm, five bands, pink")
        << ExactValue::of(47, -2) << 5 << no << no << marking({Yellow, Violet, Black, Pink, none}) << "";
    QTest::newRow("4.7 k 5 %, five bands, gold") << ExactValue::of(47, 2) << 5 << OptionalCode(500) << no
                                                 << marking({Yellow, Violet, Black, Brown, Gold}) << "";
    QTest::newRow("47 ohm, three bands")
        << ExactValue::of(47, 0) << 3 << OptionalCode(2000) << no << marking({Yellow, Violet, Black}) << "";
    QTest::newRow("10 k 0.1 % 25 ppm") << ExactValue::of(1, 4) << 6 << OptionalCode(10) << OptionalCode(25)
                                       << marking({Brown, Black, Black, Red, Violet, Yellow}) << "";
    QTest::newRow("4.7 k 10 %, five bands, silver") << ExactValue::of(47, 2) << 5 << OptionalCode(1000) << no
                                                    << marking({Yellow, Violet, Black, Brown, Silver}) << "";
    QTest::newRow("220 ohm 0.05 %, five bands, orange") << ExactValue::of(22, 1) << 5 << OptionalCode(5) << no
                                                        << marking({Red, Red, Black, Black, Orange}) << "";
    QTest::newRow("220 ohm 0.02 %, five bands, yellow") << ExactValue::of(22, 1) << 5 << OptionalCode(2) << no
                                                        << marking({Red, Red, Black, Black, Yellow}) << "";
    QTest::newRow("220 ohm 0.01 %, five bands, grey") << ExactValue::of(22, 1) << 5 << OptionalCode(1) << no
                                                      << marking({Red, Red, Black, Black, Grey}) << "";
    QTest::newRow("0.1 ohm 1 %, five bands, pink") << ExactValue::of(1, -1) << 5 << OptionalCode(100) << no
                                                   << marking({Brown, Black, Black, Pink, Brown}) << "";
    QTest::newRow("0.999 ohm 5 %, five bands, pink and gold")
        << ExactValue::of(999, -3) << 5 << OptionalCode(500) << no
        << marking({White, White, White, Pink, Gold}) << "";
    QTest::newRow("1 ohm stays silver, five bands") << ExactValue::of(1, 0) << 5 << OptionalCode(100) << no
                                                    << marking({Brown, Black, Black, Silver, Brown}) << "";
    QTest::newRow("0.22 ohm 10 % 25 ppm, six bands, pink and silver")
        << ExactValue::of(22, -2) << 6 << OptionalCode(1000) << OptionalCode(25)
        << marking({Red, Red, Black, Pink, Silver, Yellow}) << "";
    QTest::newRow("zero, one black band") << ExactValue::of(0, 0) << 5 << no << no << marking({Black}) << "";
    QTest::newRow("zero, three bands") << ExactValue::of(0, 0) << 3 << no << no << marking({Black}) << "";
    QTest::newRow("zero, four bands, no tolerance")
        << ExactValue::of(0, 0) << 4 << no << no << marking({Black}) << "";
    QTest::newRow("zero, six bands, no coefficient")
        << ExactValue::of(0, 0) << 6 << no << no << marking({Black}) << "";
    QTest::newRow("four figures") << ExactValue::of(1234, 0) << 5 << no << no << Marking()
                                  << "needs 4 significant digits; the bands mark three";
    QTest::newRow("three figures in four bands")
        << ExactValue::of(123, 0) << 4 << OptionalCode(500) << no << Marking()
        << "needs 3 significant digits; the bands mark two";
    QTest::newRow("below the multipliers") << ExactValue::of(1, -3) << 5 << no << no << Marking()
                                           << "needs a multiplier of 10^-5; the bands offer 10^-3 to 10^9";
    QTest::newRow("above the multipliers")
        << ExactValue::of(1, 12) << 4 << OptionalCode(500) << no << Marking()
        << "needs a multiplier of 10^11; the bands offer 10^-3 to 10^9";
    QTest::newRow("a tolerance five bands have not") << ExactValue::of(1, 3) << 5 << OptionalCode(2000) << no
                                                     << Marking() << "no colour marks that tolerance";
    QTest::newRow("a coefficient six bands have not")
        << ExactValue::of(1, 3) << 6 << OptionalCode(100) << OptionalCode(7) << Marking()
        << "no colour marks that temperature coefficient";
}

void TestMarkings::valuesEncode()
{
    QFETCH(ExactValue, ohms);
    QFETCH(int, bandCount);
    QFETCH(OptionalCode, toleranceBasisPoints);
    QFETCH(OptionalCode, ppmPerKelvin);
    QFETCH(Marking, colours);
    QFETCH(QString, whyNot);

    const auto encoded
        = markings::encode(ohms, static_cast<std::size_t>(bandCount), toleranceBasisPoints, ppmPerKelvin);
    if (!colours.empty()) {
        QVERIFY(std::holds_alternative<Marking>(encoded));
        const Marking &written = std::get<Marking>(encoded);
        QCOMPARE(text(written), text(colours));
        // What it encodes reads back as what it was given; one black band is a zero-ohm link,
        // which no marking of three to six bands is.
        if (written.size() == 1)
            return;
        QVERIFY(markings::isValid(written));
        const markings::MarkedValue read = markings::readMarking(written);
        QCOMPARE(read.ohms, ohms);
        QCOMPARE(read.toleranceBasisPoints, bandCount == 3 ? OptionalCode(2000) : toleranceBasisPoints);
        QCOMPARE(read.ppmPerKelvin, ppmPerKelvin);
    } else {
        QVERIFY(std::holds_alternative<markings::Refusal>(encoded));
        const i18n::Messages english(i18n::Language::English);
        QCOMPARE(QString::fromStdString(wording::unmarkedText(std::get<markings::Refusal>(encoded), english)),
            whyNot);
    }
}

// A value and tolerance as typed, with the spaces and plus-or-minus people write.
void TestMarkings::encodingTypedValues_data()
{
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tolerance"); // empty: none given
    QTest::addColumn<QString>("tempco");
    QTest::addColumn<Marking>("colours"); // empty where it is refused
    QTest::addColumn<int>("refusal");

    using markings::RefusalKind;
    struct Row {
        const char *name;
        int bandCount;
        const char *value, *tolerance, *tempco;
        Marking colours;
        RefusalKind refusal = RefusalKind::NotAValue; // where colours is empty
    };
    const std::vector<Row> rows = {
        {"spaces around the value", 5, " 4.7k ", "1", "", marking({Yellow, Violet, Black, Brown, Brown})},
        {"±5%, five bands, gold", 5, "4k7", "±5%", "", marking({Yellow, Violet, Black, Brown, Gold})},
        {"+/-0.5 %", 5, "4k7", "+/-0.5 %", "", marking({Yellow, Violet, Black, Brown, Green})},
        {"+/-10%, four bands", 4, "R47", "+/-10%", "", marking({Yellow, Violet, Silver, Silver})},
        {"± 0.01 %, six bands", 6, " 1k ", "± 0.01 %", "1",
            marking({Brown, Black, Black, Brown, Grey, Grey})},
        {"0.1 ohm, pink", 5, "0.1", "", "", marking({Brown, Black, Black, Pink, none})},
        {"zero", 5, "0", "", "", marking({Black})},
        {"zero, four bands", 4, " 0R0 ", "", "", marking({Black})},
        {"zero with a tolerance", 5, "0", "±1%", "", Marking(), RefusalKind::ZeroOhmNoTolerance},
        {"zero with a tolerance, four bands", 4, "0", "5", "", Marking(), RefusalKind::ZeroOhmNoTolerance},
        {"zero with a coefficient", 6, "0", "1", "25", Marking(), RefusalKind::ZeroOhmNoTolerance},
        {"± alone", 5, "4k7", "±", "", Marking(), RefusalKind::ToleranceNotMarked},
        {"20 % in five bands", 5, "4k7", "±20%", "", Marking(), RefusalKind::ToleranceNotMarked},
        {"a space inside the value", 5, "4 7", "", "", Marking(), RefusalKind::NotAValue},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.bandCount << QString::fromUtf8(row.value)
                                << QString::fromUtf8(row.tolerance) << QString::fromUtf8(row.tempco)
                                << row.colours << static_cast<int>(row.refusal);
}

void TestMarkings::encodingTypedValues()
{
    QFETCH(int, bandCount);
    QFETCH(QString, value);
    QFETCH(QString, tolerance);
    QFETCH(QString, tempco);
    QFETCH(Marking, colours);
    QFETCH(int, refusal);

    const std::string valueText = value.toStdString(), toleranceText = tolerance.toStdString(),
                      tempcoText = tempco.toStdString();
    markings::EncodingRequest request;
    request.bandCount = static_cast<std::size_t>(bandCount);
    request.value = valueText;
    if (!tolerance.isEmpty())
        request.tolerance = toleranceText;
    if (!tempco.isEmpty())
        request.tempco = tempcoText;
    const auto encoded = markings::encodeTyped(request);
    if (colours.empty()) {
        QVERIFY(std::holds_alternative<markings::Refusal>(encoded));
        QCOMPARE(static_cast<int>(std::get<markings::Refusal>(encoded).kind), refusal);
    } else {
        QVERIFY(std::holds_alternative<Marking>(encoded));
        QCOMPARE(text(std::get<Marking>(encoded)), text(colours));
    }
}

// Five and six bands keep the window's texts where its grid has every pick; otherwise the
// first band it lacks is named. Fewer bands have no window texts at all.
void TestMarkings::windowTextsOnlyWhereTheGridHasThePicks_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("window"); // value, unit, tolerance; empty where absent
    QTest::addColumn<int>("beyondWindow");
    QTest::addColumn<bool>("fromOtherEnd");

    const QStringList absent;
    QTest::newRow("the window's picks") << QStringList{"sárga", "ibolya", "fekete", "barna", "barna"}
                                        << QStringList{"  4.700", "kOhm", " 1    %"} << 0 << false;
    QTest::newRow("no tolerance picked") << QStringList{"barna", "fekete", "fekete", "barna", "-"}
                                         << QStringList{"1000.000", "Ohm", ""} << 0 << false;
    QTest::newRow("nothing picked") << QStringList{"-", "-", "-", "-", "-"}
                                    << QStringList{"  0.000", "Ohm", ""} << 0 << false;
    QTest::newRow("six bands, the window's picks")
        << QStringList{"barna", "fekete", "fekete", "barna", "barna", "barna"}
        << QStringList{"1000.000", "Ohm", " 1    %"} << 0 << false;
    QTest::newRow("pink multiplier") << QStringList{"barna", "fekete", "fekete", "rózsaszín", "barna"}
                                     << absent << 4 << false;
    QTest::newRow("gold tolerance") << QStringList{"sárga", "ibolya", "fekete", "barna", "arany"} << absent
                                    << 5 << false;
    QTest::newRow("silver tolerance")
        << QStringList{"sárga", "ibolya", "fekete", "barna", "ezüst"} << absent << 5 << false;
    QTest::newRow("orange tolerance")
        << QStringList{"sárga", "ibolya", "fekete", "barna", "narancs"} << absent << 5 << false;
    QTest::newRow("yellow tolerance")
        << QStringList{"sárga", "ibolya", "fekete", "barna", "sárga"} << absent << 5 << false;
    QTest::newRow("grey tolerance") << QStringList{"sárga", "ibolya", "fekete", "barna", "szürke"} << absent
                                    << 5 << false;
    QTest::newRow("pink and gold: band 4 first")
        << QStringList{"barna", "fekete", "fekete", "rózsaszín", "arany"} << absent << 4 << false;
    QTest::newRow("pink, band 5 unpicked")
        << QStringList{"barna", "fekete", "fekete", "rózsaszín", "-"} << absent << 4 << false;
    QTest::newRow("gold, band 2 unpicked")
        << QStringList{"barna", "-", "fekete", "barna", "arany"} << absent << 5 << false;
    QTest::newRow("six bands, pink and silver")
        << QStringList{"barna", "fekete", "fekete", "rózsaszín", "ezüst", "barna"} << absent << 4 << false;
    QTest::newRow("gold read from the other end")
        << QStringList{"arany", "barna", "vörös", "ibolya", "sárga"} << absent << 5 << true;
    QTest::newRow("four bands") << QStringList{"barna", "fekete", "vörös", "barna"} << absent << 0 << false;
    QTest::newRow("three bands, pink") << QStringList{"barna", "fekete", "rózsaszín"} << absent << 0 << false;
}

void TestMarkings::windowTextsOnlyWhereTheGridHasThePicks()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, window);
    QFETCH(int, beyondWindow);
    QFETCH(bool, fromOtherEnd);

    std::vector<std::string> owned;
    for (const QString &word : words)
        owned.push_back(word.toStdString());
    const markings::BandsAnswer answer = markings::readBands(std::span<const std::string>(owned), false);
    QVERIFY(std::holds_alternative<markings::SingleReading>(answer));
    const markings::SingleReading &single = std::get<markings::SingleReading>(answer);
    QCOMPARE(single.fromOtherEnd, fromOtherEnd);
    const markings::Reading &reading = single.reading;
    QCOMPARE(reading.beyondWindow, beyondWindow);
    QCOMPARE(reading.window.has_value(), !window.isEmpty());
    if (reading.window) {
        QCOMPARE(QString::fromStdString(reading.window->value), window[0]);
        QCOMPARE(QString::fromStdString(reading.window->unit), window[1]);
        QCOMPARE(QString::fromStdString(reading.window->tolerance), window[2]);
    }
}

// One black band, in any of its names, is a zero-ohm link; no other lone band is a marking.
void TestMarkings::oneBlackBandIsAZeroOhmLink()
{
    for (const std::string word : {"fekete", "Fekete", "FEKETE", "black", "Black"}) {
        const std::vector<std::string> words{word};
        const markings::BandsAnswer answer = markings::readBands(std::span<const std::string>(words), false);
        QVERIFY2(std::holds_alternative<markings::SingleReading>(answer), word.c_str());
        const markings::SingleReading &single = std::get<markings::SingleReading>(answer);
        const markings::Reading &reading = single.reading;
        QVERIFY2(reading.zeroOhmLink() && reading.complete && !single.fromOtherEnd, word.c_str());
        QCOMPARE(text(reading.marking), QString("Fekete"));
        QCOMPARE(reading.marked.ohms, ExactValue::of(0, 0));
        QVERIFY(!reading.marked.toleranceBasisPoints && !reading.marked.ppmPerKelvin);
        QVERIFY(!reading.series && !reading.range && !reading.window && reading.beyondWindow == 0);
        QCOMPARE(QString::fromStdString(markings::letterCodeOf(reading)), QString("0R0"));
    }
    for (const std::string word : {"fehér", "barna", "-", "?", "fekete/fekete", "fekete/fehér"}) {
        const std::vector<std::string> words{word};
        const markings::BandsAnswer answer = markings::readBands(std::span<const std::string>(words), false);
        QVERIFY2(std::holds_alternative<markings::Refusal>(answer), word.c_str());
        const markings::Refusal &refusal = std::get<markings::Refusal>(answer);
        QVERIFY2(refusal.kind == markings::RefusalKind::BandCount && refusal.count == 1, word.c_str());
    }
}

void TestMarkings::tolerancesGiveExactRanges_data()
{
    QTest::addColumn<ExactValue>("ohms");
    QTest::addColumn<int>("basisPoints");
    QTest::addColumn<QString>("minimum"); // empty where there is no range
    QTest::addColumn<QString>("maximum");

    QTest::newRow("4.7 k 5 %") << ExactValue::of(47, 2) << 500 << "4465"
                               << "4935";
    QTest::newRow("1 k 1 %") << ExactValue::of(1, 3) << 100 << "990"
                             << "1010";
    QTest::newRow("1 k 20 %") << ExactValue::of(1, 3) << 2000 << "800"
                              << "1200";
    QTest::newRow("12 ohm 0.01 %") << ExactValue::of(12, 0) << 1 << "11.9988"
                                   << "12.0012";
    QTest::newRow("10 milliohm 5 %") << ExactValue::of(1, -2) << 500 << "0.0095"
                                     << "0.0105";
    QTest::newRow("999 G 0.1 %") << ExactValue::of(999, 9) << 10 << "998001000000"
                                 << "999999000000";
    QTest::newRow("no tolerance") << ExactValue::of(47, 2) << 0 << "4700"
                                  << "4700";
    QTest::newRow("100 %") << ExactValue::of(47, 2) << 10000 << "0"
                           << "9400";
    QTest::newRow("beyond 100 %") << ExactValue::of(47, 2) << 10001 << ""
                                  << "";
    QTest::newRow("too long to multiply") << ExactValue::of(999999999999999999, 0) << 100 << ""
                                          << "";
}

void TestMarkings::tolerancesGiveExactRanges()
{
    QFETCH(ExactValue, ohms);
    QFETCH(int, basisPoints);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    const auto range = markings::toleranceRange(ohms, basisPoints);
    QCOMPARE(range.has_value(), !minimum.isEmpty());
    if (range) {
        QCOMPARE(QString::fromStdString(markings::decimalText(range->minimum)), minimum);
        QCOMPARE(QString::fromStdString(markings::decimalText(range->maximum)), maximum);
    }
}

void TestMarkings::onlyMarkingsWithEveryBandPickedAreComplete()
{
    const std::vector<std::pair<Marking, bool>> rows = {
        {marking({Brown, Black, Black, Brown, Brown}), true},
        {marking({Brown, Black, Black, none, Brown}), false},
        {marking({none, Black, Black, Brown, Brown, Brown}), false},
        {marking({Brown, Black, Black, Brown, none, Brown}), false},
        {marking({none, none, none, none, none}), false},
        {marking({Brown, Black, Red}), true},
    };
    for (const auto &[colours, complete] : rows)
        QVERIFY2(markings::isComplete(colours) == complete, qPrintable(text(colours)));
}

void TestMarkings::printedCodesRead_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<PrintedValues>("readings");

    const auto one = [](CodeKind kind, ExactValue ohms, OptionalCode tolerance, int figures) {
        return PrintedValues{PrintedValue{kind, ohms, tolerance, figures}};
    };
    const OptionalCode no;
    const std::vector<std::pair<const char *, PrintedValues>> rows = {
        {"472", one(CodeKind::ThreeDigit, ExactValue::of(47, 2), no, 2)},
        {"100", one(CodeKind::ThreeDigit, ExactValue::of(1, 1), no, 2)},
        {"4702", one(CodeKind::FourDigit, ExactValue::of(47, 3), no, 3)},
        {"1000", one(CodeKind::FourDigit, ExactValue::of(1, 2), no, 3)},
        {"01C", one(CodeKind::Eia96, ExactValue::of(1, 4), no, 3)},
        {"01c", one(CodeKind::Eia96, ExactValue::of(1, 4), no, 3)},
        {"68X", one(CodeKind::Eia96, ExactValue::of(499, -1), no, 3)},
        {"96F", one(CodeKind::Eia96, ExactValue::of(976, 5), no, 3)},
        {"4R7", one(CodeKind::LetterCode, ExactValue::of(47, -1), no, 2)},
        {"R47", one(CodeKind::LetterCode, ExactValue::of(47, -2), no, 2)},
        {"r47", one(CodeKind::LetterCode, ExactValue::of(47, -2), no, 2)},
        {"4K7J", one(CodeKind::LetterCode, ExactValue::of(47, 2), 500, 2)},
        {"4k7j", one(CodeKind::LetterCode, ExactValue::of(47, 2), 500, 2)},
        {"47K", one(CodeKind::LetterCode, ExactValue::of(47, 3), no, 2)},
        {"47KK", one(CodeKind::LetterCode, ExactValue::of(47, 3), 1000, 2)},
        {"4M7M", one(CodeKind::LetterCode, ExactValue::of(47, 5), 2000, 2)},
        {"1M0F", one(CodeKind::LetterCode, ExactValue::of(1, 6), 100, 2)},
        {"100R", one(CodeKind::LetterCode, ExactValue::of(1, 2), no, 3)},
        {"10K0L", one(CodeKind::LetterCode, ExactValue::of(1, 4), 1, 3)},
        {"2T2", one(CodeKind::LetterCode, ExactValue::of(22, 11), no, 2)},
        {"1G0P", one(CodeKind::LetterCode, ExactValue::of(1, 9), 2, 2)},
        {"0R0", one(CodeKind::LetterCode, ExactValue::of(0, 0), no, 0)}, // zeros are no figures
        // L is the decimal point of milliohms; last, it is the 0.01 % tolerance letter.
        {"1L5", one(CodeKind::LetterCode, ExactValue::of(15, -4), no, 2)},
        // Milliohms are written with R and three more zeros, which must fit a code too.
        {"L12345678", one(CodeKind::LetterCode, ExactValue::of(12345678, -11), no, 8)},
        {"L123456789", {}},
        {"1l5", one(CodeKind::LetterCode, ExactValue::of(15, -4), no, 2)},
        {"L47", one(CodeKind::LetterCode, ExactValue::of(47, -5), no, 2)},
        {"47L", one(CodeKind::LetterCode, ExactValue::of(47, -3), no, 2)},
        {"1L5J", one(CodeKind::LetterCode, ExactValue::of(15, -4), 500, 2)},
        {"4L7L", one(CodeKind::LetterCode, ExactValue::of(47, -4), 1, 2)},
        {"4K7L", one(CodeKind::LetterCode, ExactValue::of(47, 2), 1, 2)},
        {"4k7l", one(CodeKind::LetterCode, ExactValue::of(47, 2), 1, 2)},
        {"R47L", one(CodeKind::LetterCode, ExactValue::of(47, -2), 1, 2)},
        {"0", one(CodeKind::ZeroOhmLink, ExactValue::of(0, 0), no, 0)},
        {"000", one(CodeKind::ZeroOhmLink, ExactValue::of(0, 0), no, 0)},
        {"0000", one(CodeKind::ZeroOhmLink, ExactValue::of(0, 0), no, 0)},
        // R is a decimal point in the letter code and 10^-2 in EIA-96.
        {"10R",
            {PrintedValue{CodeKind::Eia96, ExactValue::of(124, -2), no, 3},
                PrintedValue{CodeKind::LetterCode, ExactValue::of(1, 1), no, 2}}},
        {"01R",
            {PrintedValue{CodeKind::Eia96, ExactValue::of(1, 0), no, 3},
                PrintedValue{CodeKind::LetterCode, ExactValue::of(1, 0), no, 1}}},
        {"00", {}},
        {"47", {}},
        {"001", {}},
        {"0001", {}},
        {"12345", {}},
        {"97A", {}},
        {"00A", {}},
        {"01I", {}},
        {"4K7X", {}},
        {"4K7JJ", {}},
        {"L", {}},
        {"LJ", {}},
        {"4K7LL", {}},
        {"1L5L5", {}},
        {"1L5R", {}},
        {"4R7R", {}},
        {"4K7K7", {}},
        {"K", {}},
        {"RJ", {}},
        {"4.7k", {}},
        {"4K7 ", {}},
        {"", {}},
        {"1234567890123R", {}},
        {"\xc3\xa9K7", {}},
    };
    for (const auto &[word, readings] : rows)
        QTest::newRow(*word ? word : "empty") << QString::fromUtf8(word) << readings;
}

void TestMarkings::printedCodesRead()
{
    QFETCH(QString, word);
    QFETCH(PrintedValues, readings);
    const PrintedValues read = markings::readPrintedCode(word.toStdString());
    QCOMPARE(read.size(), readings.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        QCOMPARE(read[i].kind, readings[i].kind);
        QCOMPARE(read[i].ohms, readings[i].ohms);
        QCOMPARE(read[i].toleranceBasisPoints, readings[i].toleranceBasisPoints);
        QCOMPARE(read[i].figures, readings[i].figures);
    }
}

// Every word of three and four digits: the figures, then the number of zeros.
void TestMarkings::everyDigitCodeReadsAsItsDigits()
{
    for (const int length : {3, 4}) {
        const int count = length == 3 ? 1000 : 10000;
        for (int n = 0; n < count; ++n) {
            std::string word = std::to_string(n);
            word.insert(0, static_cast<std::size_t>(length) - word.size(), '0');
            const long long figures = std::stoll(word.substr(0, word.size() - 1));
            const int zeros = word.back() - '0';
            const auto read = markings::readDigitCode(word);
            if (n == 0) {
                QVERIFY(read && read->kind == CodeKind::ZeroOhmLink && read->ohms == ExactValue());
                continue;
            }
            QVERIFY2(read.has_value() == (figures != 0), word.c_str());
            if (!read)
                continue;
            long long ohms = figures;
            for (int i = 0; i < zeros; ++i)
                ohms *= 10;
            QVERIFY2(read->ohms == ExactValue::of(ohms, 0) && read->figures == length - 1
                    && read->kind == (length == 3 ? CodeKind::ThreeDigit : CodeKind::FourDigit)
                    && !read->toleranceBasisPoints,
                word.c_str());
        }
    }
}

// Every two digits with every letter in both cases, against the EIA-96 table as published.
void TestMarkings::everyEia96CodeReadsAsItsTable()
{
    // clang-format off
    const std::array<int, 96> values = {
        100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
        147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
        215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
        316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
        464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
        681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
    };
    // clang-format on
    const std::map<char, int> exponents = {{'Z', -3}, {'Y', -2}, {'R', -2}, {'X', -1}, {'S', -1}, {'A', 0},
        {'B', 1}, {'H', 1}, {'C', 2}, {'D', 3}, {'E', 4}, {'F', 5}};
    int valid = 0;
    for (int code = 0; code <= 99; ++code) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            for (const bool lower : {false, true}) {
                const std::string word = (code < 10 ? "0" : "") + std::to_string(code)
                    + static_cast<char>(lower ? letter - 'A' + 'a' : letter);
                const auto read = markings::readEia96Code(word);
                const auto exponent = exponents.find(letter);
                const bool expected = code >= 1 && code <= 96 && exponent != exponents.end();
                QVERIFY2(read.has_value() == expected, word.c_str());
                if (!read)
                    continue;
                QVERIFY2(read->kind == CodeKind::Eia96
                        && read->ohms
                            == ExactValue::of(values[static_cast<std::size_t>(code - 1)], exponent->second)
                        && !read->toleranceBasisPoints,
                    word.c_str());
                ++valid;
            }
        }
    }
    QCOMPARE(valid, 96 * 12 * 2);
}

void TestMarkings::usualTolerancesOfCodes_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<OptionalCode>("basisPoints");
    QTest::newRow("three digits") << "472" << OptionalCode(500);
    QTest::newRow("four digits") << "4702" << OptionalCode(100);
    QTest::newRow("EIA-96") << "01C" << OptionalCode(100);
    QTest::newRow("two figures") << "4K7" << OptionalCode(500);
    QTest::newRow("three figures") << "4K75" << OptionalCode(100);
    QTest::newRow("1R00 has three figures as printed") << "1R00" << OptionalCode(100);
    // Zeros that only hold the place of the first figure are none.
    QTest::newRow("R047 has two figures, as R47") << "R047" << OptionalCode(500);
    QTest::newRow("R0015 has two figures, as 1L5") << "R0015" << OptionalCode(500);
    QTest::newRow("R0100 has three figures") << "R0100" << OptionalCode(100);
    QTest::newRow("zero-ohm link") << "000" << OptionalCode();
}

void TestMarkings::usualTolerancesOfCodes()
{
    QFETCH(QString, word);
    QFETCH(OptionalCode, basisPoints);
    const auto read = markings::readPrintedCode(word.toStdString());
    QCOMPARE(read.size(), std::size_t(1));
    QCOMPARE(markings::usualTolerance(read.front()), basisPoints);
}

QTEST_GUILESS_MAIN(TestMarkings)
#include "tst_markings.moc"
