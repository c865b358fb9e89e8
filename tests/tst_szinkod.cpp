// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the szinkod command and the core functions under it: names, E-series, exact values.

#include "command.h"
#include "markings/eseries.h"
#include "reference.h"

#include <QProcess>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char **environ;
#endif

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

using namespace reference;

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result runCommand(const QStringList &args)
{
    std::vector<std::string> owned;
    for (const QString &arg : args)
        owned.push_back(arg.toStdString());
    const std::vector<std::string_view> views(owned.begin(), owned.end());
    std::ostringstream out, err;
    const int status = szinkod::run(views, out, err);
    return {status, out.str(), err.str()};
}

// The "key  value" lines of a decode, by key.
std::map<std::string, std::string> fields(const std::string &output)
{
    std::map<std::string, std::string> result;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        const auto value = line.find_first_not_of(' ', space);
        result[line.substr(0, space)] = value == std::string::npos ? "" : line.substr(value);
    }
    return result;
}

// Exact decimal ohms of digits x 10^exponent, written here independently of the program.
std::string decimalOhms(long long digits, int exponent)
{
    while (digits != 0 && digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    std::string text = std::to_string(digits);
    if (exponent >= 0)
        return text + std::string(static_cast<std::size_t>(exponent), '0');
    const auto fraction = static_cast<std::size_t>(-exponent);
    if (text.size() <= fraction)
        text.insert(0, fraction - text.size() + 1, '0');
    text.insert(text.end() - static_cast<std::ptrdiff_t>(fraction), '.');
    return text;
}

// The rest of the colour code as IEC 60062:2016 gives it, written out here apart from the
// program's tables: pink, tolerances of four bands in percent (the window's five among them)
// and in basis points, and temperature coefficients.
constexpr int Pink = 12;
const std::map<int, std::string> tolerancePercentOfRow = {{Silver, "10"}, {Gold, "5"}, {Brown, "1"},
    {Red, "2"}, {Orange, "0.05"}, {Yellow, "0.02"}, {Green, "0.5"}, {Blue, "0.25"}, {Violet, "0.1"},
    {Grey, "0.01"}};
const std::map<std::string, int> basisPointsOfPercent = {{"20", 2000}, {"10", 1000}, {"5", 500}, {"2", 200},
    {"1", 100}, {"0.5", 50}, {"0.25", 25}, {"0.1", 10}, {"0.05", 5}, {"0.02", 2}, {"0.01", 1}};
const std::map<int, int> ppmOfRow = {{Black, 250}, {Brown, 100}, {Red, 50}, {Orange, 15}, {Yellow, 25},
    {Green, 20}, {Blue, 10}, {Violet, 5}, {Grey, 1}};
const std::map<std::string, std::pair<std::string, char>> seriesAndLetterOfTolerance = {{"20", {"E6", 'M'}},
    {"10", {"E12", 'K'}}, {"5", {"E24", 'J'}}, {"2", {"E48", 'G'}}, {"1", {"E96", 'F'}},
    {"0.5", {"E192", 'D'}}, {"0.25", {"E192", 'C'}}, {"0.1", {"E192", 'B'}}, {"0.05", {"E192", 'W'}},
    {"0.02", {"E192", 'P'}}, {"0.01", {"E192", 'L'}}};

// The lowest and highest value of digits x 10^exponent ohms within the tolerance, exactly.
std::string rangeOhms(long long digits, int exponent, const std::string &percent)
{
    const long long basisPoints = basisPointsOfPercent.at(percent);
    return decimalOhms(digits * (10000 - basisPoints), exponent - 4) + " to "
        + decimalOhms(digits * (10000 + basisPoints), exponent - 4);
}

bool inSeries(const std::string &name, int threeDigits)
{
    static const std::map<std::string, std::span<const std::int16_t>> series
        = {{"E6", markings::e6}, {"E12", markings::e12}, {"E24", markings::e24},
            {"E48", markings::e48}, {"E96", markings::e96}, {"E192", markings::e192}};
    const auto values = series.at(name);
    return std::binary_search(values.begin(), values.end(), threeDigits);
}

QString word(std::optional<int> colour)
{
    return !colour        ? QStringLiteral("-")
        : *colour == Pink ? QStringLiteral("rózsaszín")
                          : QString::fromStdString(captionOfColour[*colour]);
}

// A multiplier colour's power of ten.
int exponentOfRow(int row)
{
    return row == Pink ? -3 : row - Black;
}

} // namespace

class TestSzinkod : public QObject {
    Q_OBJECT

private slots:
    void commandLines_data();
    void commandLines();
    void decodeAgreesWithWindowOverEveryReachableSelection();
    void encodeThenDecodeGivesTheValueBack();
    void theInstalledCommandReportsBadInputByStatus();
    void invalidUtf8IsShownEscaped();
    void everyThreeAndFourBandMarkingDecodes();
    void everySixBandMarkingIsListedOnce();
    void sixBandsReadTheirFirstFiveAsFiveBands();
    void encodeThenDecodeGivesTheValueBackForEveryLength();
    void aListingIsBoundedUnlessAllIsAsked();
    void helpExamplesWorkAndHeadingsSuitAManPage();
    void aFailedWriteExitsWithOne_data();
    void aFailedWriteExitsWithOne();
    void aClosedPipeEndsItSilentlyBySigpipe();
};

void TestSzinkod::commandLines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("decode, not standard, no reversal")
        << QStringList{"sárga", "ibolya", "fekete", "barna", "barna"} << 0
        << "value      \"  4.700\"\n"
           "unit       \"kOhm\"\n"
           "tolerance  \" 1    %\"\n"
           "ohms       4700\n"
           "range      4653 to 4747\n"
           "iec        4K7F\n"
           "series     E96: not a standard value; nearest 4640 and 4750\n"
           "reversed   not a valid reading: Sárga is not offered in band 5\n"
        << "";
    QTest::newRow("decode, both readings standard")
        << QStringList{"brown", "black", "black", "brown", "brown"} << 0
        << "value      \"1000.000\"\n"
           "unit       \"Ohm\"\n"
           "tolerance  \" 1    %\"\n"
           "ohms       1000\n"
           "range      990 to 1010\n"
           "iec        1K0F\n"
           "series     E96: standard value\n"
           "reversed   Barna Barna Fekete Fekete Barna: \"110.000\" \"Ohm\" \" 1    %\", ohms 110, range 108"
           ".9 to 111.1, series E96: standard value\n"
           "standard   both readings\n"
        << "";
    QTest::newRow("decode, only the reversed reading standard")
        << QStringList{"Ibolya", "Fekete", "Fekete", "Zöld", "Barna"} << 0
        << "value      \" 70.000\"\n"
           "unit       \"MOhm\"\n"
           "tolerance  \" 1    %\"\n"
           "ohms       70000000\n"
           "range      69300000 to 70700000\n"
           "iec        70MF\n"
           "series     E96: not a standard value; nearest 69800000 and 71500000\n"
           "reversed   Barna Zöld Fekete Fekete Ibolya: \"150.000\" \"Ohm\" \" 0,1  %\", ohms 150, range 149"
           ".85 to 150.15, series E192: standard value\n"
           "standard   the reversed reading\n"
        << "";
    QTest::newRow("decode, unpicked bands, no tolerance")
        << QStringList{"-", "voros", "VÖRÖS", "arany", "-"} << 0
        << "value      \"  2.200\"\n"
           "unit       \"Ohm\"\n"
           "tolerance  \"\"\n"
           "reading    incomplete: bands 1, 5 not picked, so there is no value, range, letter code or "
           "series\n"
           "reversed   not a valid reading: a band is not picked\n"
        << "";
    QTest::newRow("decode, nothing picked")
        << QStringList{"-", "-", "-", "-", "-"} << 0
        << "value      \"  0.000\"\n"
           "unit       \"Ohm\"\n"
           "tolerance  \"\"\n"
           "reading    incomplete: bands 1, 2, 3, 4, 5 not picked, so there is no value, range, letter"
           " code or series\n"
           "reversed   not a valid reading: a band is not picked\n"
        << "";
    QTest::newRow("decode as JSON")
        << QStringList{"--json", "brown", "black", "black", "-", "red"} << 0
        << "{\"colours\":[\"Barna\",\"Fekete\",\"Fekete\",null,\"Vörös\"],\"complete\":false,\"value\":\"  0.100\",\"un"
           "it\":\"Ohm\",\"tolerance\":\" 2    %\",\"tolerancePercent\":2,\"ohms\":null,\"range\":null,\"iec\":null,\""
           "series\":null,\"ppmPerKelvin\":null,\"fromOtherEnd\":false,\"reversed\":{\"valid\":false,\"reason\":\""
           "a band is not picked\",\"colours\":null,\"complete\":null,\"value\":null,\"unit\":null,\"tolerance\":"
           "null,\"tolerancePercent\":null,\"ohms\":null,\"range\":null,\"iec\":null,\"series\":null,\"ppmPerKelv"
           "in\":null}}\n"
        << "";
    QTest::newRow("encode with tolerance")
        << QStringList{"--encode", "4K7", "1%"} << 0 << "Sárga Ibolya Fekete Barna Barna\n"
        << "";
    QTest::newRow("encode 4.7k, no tolerance")
        << QStringList{"--encode", "4.7k"} << 0 << "Sárga Ibolya Fekete Barna -\n"
        << "";
    QTest::newRow("encode 2.2M, 0,25 %")
        << QStringList{"--encode", "2.2M", "0,25"} << 0 << "Vörös Vörös Fekete Sárga Kék\n"
        << "";
    QTest::newRow("encode 4R7 as JSON") << QStringList{"--json", "--encode", "4R7"} << 0
                                        << "{\"colours\":[\"Sárga\",\"Ibolya\",\"Fekete\",\"Ezüst\",null]}\n"
                                        << "";
    QTest::newRow("encode the smallest")
        << QStringList{"--encode", "1"} << 0 << "Barna Fekete Fekete Ezüst -\n"
        << "";
    QTest::newRow("encode the largest")
        << QStringList{"--encode", "999G"} << 0 << "Fehér Fehér Fehér Fehér -\n"
        << "";

    const QString none;
    QTest::newRow("unknown colour")
        << QStringList{"sárga", "lilla", "fekete", "barna", "barna"} << 2
        << none
        << "szinkod: band 2: 'lilla' is not a colour; band 2 takes Fekete, Barna, Vörös, Narancs, Sárg"
           "a, Zöld, Kék, Ibolya, Szürke, Fehér or -\n";
    QTest::newRow("colour not offered in band 1")
        << QStringList{"black", "red", "red", "red", "red"} << 2 << none
        << "szinkod: band 1: Fekete is not offered; band 1 takes Barna, Vörös, Narancs, Sárga, Zöld, Kék, "
           "Ibolya, Szürke, Fehér or -\n";
    QTest::newRow("colour not offered in band 5")
        << QStringList{"red", "red", "red", "red", "gold"} << 2 << none
        << "szinkod: band 5: Arany is not offered; band 5 takes Barna, Vörös, Zöld, Kék, Ibolya or -\n";
    QTest::newRow("too few words")
        << QStringList{"red", "red"} << 2 << none
        << "szinkod: decoding takes 3 to 6 band words (a colour or - each), got 2; see --help\n";
    QTest::newRow("too many words")
        << QStringList{"red", "red", "red", "red", "red", "red", "red"} << 2 << none
        << "szinkod: decoding takes 3 to 6 band words (a colour or - each), got 7; see --help\n";
    QTest::newRow("no words")
        << QStringList{} << 2 << none
        << "szinkod: decoding takes 3 to 6 band words (a colour or - each), got 0; see --help\n";
    QTest::newRow("unparsable value")
        << QStringList{"--encode", "4.7x"} << 2 << none
        << "szinkod: '4.7x' is not a value; write it like 4.7k, 4K7, 4700, 2R2 or 2.2M\n";
    QTest::newRow("two decimal points")
        << QStringList{"--encode", "4K7.1"} << 2 << none
        << "szinkod: '4K7.1' is not a value; write it like 4.7k, 4K7, 4700, 2R2 or 2.2M\n";
    QTest::newRow("too small a multiplier")
        << QStringList{"--encode", "0.1"} << 2 << none
        << "szinkod: 0.1 ohm cannot be marked: needs a multiplier of 10^-3; the bands offer 10^-2 to 10^9\n";
    QTest::newRow("below one ohm")
        << QStringList{"--encode", "R47"} << 2 << none
        << "szinkod: 0.47 ohm cannot be marked: needs a multiplier of 10^-3; the bands offer 10^-2 to 10^9\n";
    QTest::newRow("too many digits")
        << QStringList{"--encode", "4.75k1"} << 2 << none
        << "szinkod: '4.75k1' is not a value; write it like 4.7k, 4K7, 4700, 2R2 or 2.2M\n";
    QTest::newRow("four significant digits")
        << QStringList{"--encode", "4701"} << 2 << none
        << "szinkod: 4701 ohm cannot be marked: needs 4 significant digits; the bands mark three\n";
    QTest::newRow("zero") << QStringList{"--encode", "0"} << 2 << none
                          << "szinkod: 0 ohm cannot be marked: 0 ohm has no colour marking\n";
    QTest::newRow("unmarked tolerance")
        << QStringList{"--encode", "4k7", "5%"} << 2 << none
        << "szinkod: '5%' is not a tolerance the bands mark; they mark 1, 2, 0.5, 0.25, 0.1 %\n";
    QTest::newRow("encode without a value")
        << QStringList{"--encode"} << 2 << none
        << "szinkod: --encode takes a value and optionally a tolerance in percent; see --help\n";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << 2 << none
                                    << "szinkod: unknown option '--colour'; see --help\n";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "szinkod 1.0.0\n"
                             << "";

    // Three, four and six bands.
    QTest::newRow("three bands, 20 %, reversed reading not standard")
        << QStringList{"barna", "fekete", "vörös"} << 0
        << "tolerance  20 %\n"
           "ohms       1000\n"
           "range      800 to 1200\n"
           "iec        1K0M\n"
           "series     E6: standard value\n"
           "reversed   Vörös Fekete Barna: tolerance 20 %, ohms 200, range 160 to 240, series E6: not "
           "a standard value; nearest 150 and 220\n"
           "standard   this reading\n"
        << "";
    QTest::newRow("four bands, read the same from both ends")
        << QStringList{"barna", "fekete", "fekete", "barna"} << 0
        << "tolerance  1 %\n"
           "ohms       10\n"
           "range      9.9 to 10.1\n"
           "iec        10RF\n"
           "series     E96: standard value\n"
           "reversed   Barna Fekete Fekete Barna: tolerance 1 %, ohms 10, range 9.9 to 10.1, series E9"
           "6: standard value\n"
           "standard   both readings\n"
        << "";
    QTest::newRow("four bands, grey 0.01 % calls for E192")
        << QStringList{"kék", "szürke", "barna", "szürke"} << 0
        << "tolerance  0.01 %\n"
           "ohms       680\n"
           "range      679.932 to 680.068\n"
           "iec        680RL\n"
           "series     E192: not a standard value; nearest 673 and 681\n"
           "reversed   Szürke Barna Szürke Kék: tolerance 0.25 %, ohms 8100000000, range 8079750000 to"
           " 8120250000, series E192: not a standard value; nearest 8060000000 and 8160000000\n"
           "standard   neither reading\n"
        << "";
    QTest::newRow("four bands below one ohm keep two figures")
        << QStringList{"barna", "fekete", "ezüst", "arany"} << 0
        << "tolerance  5 %\n"
           "ohms       0.1\n"
           "range      0.095 to 0.105\n"
           "iec        R10J\n"
           "series     E24: standard value\n"
           "reversed   not a valid reading: Arany is not offered in band 1\n"
        << "";
    QTest::newRow("four bands, silver 10 % as JSON")
        << QStringList{"--json", "sárga", "ibolya", "ezüst", "ezüst"} << 0
        << "{\"colours\":[\"Sárga\",\"Ibolya\",\"Ezüst\",\"Ezüst\"],\"complete\":true,\"value\":null,\"unit\":null,\"to"
           "lerance\":null,\"tolerancePercent\":10,\"ohms\":0.47,\"range\":{\"min\":0.423,\"max\":0.517},\"iec\":\"R"
           "47K\",\"series\":{\"name\":\"E12\",\"standard\":true},\"ppmPerKelvin\":null,\"fromOtherEnd\":false,\"rev"
           "ersed\":{\"valid\":false,\"reason\":\"Ezüst is not offered in band 1\",\"colours\":null,\"complete\":"
           "null,\"value\":null,\"unit\":null,\"tolerance\":null,\"tolerancePercent\":null,\"ohms\":null,\"range\""
           ":null,\"iec\":null,\"series\":null,\"ppmPerKelvin\":null}}\n"
        << "";
    QTest::newRow("six bands, both readings standard")
        << QStringList{"barna", "zöld", "fekete", "fekete", "barna", "barna"} << 0
        << "value      \"150.000\"\n"
           "unit       \"Ohm\"\n"
           "tolerance  \" 1    %\"\n"
           "ohms       150\n"
           "range      148.5 to 151.5\n"
           "iec        150RF\n"
           "series     E96: standard value\n"
           "tempco     100 ppm/K\n"
           "reversed   Barna Barna Fekete Fekete Zöld Barna: \"110.000\" \"Ohm\" \" 0,5  %\", ohms 110, rang"
           "e 109.45 to 110.55, series E192: standard value, tempco 100 ppm/K\n"
           "standard   both readings\n"
        << "";
    QTest::newRow("six bands with the window's unpicked bands")
        << QStringList{"-", "vörös", "vörös", "arany", "-", "kék"} << 0
        << "value      \"  2.200\"\n"
           "unit       \"Ohm\"\n"
           "tolerance  \"\"\n"
           "reading    incomplete: bands 1, 5 not picked, so there is no value, range, letter code or "
           "series\n"
           "tempco     10 ppm/K\n"
           "reversed   not a valid reading: a band is not picked\n"
        << "";
    QTest::newRow("six bands as JSON")
        << QStringList{"--json", "barna", "zöld", "fekete", "fekete", "barna", "szürke"} << 0
        << "{\"colours\":[\"Barna\",\"Zöld\",\"Fekete\",\"Fekete\",\"Barna\",\"Szürke\"],\"complete\":true,\"value\":\"15"
           "0.000\",\"unit\":\"Ohm\",\"tolerance\":\" 1    %\",\"tolerancePercent\":1,\"ohms\":150,\"range\":{\"min\":1"
           "48.5,\"max\":151.5},\"iec\":\"150RF\",\"series\":{\"name\":\"E96\",\"standard\":true},\"ppmPerKelvin\":1,\""
           "fromOtherEnd\":false,\"reversed\":{\"valid\":true,\"reason\":null,\"colours\":[\"Szürke\",\"Barna\",\"Fe"
           "kete\",\"Fekete\",\"Zöld\",\"Barna\"],\"complete\":true,\"value\":\"810.000\",\"unit\":\"Ohm\",\"tolerance\":"
           "\" 0,5  %\",\"tolerancePercent\":0.5,\"ohms\":810,\"range\":{\"min\":805.95,\"max\":814.05},\"iec\":\"810"
           "RD\",\"series\":{\"name\":\"E192\",\"standard\":false,\"below\":806,\"above\":816},\"ppmPerKelvin\":100}}"
           "\n"
        << "";
    QTest::newRow("four bands: black is no tolerance")
        << QStringList{"red", "red", "red", "black"} << 2
        << none
        << "szinkod: band 4: Fekete is not offered; band 4 takes Ezüst, Arany, Barna, Vörös, Narancs, "
           "Sárga, Zöld, Kék, Ibolya, Szürke\n";
    QTest::newRow("six bands: white is no temperature coefficient")
        << QStringList{"red", "black", "red", "red", "red", "white"} << 2 << none
        << "szinkod: band 6: Fehér is not offered; band 6 takes Fekete, Barna, Vörös, Narancs, Sárga, Zöld, "
           "Kék, "
           "Ibolya, Szürke\n";
    QTest::newRow("three bands cannot leave a band unpicked")
        << QStringList{"red", "-", "red"} << 2 << none
        << "szinkod: band 2: only bands 1 to 5 of five or six can be left unpicked (-); band 2 takes Fekete, "
           "Barna, Vörös, Narancs, Sárga, Zöld, Kék, Ibolya, Szürke, Fehér\n";

    // Look-alike colours.
    QTest::newRow("alternatives, both ends")
        << QStringList{"barna/vörös", "fekete", "fekete", "barna", "barna"} << 0
        << "readings   4 valid (4 standard)\n"
           "standard   Barna Fekete Fekete Barna Barna: 1000 ohm, 1 % (990 to 1010), E96\n"
           "standard   Vörös Fekete Fekete Barna Barna: 2000 ohm, 1 % (1980 to 2020), E96\n"
           "standard   Barna Barna Fekete Fekete Barna (reversed): 110 ohm, 1 % (108.9 to 111.1), E96\n"
           "standard   Barna Barna Fekete Fekete Vörös (reversed): 110 ohm, 2 % (107.8 to 112.2), E48\n"
        << "";
    QTest::newRow("alternatives, standard values first")
        << QStringList{"barna/vörös/narancs", "fekete/barna", "vörös", "arany"} << 0
        << "readings   6 valid (4 standard)\n"
           "standard   Barna Fekete Vörös Arany: 1000 ohm, 5 % (950 to 1050), E24\n"
           "standard   Barna Barna Vörös Arany: 1100 ohm, 5 % (1045 to 1155), E24\n"
           "standard   Vörös Fekete Vörös Arany: 2000 ohm, 5 % (1900 to 2100), E24\n"
           "standard   Narancs Fekete Vörös Arany: 3000 ohm, 5 % (2850 to 3150), E24\n"
           "other      Vörös Barna Vörös Arany: 2100 ohm, 5 % (1995 to 2205), E24\n"
           "other      Narancs Barna Vörös Arany: 3100 ohm, 5 % (2945 to 3255), E24\n"
        << "";
    QTest::newRow("alternatives in a band left unpicked, six bands")
        << QStringList{"-", "vörös", "vörös", "arany", "barna/-", "kék/ibolya"} << 2
        << none
        << "szinkod: no reading of these colours is valid, as written or from the other end; see --hel"
           "p\n";
    QTest::newRow("a colour not offered as written may be read from the other end")
        << QStringList{"arany", "vörös/narancs", "ibolya", "sárga"} << 0
        << "readings   2 valid (2 standard)\n"
           "standard   Sárga Ibolya Vörös Arany (reversed): 4700 ohm, 5 % (4465 to 4935), E24\n"
           "standard   Sárga Ibolya Narancs Arany (reversed): 47000 ohm, 5 % (44650 to 49350), E24\n"
        << "";
    QTest::newRow("alternatives as JSON")
        << QStringList{"--json", "barna", "fekete", "vörös/arany"} << 0
        << "{\"bands\":3,\"count\":3,\"standardCount\":2,\"listed\":3,\"readings\":[{\"colours\":[\"Barna\",\"Fekete\""
           ",\"Vörös\"],\"complete\":true,\"value\":null,\"unit\":null,\"tolerance\":null,\"tolerancePercent\":20,"
           "\"ohms\":1000,\"range\":{\"min\":800,\"max\":1200},\"iec\":\"1K0M\",\"series\":{\"name\":\"E6\",\"standard\":t"
           "rue},\"ppmPerKelvin\":null,\"reversed\":false,\"standard\":true},{\"colours\":[\"Barna\",\"Fekete\",\"A"
           "rany\"],\"complete\":true,\"value\":null,\"unit\":null,\"tolerance\":null,\"tolerancePercent\":20,\"oh"
           "ms\":1,\"range\":{\"min\":0.8,\"max\":1.2},\"iec\":\"1R0M\",\"series\":{\"name\":\"E6\",\"standard\":true},\"p"
           "pmPerKelvin\":null,\"reversed\":false,\"standard\":true},{\"colours\":[\"Vörös\",\"Fekete\",\"Barna\"],"
           "\"complete\":true,\"value\":null,\"unit\":null,\"tolerance\":null,\"tolerancePercent\":20,\"ohms\":200"
           ",\"range\":{\"min\":160,\"max\":240},\"iec\":\"200RM\",\"series\":{\"name\":\"E6\",\"standard\":false,\"below"
           "\":150,\"above\":220},\"ppmPerKelvin\":null,\"reversed\":true,\"standard\":false}]}\n"
        << "";
    QTest::newRow("no valid reading")
        << QStringList{"fekete/ezüst", "?", "?", "?", "?"} << 2 << none
        << "szinkod: no reading of these colours is valid, as written or from the other end; see --help\n";
    QTest::newRow("an unknown alternative")
        << QStringList{"barna/lilla", "fekete", "fekete"} << 2
        << none
        << "szinkod: band 1: 'lilla' is not a colour; band 1 takes Barna, Vörös, Narancs, Sárga, Zöld,"
           " Kék, Ibolya, Szürke, Fehér\n";
    QTest::newRow("an empty alternative") << QStringList{"barna/", "fekete", "fekete"} << 2 << none
                                          << "szinkod: band 1: '' is not a colour; band 1 takes Barna, "
                                             "Vörös, Narancs, Sárga, Zöld, Kék, Ibolya, "
                                             "Szürke, Fehér\n";

    // Encoding three, four and six bands.
    QTest::newRow("encode three bands")
        << QStringList{"--bands", "3", "--encode", "4k7"} << 0 << "Sárga Ibolya Vörös\n"
        << "";
    QTest::newRow("encode three bands, 20 % said")
        << QStringList{"--bands=3", "--encode", "4k7", "20%"} << 0 << "Sárga Ibolya Vörös\n"
        << "";
    QTest::newRow("encode four bands below one ohm")
        << QStringList{"--bands", "4", "--encode", "R10", "10"} << 0 << "Barna Fekete Ezüst Ezüst\n"
        << "";
    QTest::newRow("encode six bands as JSON")
        << QStringList{"--json", "--bands", "6", "--encode", "10k", "0.1", "25ppm/K"} << 0
        << "{\"colours\":[\"Barna\",\"Fekete\",\"Fekete\",\"Vörös\",\"Ibolya\",\"Sárga\"]}\n"
        << "";
    QTest::newRow("three bands mark only 20 %") << QStringList{"--bands", "3", "--encode", "4k7",
        "5"} << 2 << none << "szinkod: '5' is not a tolerance the bands mark; they mark 20 %\n";
    QTest::newRow("four bands need a tolerance")
        << QStringList{"--bands", "4", "--encode", "4k7"} << 2 << none
        << "szinkod: --encode with four bands takes a value and a tolerance in percent; see --help\n";
    QTest::newRow("four bands mark two figures")
        << QStringList{"--bands", "4", "--encode", "4.75k", "5"} << 2 << none
        << "szinkod: 4750 ohm cannot be marked: needs 3 significant digits; the bands mark two\n";
    QTest::newRow("four bands mark 0.01 ohm with pink")
        << QStringList{"--bands", "4", "--encode", "0.01", "5"} << 0
        << "Barna Fekete Rózsaszín Arany\n"
        << "";
    QTest::newRow("four bands, 20 % has no colour")
        << QStringList{"--bands", "4", "--encode", "4k7", "20"} << 2
        << none
        << "szinkod: '20' is not a tolerance the bands mark; they mark 10, 5, 1, 2, 0.05, 0.02, 0.5, 0"
           ".25, 0.1, 0.01 %\n";
    QTest::newRow("six bands need a temperature coefficient")
        << QStringList{"--bands", "6", "--encode", "4k7", "1"} << 2 << none
        << "szinkod: --encode with six bands takes a value, a tolerance in percent and a temperature "
           "coefficient in ppm/K; see --help\n";
    QTest::newRow("an unmarked temperature coefficient")
        << QStringList{"--bands", "6", "--encode", "4k7", "1", "30"} << 2 << none
        << "szinkod: '30' is not a temperature coefficient the sixth band marks; it marks 250, 100, 50, 15, "
           "25, 20, 10, 5, 1 ppm/K\n";
    QTest::newRow("--bands out of range") << QStringList{"--bands", "7", "--encode", "4k7"} << 2 << none
                                          << "szinkod: --bands takes 3, 4, 5 or 6, not '7'\n";
    QTest::newRow("--bands without a count") << QStringList{"--encode", "4k7", "--bands"} << 2 << none
                                             << "szinkod: --bands takes 3, 4, 5 or 6, not ''\n";
    QTest::newRow("--bands is for encoding") << QStringList{"--bands", "4", "red", "red", "red",
        "red"} << 2 << none << "szinkod: --bands goes with --encode; a reading has as many bands as words\n";

    // Terminal manners.
    QTest::newRow("-- ends the options")
        << QStringList{"--json", "--", "-", "-", "-", "-", "-"} << 0
        << "{\"colours\":[null,null,null,null,null],\"complete\":false,\"value\":\"  0.000\",\"unit\":\"Ohm\",\"tol"
           "erance\":\"\",\"tolerancePercent\":null,\"ohms\":null,\"range\":null,\"iec\":null,\"series\":null,\"ppmP"
           "erKelvin\":null,\"fromOtherEnd\":false,\"reversed\":{\"valid\":false,\"reason\":\"a band is not pick"
           "ed\",\"colours\":null,\"complete\":null,\"value\":null,\"unit\":null,\"tolerance\":null,\"tolerancePer"
           "cent\":null,\"ohms\":null,\"range\":null,\"iec\":null,\"series\":null,\"ppmPerKelvin\":null}}\n"
        << "";
    QTest::newRow("after -- a dash word is a band word")
        << QStringList{"--", "-x", "red", "red"} << 2 << none
        << "szinkod: band 1: '-x' is not a colour; band 1 takes Barna, Vörös, Narancs, Sárga, Zöld, Kék, "
           "Ibolya, "
           "Szürke, Fehér\n";
    QTest::newRow("encode after --") << QStringList{"--encode", "--", "4k7"} << 0
                                     << "Sárga Ibolya Fekete Barna -\n"
                                     << "";
    QTest::newRow("a short unknown option") << QStringList{"-x", "red", "red", "red"} << 2 << none
                                            << "szinkod: unknown option '-x'; see --help\n";
    QTest::newRow("decomposed accents")
        << QStringList{"Sa\u0301rga", "ibolya", "vo\u0308ro\u0308s", "arany"} << 0
        << "tolerance  5 %\n"
           "ohms       4700\n"
           "range      4465 to 4935\n"
           "iec        4K7J\n"
           "series     E24: standard value\n"
           "reversed   not a valid reading: Arany is not offered in band 1\n"
        << "";
    QTest::newRow("decomposed capitals and double acute")
        << QStringList{"SA\u0301RGA", "ibolya", "VO\u030BRO\u030BS", "arany"} << 0
        << "tolerance  5 %\n"
           "ohms       4700\n"
           "range      4465 to 4935\n"
           "iec        4K7J\n"
           "series     E24: standard value\n"
           "reversed   not a valid reading: Arany is not offered in band 1\n"
        << "";
    const QString band1Takes
        = "; band 1 takes Barna, Vörös, Narancs, Sárga, Zöld, Kék, Ibolya, Szürke, Fehér\n";
    QTest::newRow("a newline stays on one line") << QStringList{
        "vö\nrös", "red", "red"} << 2 << none << "szinkod: band 1: 'vö\\nrös' is not a colour" + band1Takes;
    QTest::newRow("escape sequences are shown, not sent") << QStringList{"\x1b]0;owned\x07\x1b[2J", "red",
        "red"} << 2 << none << "szinkod: band 1: '\\x1b]0;owned\\x07\\x1b[2J' is not a colour" + band1Takes;
    QTest::newRow("C1 controls and backslashes are shown") << QStringList{QString("a\u009bb\\"), "red",
        "red"} << 2 << none << "szinkod: band 1: 'a\\u009bb\\\\' is not a colour" + band1Takes;
    QTest::newRow("a long word is shortened")
        << QStringList{QString(100000, 'x'), "red", "red"} << 2 << none
        << "szinkod: band 1: '" + QString(40, 'x') + "... (100000 bytes)' is not a colour" + band1Takes;
    QTest::newRow("a hostile value")
        << QStringList{"--encode", "4k7\n\x1b[0m"} << 2 << none
        << "szinkod: '4k7\\n\\x1b[0m' is not a value; write it like 4.7k, 4K7, 4700, 2R2 or 2.2M\n";
    QTest::newRow("a hostile option")
        << QStringList{"--\x1b[31m"} << 2 << none << "szinkod: unknown option '--\\x1b[31m'; see --help\n";
    // The right end by itself: a marking that is valid only from the other end is read from there.
    QTest::newRow("read from the other end")
        << QStringList{"arany", "vörös", "ibolya", "sárga"} << 0
        << "read       from the other end: Sárga Ibolya Vörös Arany\n"
           "tolerance  5 %\n"
           "ohms       4700\n"
           "range      4465 to 4935\n"
           "iec        4K7J\n"
           "series     E24: standard value\n"
           "reversed   not a valid reading: Arany is not offered in band 1\n"
        << "";
    QTest::newRow("read from the other end, JSON")
        << QStringList{"--json", "arany", "vörös", "ibolya", "sárga"} << 0
        << "{\"colours\":[\"Sárga\",\"Ibolya\",\"Vörös\",\"Arany\"],\"complete\":true,\"value\":null,\"unit\":null,\"to"
           "lerance\":null,\"tolerancePercent\":5,\"ohms\":4700,\"range\":{\"min\":4465,\"max\":4935},\"iec\":\"4K7J"
           "\",\"series\":{\"name\":\"E24\",\"standard\":true},\"ppmPerKelvin\":null,\"fromOtherEnd\":true,\"reverse"
           "d\":{\"valid\":false,\"reason\":\"Arany is not offered in band 1\",\"colours\":null,\"complete\":null"
           ",\"value\":null,\"unit\":null,\"tolerance\":null,\"tolerancePercent\":null,\"ohms\":null,\"range\":nul"
           "l,\"iec\":null,\"series\":null,\"ppmPerKelvin\":null}}\n"
        << "";
    QTest::newRow("five bands read from the other end")
        << QStringList{"zöld", "barna", "fekete", "fekete", "sárga"} << 0
        << "read       from the other end: Sárga Fekete Fekete Barna Zöld\n"
           "value      \"  4.000\"\n"
           "unit       \"kOhm\"\n"
           "tolerance  \" 0,5  %\"\n"
           "ohms       4000\n"
           "range      3980 to 4020\n"
           "iec        4K0D\n"
           "series     E192: not a standard value; nearest 3970 and 4020\n"
           "reversed   not a valid reading: Sárga is not offered in band 5\n"
        << "";
    QTest::newRow("six bands read from the other end")
        << QStringList{"red", "red", "red", "red", "red", "white"} << 0
        << "read       from the other end: Fehér Vörös Vörös Vörös Vörös Vörös\n"
           "value      \" 92.200\"\n"
           "unit       \"kOhm\"\n"
           "tolerance  \" 2    %\"\n"
           "ohms       92200\n"
           "range      90356 to 94044\n"
           "iec        92K2G\n"
           "series     E48: not a standard value; nearest 90900 and 95300\n"
           "tempco     50 ppm/K\n"
           "reversed   not a valid reading: Fehér is not offered in band 6\n"
        << "";
    QTest::newRow("invalid from both ends")
        << QStringList{"arany", "vörös", "ibolya", "fekete"} << 2
        << none
        << "szinkod: band 1: Arany is not offered; band 1 takes Barna, Vörös, Narancs, Sárga, Zöld, Ké"
           "k, Ibolya, Szürke, Fehér\n";

    // ? is any colour at its place, from either end.
    QTest::newRow("? in band 1 is any tolerance from the other end")
        << QStringList{"?", "fekete", "vörös", "barna"} << 0
        << "readings   19 valid (10 standard)\n"
           "standard   Barna Fekete Vörös Barna: 1000 ohm, 1 % (990 to 1010), E96\n"
           "standard   Vörös Fekete Vörös Barna: 2000 ohm, 1 % (1980 to 2020), E96\n"
           "standard   Barna Vörös Fekete Ezüst (reversed): 12 ohm, 10 % (10.8 to 13.2), E12\n"
           "standard   Barna Vörös Fekete Arany (reversed): 12 ohm, 5 % (11.4 to 12.6), E24\n"
           "standard   Barna Vörös Fekete Narancs (reversed): 12 ohm, 0.05 % (11.994 to 12.006), E192\n"
           "standard   Barna Vörös Fekete Sárga (reversed): 12 ohm, 0.02 % (11.9976 to 12.0024), E192\n"
           "standard   Barna Vörös Fekete Zöld (reversed): 12 ohm, 0.5 % (11.94 to 12.06), E192\n"
           "standard   Barna Vörös Fekete Kék (reversed): 12 ohm, 0.25 % (11.97 to 12.03), E192\n"
           "standard   Barna Vörös Fekete Ibolya (reversed): 12 ohm, 0.1 % (11.988 to 12.012), E192\n"
           "standard   Barna Vörös Fekete Szürke (reversed): 12 ohm, 0.01 % (11.9988 to 12.0012), E192"
           "\n"
           "other      Narancs Fekete Vörös Barna: 3000 ohm, 1 % (2970 to 3030), E96\n"
           "other      Sárga Fekete Vörös Barna: 4000 ohm, 1 % (3960 to 4040), E96\n"
           "other      Zöld Fekete Vörös Barna: 5000 ohm, 1 % (4950 to 5050), E96\n"
           "other      Kék Fekete Vörös Barna: 6000 ohm, 1 % (5940 to 6060), E96\n"
           "other      Ibolya Fekete Vörös Barna: 7000 ohm, 1 % (6930 to 7070), E96\n"
           "other      Szürke Fekete Vörös Barna: 8000 ohm, 1 % (7920 to 8080), E96\n"
           "other      Fehér Fekete Vörös Barna: 9000 ohm, 1 % (8910 to 9090), E96\n"
           "other      Barna Vörös Fekete Barna (reversed): 12 ohm, 1 % (11.88 to 12.12), E96\n"
           "other      Barna Vörös Fekete Vörös (reversed): 12 ohm, 2 % (11.76 to 12.24), E48\n"
        << "";
    QTest::newRow("? in band 5 is any first digit from the other end")
        << QStringList{"barna", "fekete", "fekete", "barna", "?"} << 0
        << "readings   14 valid (7 standard)\n"
           "standard   Barna Fekete Fekete Barna Barna: 1000 ohm, 1 % (990 to 1010), E96\n"
           "standard   Barna Fekete Fekete Barna Vörös: 1000 ohm, 2 % (980 to 1020), E48\n"
           "standard   Barna Fekete Fekete Barna Zöld: 1000 ohm, 0.5 % (995 to 1005), E192\n"
           "standard   Barna Fekete Fekete Barna Kék: 1000 ohm, 0.25 % (997.5 to 1002.5), E192\n"
           "standard   Barna Fekete Fekete Barna Ibolya: 1000 ohm, 0.1 % (999 to 1001), E192\n"
           "standard   Barna Barna Fekete Fekete Barna (reversed): 110 ohm, 1 % (108.9 to 111.1), E96\n"
           "standard   Vörös Barna Fekete Fekete Barna (reversed): 210 ohm, 1 % (207.9 to 212.1), E96\n"
           "other      Narancs Barna Fekete Fekete Barna (reversed): 310 ohm, 1 % (306.9 to 313.1), E9"
           "6\n"
           "other      Sárga Barna Fekete Fekete Barna (reversed): 410 ohm, 1 % (405.9 to 414.1), E96\n"
           "other      Zöld Barna Fekete Fekete Barna (reversed): 510 ohm, 1 % (504.9 to 515.1), E96\n"
           "other      Kék Barna Fekete Fekete Barna (reversed): 610 ohm, 1 % (603.9 to 616.1), E96\n"
           "other      Ibolya Barna Fekete Fekete Barna (reversed): 710 ohm, 1 % (702.9 to 717.1), E96"
           "\n"
           "other      Szürke Barna Fekete Fekete Barna (reversed): 810 ohm, 1 % (801.9 to 818.1), E96"
           "\n"
           "other      Fehér Barna Fekete Fekete Barna (reversed): 910 ohm, 1 % (900.9 to 919.1), E96\n"
        << "";

    // Incomplete readings are never valid.
    QTest::newRow("an incomplete reading as JSON")
        << QStringList{"--json", "barna", "fekete", "fekete", "-", "barna"} << 0
        << "{\"colours\":[\"Barna\",\"Fekete\",\"Fekete\",null,\"Barna\"],\"complete\":false,\"value\":\"  0.100\",\"un"
           "it\":\"Ohm\",\"tolerance\":\" 1    %\",\"tolerancePercent\":1,\"ohms\":null,\"range\":null,\"iec\":null,\""
           "series\":null,\"ppmPerKelvin\":null,\"fromOtherEnd\":false,\"reversed\":{\"valid\":false,\"reason\":\""
           "a band is not picked\",\"colours\":null,\"complete\":null,\"value\":null,\"unit\":null,\"tolerance\":"
           "null,\"tolerancePercent\":null,\"ohms\":null,\"range\":null,\"iec\":null,\"series\":null,\"ppmPerKelv"
           "in\":null}}\n"
        << "";
    QTest::newRow("an unpicked alternative is no valid reading")
        << QStringList{"--", "-/arany", "fekete", "fekete", "barna", "barna"} << 2
        << none
        << "szinkod: no reading of these colours is valid, as written or from the other end; see --hel"
           "p\n";
    QTest::newRow("alternatives with an unpicked band list only the complete ones")
        << QStringList{"vörös/-", "vörös", "vörös", "arany", "barna/-", "kék/ibolya"} << 0
        << "readings   2 valid (0 standard)\n"
           "other      Vörös Vörös Vörös Arany Barna Kék: 22.2 ohm, 1 % (21.978 to 22.422), E96, 10 pp"
           "m/K\n"
           "other      Vörös Vörös Vörös Arany Barna Ibolya: 22.2 ohm, 1 % (21.978 to 22.422), E96, 5 "
           "ppm/K\n"
        << "";

    // IEC 60062:2016 for three and four bands.
    QTest::newRow("four bands, orange 0.05 %")
        << QStringList{"barna", "fekete", "vörös", "narancs"} << 0
        << "tolerance  0.05 %\n"
           "ohms       1000\n"
           "range      999.5 to 1000.5\n"
           "iec        1K0W\n"
           "series     E192: standard value\n"
           "reversed   Narancs Vörös Fekete Barna: tolerance 1 %, ohms 32, range 31.68 to 32.32, serie"
           "s E96: not a standard value; nearest 31.6 and 32.4\n"
           "standard   this reading\n"
        << "";
    QTest::newRow("four bands, yellow 0.02 %")
        << QStringList{"barna", "fekete", "vörös", "sárga"} << 0
        << "tolerance  0.02 %\n"
           "ohms       1000\n"
           "range      999.8 to 1000.2\n"
           "iec        1K0P\n"
           "series     E192: standard value\n"
           "reversed   Sárga Vörös Fekete Barna: tolerance 1 %, ohms 42, range 41.58 to 42.42, series "
           "E96: not a standard value; nearest 41.2 and 42.2\n"
           "standard   this reading\n"
        << "";
    QTest::newRow("four bands, pink 10^-3")
        << QStringList{"sárga", "ibolya", "rózsaszín", "arany"} << 0
        << "tolerance  5 %\n"
           "ohms       0.047\n"
           "range      0.04465 to 0.04935\n"
           "iec        R047J\n"
           "series     E24: standard value\n"
           "reversed   not a valid reading: Arany is not offered in band 1\n"
        << "";
    QTest::newRow("three bands, pink as JSON")
        << QStringList{"--json", "barna", "fekete", "pink"} << 0
        << "{\"colours\":[\"Barna\",\"Fekete\",\"Rózsaszín\"],\"complete\":true,\"value\":null,\"unit\":null,\"tolera"
           "nce\":null,\"tolerancePercent\":20,\"ohms\":0.01,\"range\":{\"min\":0.008,\"max\":0.012},\"iec\":\"R01M\""
           ",\"series\":{\"name\":\"E6\",\"standard\":true},\"ppmPerKelvin\":null,\"fromOtherEnd\":false,\"reversed"
           "\":{\"valid\":false,\"reason\":\"Rózsaszín is not offered in band 1\",\"colours\":null,\"complete\":n"
           "ull,\"value\":null,\"unit\":null,\"tolerance\":null,\"tolerancePercent\":null,\"ohms\":null,\"range\":"
           "null,\"iec\":null,\"series\":null,\"ppmPerKelvin\":null}}\n"
        << "";
    QTest::newRow("five bands have no pink")
        << QStringList{"barna", "fekete", "fekete", "rózsaszín", "barna"} << 2
        << none
        << "szinkod: band 4: Rózsaszín is not offered; band 4 takes Ezüst, Arany, Fekete, Barna, Vörös"
           ", Narancs, Sárga, Zöld, Kék, Ibolya, Szürke, Fehér or -\n";
    QTest::newRow("encode four bands with pink")
        << QStringList{"--bands", "4", "--encode", "0.047", "5"} << 0
        << "Sárga Ibolya Rózsaszín Arany\n"
        << "";
    QTest::newRow("encode four bands, 0.01 % is grey")
        << QStringList{"--bands", "4", "--encode", "1k", "0.01"} << 0
        << "Barna Fekete Vörös Szürke\n"
        << "";
    QTest::newRow("four bands mark 0.01 ohm at least")
        << QStringList{"--bands", "4", "--encode", "0.001", "5"} << 2
        << none
        << "szinkod: 0.001 ohm cannot be marked: needs a multiplier of 10^-4; the bands offer 10^-3 to"
           " 10^9\n";

    // Printed codes.
    QTest::newRow("three-digit code")
        << QStringList{"472"} << 0
        << "code       472: three-digit code\n"
           "ohms       4700\n"
           "tolerance  not printed; 5 % assumed below, as usual for three-digit codes\n"
           "iec        4K7\n"
           "series     E24 (as for 5 %): standard value\n"
           "four-band  Sárga Ibolya Vörös Arany\n"
           "five-band  Sárga Ibolya Fekete Barna - (band 5 has no colour for 5 %)\n"
        << "";
    QTest::newRow("four-digit code")
        << QStringList{"4702"} << 0
        << "code       4702: four-digit code\n"
           "ohms       47000\n"
           "tolerance  not printed; 1 % assumed below, as usual for four-digit codes\n"
           "iec        47K\n"
           "series     E96 (as for 1 %): not a standard value; nearest 46400 and 47500\n"
           "four-band  Sárga Ibolya Narancs Barna\n"
           "five-band  Sárga Ibolya Fekete Vörös Barna\n"
        << "";
    QTest::newRow("EIA-96 code")
        << QStringList{"01C"} << 0
        << "code       01C: EIA-96 code\n"
           "ohms       10000\n"
           "tolerance  not printed; 1 % assumed below, as usual for EIA-96 codes\n"
           "iec        10K\n"
           "series     E96 (as for 1 %): standard value\n"
           "four-band  Barna Fekete Narancs Barna\n"
           "five-band  Barna Fekete Fekete Vörös Barna\n"
        << "";
    QTest::newRow("R notation")
        << QStringList{"4R7"} << 0
        << "code       4R7: letter code\n"
           "ohms       4.7\n"
           "tolerance  not printed; 5 % assumed below, as usual for letter codes of two figures or few"
           "er\n"
           "iec        4R7\n"
           "series     E24 (as for 5 %): standard value\n"
           "four-band  Sárga Ibolya Arany Arany\n"
           "five-band  Sárga Ibolya Fekete Ezüst - (band 5 has no colour for 5 %)\n"
        << "";
    QTest::newRow("R notation below one ohm")
        << QStringList{"R47"} << 0
        << "code       R47: letter code\n"
           "ohms       0.47\n"
           "tolerance  not printed; 5 % assumed below, as usual for letter codes of two figures or few"
           "er\n"
           "iec        R47\n"
           "series     E24 (as for 5 %): standard value\n"
           "four-band  Sárga Ibolya Ezüst Arany\n"
           "five-band  none: needs a multiplier of 10^-3; the bands offer 10^-2 to 10^9\n"
        << "";
    QTest::newRow("letter code with tolerance")
        << QStringList{"4K7J"} << 0
        << "code       4K7J: letter code\n"
           "ohms       4700\n"
           "tolerance  5 %\n"
           "range      4465 to 4935\n"
           "iec        4K7J\n"
           "series     E24: standard value\n"
           "four-band  Sárga Ibolya Vörös Arany\n"
           "five-band  Sárga Ibolya Fekete Barna - (band 5 has no colour for 5 %)\n"
        << "";
    QTest::newRow("letter code, three figures, 0.1 %")
        << QStringList{"4K99B"} << 0
        << "code       4K99B: letter code\n"
           "ohms       4990\n"
           "tolerance  0.1 %\n"
           "range      4985.01 to 4994.99\n"
           "iec        4K99B\n"
           "series     E192: standard value\n"
           "four-band  none: needs 3 significant digits; the bands mark two\n"
           "five-band  Sárga Fehér Fehér Barna Ibolya\n"
        << "";
    QTest::newRow("letter code as JSON")
        << QStringList{"--json", "4K7J"} << 0
        << "{\"code\":\"4K7J\",\"ambiguous\":false,\"readings\":[{\"kind\":\"letter code\",\"ohms\":4700,\"toleranceP"
           "ercent\":5,\"usualTolerancePercent\":null,\"range\":{\"min\":4465,\"max\":4935},\"iec\":\"4K7J\",\"serie"
           "s\":{\"name\":\"E24\",\"standard\":true},\"fourBands\":[\"Sárga\",\"Ibolya\",\"Vörös\",\"Arany\"],\"fiveBand"
           "s\":[\"Sárga\",\"Ibolya\",\"Fekete\",\"Barna\",null]}]}\n"
        << "";
    QTest::newRow("an ambiguous code")
        << QStringList{"10R"} << 0
        << "ambiguous  10R reads 2 ways: 1.24 ohm (EIA-96 code) or 10 ohm (letter code)\n"
           "\n"
           "code       10R: EIA-96 code\n"
           "ohms       1.24\n"
           "tolerance  not printed; 1 % assumed below, as usual for EIA-96 codes\n"
           "iec        1R24\n"
           "series     E96 (as for 1 %): standard value\n"
           "four-band  none: needs 3 significant digits; the bands mark two\n"
           "five-band  Barna Vörös Sárga Ezüst Barna\n"
           "\n"
           "code       10R: letter code\n"
           "ohms       10\n"
           "tolerance  not printed; 5 % assumed below, as usual for letter codes of two figures or few"
           "er\n"
           "iec        10R\n"
           "series     E24 (as for 5 %): standard value\n"
           "four-band  Barna Fekete Fekete Arany\n"
           "five-band  Barna Fekete Fekete Arany - (band 5 has no colour for 5 %)\n"
        << "";
    QTest::newRow("an ambiguous code as JSON")
        << QStringList{"--json", "10R"} << 0
        << "{\"code\":\"10R\",\"ambiguous\":true,\"readings\":[{\"kind\":\"EIA-96 code\",\"ohms\":1.24,\"tolerancePer"
           "cent\":null,\"usualTolerancePercent\":1,\"range\":null,\"iec\":\"1R24\",\"series\":{\"name\":\"E96\",\"sta"
           "ndard\":true},\"fourBands\":null,\"fiveBands\":[\"Barna\",\"Vörös\",\"Sárga\",\"Ezüst\",\"Barna\"]},{\"kin"
           "d\":\"letter code\",\"ohms\":10,\"tolerancePercent\":null,\"usualTolerancePercent\":5,\"range\":null,"
           "\"iec\":\"10R\",\"series\":{\"name\":\"E24\",\"standard\":true},\"fourBands\":[\"Barna\",\"Fekete\",\"Fekete\""
           ",\"Arany\"],\"fiveBands\":[\"Barna\",\"Fekete\",\"Fekete\",\"Arany\",null]}]}\n"
        << "";
    QTest::newRow("a zero-ohm link")
        << QStringList{"000"} << 0
        << "code       000: zero-ohm link\n"
           "ohms       0\n"
           "tolerance  none (a zero-ohm link)\n"
           "iec        0R0\n"
           "series     none (a zero-ohm link)\n"
           "four-band  none: 0 ohm has no colour marking; a zero-ohm link carries one black band\n"
           "five-band  none: 0 ohm has no colour marking; a zero-ohm link carries one black band\n"
        << "";
    QTest::newRow("a zero-ohm link as JSON")
        << QStringList{"--json", "0"} << 0
        << "{\"code\":\"0\",\"ambiguous\":false,\"readings\":[{\"kind\":\"zero-ohm link\",\"ohms\":0,\"tolerancePerce"
           "nt\":null,\"usualTolerancePercent\":null,\"range\":null,\"iec\":\"0R0\",\"series\":null,\"fourBands\":n"
           "ull,\"fiveBands\":null}]}\n"
        << "";
    QTest::newRow("no code")
        << QStringList{"97A"} << 2
        << none
        << "szinkod: '97A' is neither a colour nor a printed code (like 472, 4702, 01C, 4R7 or 4K7J); "
           "a marking takes 3 to 6 band words; see --help\n";
    QTest::newRow("a lone colour is no code")
        << QStringList{"piros"} << 2
        << none
        << "szinkod: decoding takes 3 to 6 band words (a colour or - each), got 1; see --help\n";
    QTest::newRow("a printed code takes no --bands")
        << QStringList{"--bands", "4", "472"} << 2
        << none
        << "szinkod: --bands goes with --encode; a printed code is read as printed\n";

    // Words and values people type.
    QTest::newRow("piros, lila and rózsaszín")
        << QStringList{"piros", "lila", "rózsaszín"} << 0
        << "tolerance  20 %\n"
           "ohms       0.027\n"
           "range      0.0216 to 0.0324\n"
           "iec        R027M\n"
           "series     E6: not a standard value; nearest 0.022 and 0.033\n"
           "reversed   not a valid reading: Rózsaszín is not offered in band 1\n"
        << "";
    QTest::newRow("purple and pink")
        << QStringList{"purple", "piros", "pink", "arany"} << 0
        << "tolerance  5 %\n"
           "ohms       0.072\n"
           "range      0.0684 to 0.0756\n"
           "iec        R072J\n"
           "series     E24: not a standard value; nearest 0.068 and 0.075\n"
           "reversed   not a valid reading: Arany is not offered in band 1\n"
        << "";
    QTest::newRow("a space before the prefix")
        << QStringList{"--encode", "4.7 k", "1"} << 0
        << "Sárga Ibolya Fekete Barna Barna\n"
        << "";
    QTest::newRow("an Ω after the value")
        << QStringList{"--encode", "4k7Ω"} << 0
        << "Sárga Ibolya Fekete Barna -\n"
        << "";
    QTest::newRow("ohm after the value")
        << QStringList{"--bands", "4", "--encode", "4700ohm", "5"} << 0
        << "Sárga Ibolya Vörös Arany\n"
        << "";
    QTest::newRow("seventeen trailing zeros")
        << QStringList{"--encode", "4.70000000000000000k"} << 0
        << "Sárga Ibolya Fekete Barna -\n"
        << "";
    QTest::newRow("a negative value")
        << QStringList{"--encode", "-100", "1"} << 2
        << none
        << "szinkod: '-100' is not a value: a value cannot be negative\n";
    QTest::newRow("a negative value with a prefix")
        << QStringList{"--encode", "-4.7k"} << 2
        << none
        << "szinkod: '-4.7k' is not a value: a value cannot be negative\n";

    QTest::newRow("a tolerance too long to multiply, found by fuzzing")
        << QStringList{"--bands", "4", "--encode", "4k7", "0741911111211111112"} << 2 << none
        << "szinkod: '0741911111211111112' is not a tolerance the bands mark; they mark 10, 5, 1, 2, 0.05, "
           "0.02, 0.5, 0.25, 0.1, 0.01 %\n";

    // Characters that reorder or hide text are shown escaped.
    QTest::newRow("a right-to-left override")
        << QStringList{QString("x\u202Ey"), "red", "red"} << 2
        << none
        << "szinkod: band 1: 'x\\u202ey' is not a colour; band 1 takes Barna, Vörös, Narancs, Sárga, Zö"
           "ld, Kék, Ibolya, Szürke, Fehér\n";
    QTest::newRow("a zero-width joiner")
        << QStringList{QString("v\u200Dred"), "red", "red"} << 2
        << none
        << "szinkod: band 1: 'v\\u200dred' is not a colour; band 1 takes Barna, Vörös, Narancs, Sárga, "
           "Zöld, Kék, Ibolya, Szürke, Fehér\n";
    QTest::newRow("an isolate, a line separator and a byte-order mark")
        << QStringList{QString("\u2066a\u2028b\uFEFF"), "red", "red"} << 2
        << none
        << "szinkod: band 1: '\\u2066a\\u2028b\\ufeff' is not a colour; band 1 takes Barna, Vörös, Naranc"
           "s, Sárga, Zöld, Kék, Ibolya, Szürke, Fehér\n";
    QTest::newRow("a code word with a bidi mark")
        << QStringList{QString("47\u200F2")} << 2
        << none
        << "szinkod: '47\\u200f2' is neither a colour nor a printed code (like 472, 4702, 01C, 4R7 or 4"
           "K7J); a marking takes 3 to 6 band words; see --help\n";
}

void TestSzinkod::commandLines()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Result result = runCommand(args);
    QCOMPARE(QString::fromStdString(result.out), out.isNull() ? QString("") : out);
    QCOMPARE(QString::fromStdString(result.err), err);
    QCOMPARE(result.status, status);
}

// The command's texts are the window's: the same oracle holds for every reachable selection.
void TestSzinkod::decodeAgreesWithWindowOverEveryReachableSelection()
{
    int checked = 0;
    for (const auto first : unpickedOr(Brown, White)) {
        for (const auto second : unpickedOr(Black, White)) {
            for (const auto third : unpickedOr(Black, White)) {
                for (const auto multiplier : unpickedOr(Silver, White)) {
                    const Picks picks{first, second, third, multiplier, none};
                    const Result result
                        = runCommand({word(first), word(second), word(third), word(multiplier), "-"});
                    const auto expected = expectedReading(picks);
                    auto got = fields(result.out);
                    QVERIFY2(result.status == 0 && got["value"] == "\"" + expected.value + "\""
                            && got["unit"] == "\"" + expected.unit + "\"",
                        qPrintable(QStringLiteral("%1 %2 %3 %4: %5")
                                       .arg(word(first), word(second), word(third), word(multiplier),
                                           QString::fromStdString(result.out))));
                    ++checked;
                }
            }
        }
    }
    QCOMPARE(checked, 15730);
}

// Every value three digits and an offered multiplier can mark, written in several forms.
void TestSzinkod::encodeThenDecodeGivesTheValueBack()
{
    const QStringList toleranceWords = {"1", "2%", "0.5", "0,25 %", "0.1"};
    const std::array<const char *, 4> prefixes = {"", "k", "M", "G"};
    int checked = 0;
    for (int digits = 100; digits <= 999; ++digits) {
        for (int exponent = -2; exponent <= 9; ++exponent) {
            const std::string ohms = decimalOhms(digits, exponent);
            // Plain ohms, and with the largest prefix that keeps a whole part ("4.7k").
            QStringList forms{QString::fromStdString(ohms)};
            const int prefix = std::clamp((exponent + 2) / 3, 0, 3);
            if (prefix > 0)
                forms << QString::fromStdString(
                    decimalOhms(digits, exponent - 3 * prefix) + prefixes[static_cast<std::size_t>(prefix)]);
            const QString tolerance = toleranceWords[checked % toleranceWords.size()];
            for (const QString &form : forms) {
                const Result encoded = runCommand({"--encode", form, tolerance});
                QVERIFY2(encoded.status == 0, qPrintable(form + ": " + QString::fromStdString(encoded.err)));
                QStringList colours = QString::fromStdString(encoded.out).trimmed().split(' ');
                QCOMPARE(colours.size(), 5);
                const Result decoded = runCommand(colours);
                QVERIFY2(fields(decoded.out)["ohms"] == ohms,
                    qPrintable(
                        form + " -> " + colours.join(' ') + " -> " + QString::fromStdString(decoded.out)));
            }
            ++checked;
        }
    }
    QCOMPARE(checked, 900 * 12);
}

void TestSzinkod::theInstalledCommandReportsBadInputByStatus()
{
    QProcess process;
    process.start(QStringLiteral(SZINKOD_PATH), {"sárga", "ibolya"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY(process.readAllStandardError().startsWith("szinkod: "));

    process.start(QStringLiteral(SZINKOD_PATH), {"--encode", "4k7", "1"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
        QStringLiteral("Sárga Ibolya Fekete Barna Barna\n"));
}

void TestSzinkod::invalidUtf8IsShownEscaped()
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xff", "\\xff"}, {"v\xc3", "v\\xc3"},                       // cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                                   // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                          // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},                 // beyond U+10FFFF
        {"k\xc3\xa9k\xf0\x9f\x94\xb4", "k\xc3\xa9k\xf0\x9f\x94\xb4"}, // valid UTF-8 stays
    };
    for (const auto &[bytes, shown] : cases) {
        const std::array<std::string_view, 2> args = {"--encode", bytes};
        std::ostringstream out, err;
        QCOMPARE(szinkod::run(args, out, err), 2);
        QCOMPARE(err.str(),
            "szinkod: '" + shown + "' is not a value; write it like 4.7k, 4K7, 4700, 2R2 or 2.2M\n");
        QVERIFY(out.str().empty());
    }
}

// Every colour each band of three and four offers, against the code written out above.
void TestSzinkod::everyThreeAndFourBandMarkingDecodes()
{
    int checked = 0;
    for (const bool four : {false, true}) {
        std::vector<std::optional<int>> tolerances = {none};
        if (four) {
            tolerances.clear();
            for (const auto &[row, percent] : tolerancePercentOfRow)
                tolerances.push_back(row);
        }
        for (int first = Brown; first <= White; ++first)
            for (int second = Black; second <= White; ++second)
                for (int multiplier = Silver; multiplier <= Pink; ++multiplier)
                    for (const auto tolerance : tolerances) {
                        QStringList args{word(first), word(second), word(multiplier)};
                        if (four)
                            args << word(tolerance);
                        const Result result = runCommand(args);
                        const int digits = 10 * digitOfColour(first) + digitOfColour(second);
                        const std::string percent = four ? tolerancePercentOfRow.at(*tolerance) : "20";
                        const auto &[series, letter] = seriesAndLetterOfTolerance.at(percent);
                        auto got = fields(result.out);
                        const QString context = args.join(' ') + ": " + QString::fromStdString(result.out);
                        QVERIFY2(result.status == 0 && result.err.empty(), qPrintable(context));
                        QVERIFY2(got["ohms"] == decimalOhms(digits, exponentOfRow(multiplier))
                                && got["range"] == rangeOhms(digits, exponentOfRow(multiplier), percent)
                                && got["tolerance"] == percent + " %" && got["iec"].back() == letter
                                && got["series"].starts_with(series + ": ")
                                && got["series"].ends_with("standard value") == inSeries(series, digits * 10)
                                && !got.contains("value") && !got.contains("tempco"),
                            qPrintable(context));
                        ++checked;
                    }
    }
    QCOMPARE(checked, 9 * 10 * 13 + 9 * 10 * 13 * 10);
}

// Six bands with ? in each: every combination, once, with its value, tolerance, series and
// temperature coefficient.
void TestSzinkod::everySixBandMarkingIsListedOnce()
{
    const Result result = runCommand({"--all", "?", "?", "?", "?", "?", "?"});
    QCOMPARE(result.status, 0);
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line);
    const int standardFiveBand = 12 * (96 + 48 + 3 * 192);
    QCOMPARE(line, "readings   486000 valid (" + std::to_string(9 * standardFiveBand) + " standard)");

    std::map<std::string, int> rowOfCaption;
    for (int row = Silver; row <= White; ++row)
        rowOfCaption[captionOfColour[row]] = row;
    std::vector<bool> seen(12 * 12 * 12 * 12 * 12 * 12, false);
    int count = 0;
    while (std::getline(lines, line)) {
        const auto colon = line.find(": ");
        std::istringstream words(line.substr(11, colon - 11));
        std::array<int, 6> rows{};
        int key = 0;
        for (int &row : rows) {
            std::string caption;
            words >> caption;
            row = rowOfCaption.at(caption);
            key = key * 12 + row;
        }
        QVERIFY2(!seen[static_cast<std::size_t>(key)], line.c_str());
        seen[static_cast<std::size_t>(key)] = true;
        const int digits
            = 100 * digitOfColour(rows[0]) + 10 * digitOfColour(rows[1]) + digitOfColour(rows[2]);
        const std::string percent = tolerancePercentOfRow.at(rows[4]);
        const std::string series = seriesAndLetterOfTolerance.at(percent).first;
        const std::string expected = (inSeries(series, digits) ? "standard   " : "other      ")
            + line.substr(11, colon - 11) + ": " + decimalOhms(digits, rows[3] - Black) + " ohm, " + percent
            + " % (" + rangeOhms(digits, rows[3] - Black, percent) + "), " + series + ", "
            + std::to_string(ppmOfRow.at(rows[5])) + " ppm/K";
        QCOMPARE(line, expected);
        QVERIFY(
            isOffered(1, rows[0]) && isOffered(2, rows[1]) && isOffered(3, rows[2]) && isOffered(5, rows[4]));
        ++count;
    }
    QCOMPARE(count, 9 * 10 * 10 * 12 * 5 * 9);
}

// The first five of six bands give the window's texts and the five-band fields unchanged.
void TestSzinkod::sixBandsReadTheirFirstFiveAsFiveBands()
{
    const std::array<std::optional<int>, 11> thirds
        = {none, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White};
    const std::array<std::optional<int>, 6> tolerances = {none, Brown, Red, Green, Blue, Violet};
    const std::array<int, 9> tempcos = {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey};
    const auto beforeReversed = [](const std::string &out) { return out.substr(0, out.find("reversed")); };
    std::size_t checked = 0;
    for (const auto first : unpickedOr(Brown, White)) {
        for (const auto second : unpickedOr(Black, White)) {
            for (const auto multiplier : unpickedOr(Silver, White)) {
                const int tempco = tempcos[checked % tempcos.size()];
                const QStringList five{word(first), word(second), word(thirds[checked % thirds.size()]),
                    word(multiplier), word(tolerances[checked % tolerances.size()])};
                const Result fiveBands = runCommand(five);
                const Result sixBands = runCommand(QStringList(five) << word(tempco));
                QCOMPARE(beforeReversed(sixBands.out),
                    beforeReversed(fiveBands.out) + "tempco     " + std::to_string(ppmOfRow.at(tempco))
                        + " ppm/K\n");
                QCOMPARE(sixBands.status, 0);
                ++checked;
            }
        }
    }
    QCOMPARE(checked, std::size_t(10 * 11 * 13));
}

// Every value each length can mark, from its plain ohms, back to the same ohms.
void TestSzinkod::encodeThenDecodeGivesTheValueBackForEveryLength()
{
    struct Length {
        int bands;
        int figures;
        QStringList tolerances;
    };
    const std::array<Length, 3> lengths = {{
        {3, 2, {"", "20"}},
        {4, 2, {"10", "5%", "1", "2", "0,5", "0.25 %", "0.1", "0.05", "0.02", "0.01"}},
        {6, 3, {"1", "2", "0.5", "0.25", "0.1"}},
    }};
    const std::array<std::pair<const char *, int>, 9> ppms = {{{"250", 250}, {"100ppm", 100}, {"50", 50},
        {"15", 15}, {"25ppm/K", 25}, {"20", 20}, {"10", 10}, {"5", 5}, {"1", 1}}};
    for (const Length &length : lengths) {
        int checked = 0;
        const int lowest = length.figures == 2 ? 10 : 100;
        for (int digits = lowest; digits < lowest * 10; ++digits) {
            for (int exponent = length.figures == 2 ? -3 : -2; exponent <= 9; ++exponent, ++checked) {
                const std::string ohms = decimalOhms(digits, exponent);
                QStringList args{
                    "--bands", QString::number(length.bands), "--encode", QString::fromStdString(ohms)};
                const QString tolerance = length.tolerances[checked % length.tolerances.size()];
                if (!tolerance.isEmpty())
                    args << tolerance;
                const auto &[ppmWord, ppm] = ppms[static_cast<std::size_t>(checked) % ppms.size()];
                if (length.bands == 6)
                    args << ppmWord;
                const Result encoded = runCommand(args);
                QVERIFY2(encoded.status == 0,
                    qPrintable(args.join(' ') + ": " + QString::fromStdString(encoded.err)));
                const QStringList colours = QString::fromStdString(encoded.out).trimmed().split(' ');
                QCOMPARE(colours.size(), length.bands);
                auto decoded = fields(runCommand(colours).out);
                QVERIFY2(decoded["ohms"] == ohms, qPrintable(args.join(' ') + " -> " + colours.join(' ')));
                if (length.bands == 6)
                    QCOMPARE(decoded["tempco"], std::to_string(ppm) + " ppm/K");
            }
        }
        QCOMPARE(checked, 9 * lowest * (length.figures == 2 ? 13 : 12));
    }
}

void TestSzinkod::aListingIsBoundedUnlessAllIsAsked()
{
    const auto lineCount = [](const std::string &text) { return std::count(text.begin(), text.end(), '\n'); };
    const QStringList everyColour = {"?", "?", "?", "?", "?"};
    const Result bounded = runCommand(everyColour);
    QCOMPARE(bounded.status, 0);
    const int standard = 12 * (96 + 48 + 3 * 192);
    QVERIFY(bounded.out.starts_with("readings   54000 valid (" + std::to_string(standard)
        + " standard); the first 50 are listed, --all lists every one\n"));
    QCOMPARE(lineCount(bounded.out), 51);
    QVERIFY(bounded.out.find("\nother") == std::string::npos); // the standard values come first

    const Result all = runCommand(QStringList{"--all"} + everyColour);
    QCOMPARE(lineCount(all.out), 54001);
    const auto readings = [](const std::string &out) { return out.substr(out.find('\n') + 1); };
    QVERIFY(readings(all.out).starts_with(readings(bounded.out)));

    const Result json = runCommand(QStringList{"--json"} + everyColour);
    QVERIFY(json.out.starts_with(
        "{\"bands\":5,\"count\":54000,\"standardCount\":" + std::to_string(standard) + ",\"listed\":50,"));
}

// The help is the man page's one source: its examples must work, and its layout is the one
// help2man reads (a NAME line, a Usage line, headings at column 0 ending with ':').
void TestSzinkod::helpExamplesWorkAndHeadingsSuitAManPage()
{
    const Result help = runCommand({"--help"});
    QCOMPARE(help.status, 0);
    std::istringstream lines(help.out);
    std::string line;
    std::getline(lines, line);
    QVERIFY(line.starts_with("szinkod - "));
    std::vector<std::string> headings;
    int examples = 0;
    while (std::getline(lines, line)) {
        QVERIFY2(QString::fromStdString(line).size() <= 92, line.c_str());
        if (line.starts_with("Usage: ") || (!line.empty() && line[0] != ' ' && line.back() == ':')) {
            headings.push_back(line.substr(0, line.find(':') + 1));
        } else if (!headings.empty() && headings.back() == "Examples:" && line.starts_with("  szinkod ")) {
            // Split as a shell would these: at spaces, with quotes that only keep ? from globbing.
            const QStringList args = QString::fromStdString(line.substr(10)).remove('\'').split(' ');
            const Result example = runCommand(args);
            QVERIFY2(example.status == 0 && !example.out.empty() && example.err.empty(), line.c_str());
            ++examples;
        }
    }
    const std::vector<std::string> expected = {"Usage:", "Options:", "Bands:", "Look-alike colours:",
        "Printed codes:", "Output:", "JSON:", "Values:", "Exit status:", "Examples:"};
    QCOMPARE(headings, expected);
    QCOMPARE(examples, 11);
}

void TestSzinkod::aFailedWriteExitsWithOne_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("error");
    QTest::newRow("full disc") << "/dev/full" << QStringList{"--encode", "4k7"} << ENOSPC;
    QTest::newRow("full disc, long listing")
        << "/dev/full" << QStringList{"--all", "?", "?", "?", "?"} << ENOSPC;
    QTest::newRow("closed standard output") << "closed" << QStringList{"--encode", "4k7"} << EBADF;
    QTest::newRow("closed pipe") << "pipe" << QStringList{"--help"} << EPIPE;
}

#ifdef Q_OS_UNIX
namespace {

struct Ended {
    int waitStatus = 0;
    std::string err;
};

// Runs the real executable with its standard output on `output` ("closed", "pipe" for a pipe
// nobody reads, or a file), SIGPIPE ignored or at its default, and waits for it.
void runExecutable(const QStringList &args, const QString &output, bool ignoreSigpipe, Ended &ended)
{
    std::vector<std::string> owned{SZINKOD_PATH};
    for (const QString &arg : args)
        owned.push_back(arg.toStdString());
    std::vector<char *> argv;
    for (std::string &arg : owned)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::array<int, 2> errPipe{}, outPipe{};
    QCOMPARE(::pipe2(errPipe.data(), O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == "closed") {
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    } else if (output == "pipe") {
        QCOMPARE(::pipe2(outPipe.data(), O_CLOEXEC), 0);
        ::close(outPipe[0]); // nobody reads
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, qPrintable(output), O_WRONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);

    // An ignored SIGPIPE is inherited; a default one is set for the child whatever ours is.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    if (!ignoreSigpipe)
        sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    if (ignoreSigpipe)
        sigaction(SIGPIPE, &ignore, &previous);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
    if (ignoreSigpipe)
        sigaction(SIGPIPE, &previous, nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(errPipe[1]);
    if (output == "pipe")
        ::close(outPipe[1]);
    QCOMPARE(spawned, 0);

    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = ::read(errPipe[0], buffer.data(), buffer.size())) > 0;)
        ended.err.append(buffer.data(), static_cast<std::size_t>(got));
    ::close(errPipe[0]);
    QCOMPARE(::waitpid(child, &ended.waitStatus, 0), child);
}

} // namespace
#endif

// Against the real executable, since the failure shows only where the stream is flushed and
// closed: a full disc, a closed standard output, a pipe nobody reads with SIGPIPE ignored.
void TestSzinkod::aFailedWriteExitsWithOne()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, output);
    QFETCH(QStringList, args);
    QFETCH(int, error);

    Ended ended;
    runExecutable(args, output, true, ended);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(WIFEXITED(ended.waitStatus), qPrintable(QString::number(ended.waitStatus)));
    QCOMPARE(WEXITSTATUS(ended.waitStatus), 1);
    QCOMPARE(ended.err, std::string("szinkod: cannot write the output: ") + std::strerror(error) + "\n");
#else
    QSKIP("needs POSIX descriptors and /dev/full");
#endif
}

// With SIGPIPE at its default, as a shell leaves it, a closed pipe ends szinkod by the signal
// (status 141 in a shell) and nothing is written to standard error, as with other Unix tools.
void TestSzinkod::aClosedPipeEndsItSilentlyBySigpipe()
{
#ifdef Q_OS_UNIX
    Ended ended;
    runExecutable({"--help"}, "pipe", false, ended);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(WIFSIGNALED(ended.waitStatus) && WTERMSIG(ended.waitStatus) == SIGPIPE,
        qPrintable(QString::number(ended.waitStatus)));
    QCOMPARE(ended.err, std::string());
#else
    QSKIP("needs POSIX signals");
#endif
}

QTEST_GUILESS_MAIN(TestSzinkod)
#include "tst_szinkod.moc"
