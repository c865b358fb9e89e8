// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the szinkod command and the core functions under it: names, E-series, exact values.

#include "command.h"
#include "i18n/language.h"
#include "i18n/messages.h"
#include "identity.h"
#include "markings/eia96.h"
#include "markings/fullcode.h"
#include "markings/marking.h"
#include "markings/printedcode.h"
#include "reference.h"

#include <QProcess>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <locale.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char **environ;
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>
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

// Runs the command in this process rather than as an executable, capturing its two streams in
// string streams. Each argument is first copied into `owned` because szinkod::run takes
// string_views, and those views must point at storage that lives until run returns.
Result runCommand(const QStringList &args, i18n::Language language = i18n::Language::English)
{
    std::vector<std::string> owned;
    for (const QString &arg : args)
        owned.push_back(arg.toStdString());
    // The views are built only after `owned` is complete: a later push_back could reallocate and
    // move the strings, leaving earlier views dangling.
    const std::vector<std::string_view> views(owned.begin(), owned.end());
    std::ostringstream out, err;
    // Messages carries the language of the texts. It is English unless a case passes another, as
    // the examples in other locales do.
    const int status = szinkod::run(views, out, err, i18n::Messages(language));
    return {status, out.str(), err.str()};
}

// The "key  value" lines of a decode, by key.
std::map<std::string, std::string> fields(const std::string &output)
{
    // Each line splits at its first space into a key and the text after the run of spaces that
    // follows. For example, "ohms       4700" gives "ohms" → "4700". A line with no space becomes
    // a key with an empty value. A repeated key keeps only its last value, so listing lines such
    // as "other" survive once.
    std::map<std::string, std::string> result;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        // When `space` is npos, find_first_not_of also returns npos, so the value is empty rather
        // than out of range.
        const auto value = line.find_first_not_of(' ', space);
        result[line.substr(0, space)] = value == std::string::npos ? "" : line.substr(value);
    }
    return result;
}

// Exact decimal ohms of digits x 10^exponent, written here independently of the program.
std::string decimalOhms(long long digits, int exponent)
{
    // Trailing zeros move into the exponent so the text never carries padding zeros after a point.
    // For example, (4700, -3) becomes (47, -1) and prints "4.7". Zero digits skip the loop,
    // because the test is digits != 0.
    while (digits != 0 && digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    std::string text = std::to_string(digits);
    // With a non-negative exponent the value is whole: the digits followed by that many zeros, so
    // (47, 2) is "4700".
    if (exponent >= 0)
        return text + std::string(static_cast<std::size_t>(exponent), '0');
    const auto fraction = static_cast<std::size_t>(-exponent);
    // When the digits are no longer than the fraction, leading zeros are inserted so that one
    // digit stays before the point. For example, (1, -3) becomes "0001", and the point then gives
    // "0.001".
    if (text.size() <= fraction)
        text.insert(0, fraction - text.size() + 1, '0');
    // The point goes `fraction` characters from the end. The insert above guarantees at least one
    // character before it.
    text.insert(text.end() - static_cast<std::ptrdiff_t>(fraction), '.');
    return text;
}

// The rest of the colour code as IEC 60062:2016 gives it, written out here apart from the
// program's tables: pink, tolerances of four bands in percent (the window's five among them)
// and in basis points, and temperature coefficients.
constexpr int Pink = 12;
// The ten colours a tolerance band of four, five or six offers, each with the percent the command
// prints. That text is also the key into basisPointsOfPercent and seriesAndLetterOfTolerance.
const std::map<int, std::string> tolerancePercentOfColour
    = {{Silver, "10"}, {Gold, "5"}, {Brown, "1"}, {Red, "2"}, {Orange, "0.05"}, {Yellow, "0.02"},
        {Green, "0.5"}, {Blue, "0.25"}, {Violet, "0.1"}, {Grey, "0.01"}};
// A basis point is 0.01 %, so every tolerance is a whole number here and ranges are computed in
// integers. "20" has no colour above; it is the tolerance of three bands, which have no tolerance
// band.
const std::map<std::string, int> basisPointsOfPercent = {{"20", 2000}, {"10", 1000}, {"5", 500}, {"2", 200},
    {"1", 100}, {"0.5", 50}, {"0.25", 25}, {"0.1", 10}, {"0.05", 5}, {"0.02", 2}, {"0.01", 1}};
// The nine colours the sixth band offers, each with its temperature coefficient in ppm/K, compared
// against the help and the command's tempco lines.
const std::map<int, int> ppmOfColour = {{Black, 250}, {Brown, 100}, {Red, 50}, {Orange, 15}, {Yellow, 25},
    {Green, 20}, {Blue, 10}, {Violet, 5}, {Grey, 1}};
// For each tolerance: the series its values are checked against, and the letter that ends its
// letter code. Every tolerance of 0.5 % or finer shares E192, so several tolerances map to one
// series.
const std::map<std::string, std::pair<std::string, char>> seriesAndLetterOfTolerance
    = {{"20", {"E6", 'M'}}, {"10", {"E12", 'K'}}, {"5", {"E24", 'J'}}, {"2", {"E48", 'G'}},
        {"1", {"E96", 'F'}}, {"0.5", {"E192", 'D'}}, {"0.25", {"E192", 'C'}}, {"0.1", {"E192", 'B'}},
        {"0.05", {"E192", 'W'}}, {"0.02", {"E192", 'P'}}, {"0.01", {"E192", 'L'}}};

// The lowest and highest value of digits x 10^exponent ohms within the tolerance, exactly.
std::string rangeOhms(long long digits, int exponent, const std::string &percent)
{
    // A percent missing from basisPointsOfPercent makes at() throw std::out_of_range, which fails
    // the test rather than passing it.
    const long long basisPoints = basisPointsOfPercent.at(percent);
    // The bounds are digits × (10000 ∓ basis points) × 10^(exponent − 4). For example,
    // rangeOhms(470, 1, "5") is 470 × 9500 = 4465000 and 470 × 10500 = 4935000, both at 10^-3,
    // giving "4465 to 4935".
    return decimalOhms(digits * (10000 - basisPoints), exponent - 4) + " to "
        + decimalOhms(digits * (10000 + basisPoints), exponent - 4);
}

// Whether a three-digit significand (100 to 999) is a value of the named series, as
// reference.h writes the series.
bool inSeries(const std::string &name, int threeDigits)
{
    // Built once, on the first call, with one entry per series name. E192 comes from six
    // tolerances, but emplace keeps only the first and ignores the rest.
    static const std::map<std::string, std::vector<int>> valuesOfSeries = [] {
        std::map<std::string, std::vector<int>> series;
        for (const auto &[percent, seriesAndLetter] : seriesAndLetterOfTolerance)
            series.emplace(seriesAndLetter.first, seriesValues(seriesAndLetter.first));
        return series;
    }();
    // at() requires a name that seriesAndLetterOfTolerance yields: E6, E12, E24, E48, E96 or E192.
    const std::vector<int> &values = valuesOfSeries.at(name);
    // binary_search needs the values of seriesValues in ascending order. A two-figure significand
    // must be scaled to three digits (47 as 470) before it is asked about.
    return std::binary_search(values.begin(), values.end(), threeDigits);
}

// Of the three-digit significands 100 to 999 with each tolerance colour, how many are values of
// the series that tolerance calls for: the standard readings of five bands, a multiplier each.
int standardThreeFigureReadings()
{
    // The count is taken over the ten tolerance colours × 900 significands. Colours that share a
    // series count the same significands again, as a listing counts each tolerance's reading
    // separately. Callers multiply the result by the multipliers, and for six bands by the
    // coefficients.
    int count = 0;
    for (const auto &[colour, percent] : tolerancePercentOfColour)
        for (int digits = 100; digits <= 999; ++digits)
            count += inSeries(seriesAndLetterOfTolerance.at(percent).first, digits) ? 1 : 0;
    return count;
}

// Every multiplier, the window's twelve and pink.
constexpr int multiplierCount = 13;

QString word(std::optional<int> colour)
{
    // An empty optional is the unpicked band "-". Pink uses its Hungarian word, since
    // captionOfColour is indexed only by the colours of reference.h. Any other colour uses its
    // caption, which the command is expected to read back.
    return !colour        ? QStringLiteral("-")
        : *colour == Pink ? QStringLiteral("rózsaszín")
                          : QString::fromStdString(captionOfColour[*colour]);
}

// A multiplier colour's power of ten.
int exponentOfColour(int colour)
{
    // Every colour but Pink takes its distance from Black as its power, so Black is 10^0 and each
    // colour after it one more. Pink's power is fixed at -3, so a significand of 100 with Pink is
    // decimalOhms(100, -3) = "0.1" ohm, the row "0.1 ohm is pink".
    return colour == Pink ? -3 : colour - Black;
}

// szinkod's example cases, tests/examples, which the guides, the help, the autopkgtest and the
// Windows check share: a folder a case, with `args` (a word a line), `stdout`, and `stderr`
// and `status` where they are not empty and 0, and `env` (a VARIABLE=value a line) for a case
// in the language those locale variables choose; the others are English.
struct Example {
    // The folder's name, which also names the QtTest row.
    QString name;
    // The band words and options passed to the command, empty when the args file is empty or
    // missing.
    QStringList args;
    // The expected standard output and standard error, byte for byte; a missing file expects
    // nothing.
    QByteArray out, err;
    // A missing or empty status file gives 0, because toInt() of an empty text returns 0.
    int status = 0;
    // True exactly when an env file with content exists. exampleWith() uses it to tell English
    // cases from cases run in a locale.
    bool ownLocale = false;
    QStringList environment = {}; // the `env` file's VARIABLE=value lines
    // The language the in-process run uses, derived from the env variables by exampleCases().
    i18n::Language language = i18n::Language::English;
};

// A missing or unreadable file reads as empty. The case layout depends on this, since "empty" and
// "absent" mean the same there.
QByteArray contents(const QString &path)
{
    // QFile is closed by its destructor when the function returns.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads each folder of the examples directory into one Example. Only the folders' fixed file names
// are read; anything else in a folder is ignored.
std::vector<Example> exampleCases()
{
    std::vector<Example> cases;
    const QDir root(QStringLiteral(EXAMPLES_DIR));
    // Folders are listed sorted by name, so examples_data() adds its rows in name order. Dot
    // entries and plain files are skipped.
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // The brace initialiser follows Example's field order: name, args (filled below), out,
        // err, status.
        Example example{name, {}, contents(root.filePath(name + "/stdout")),
            contents(root.filePath(name + "/stderr")),
            contents(root.filePath(name + "/status")).trimmed().toInt()};
        // An empty file is no words; a file of one newline is one empty word, as bash reads it.
        QString args = QString::fromUtf8(contents(root.filePath(name + "/args")));
        // An empty file leaves args empty. Otherwise, for example, "4k7\n1\n" becomes "4k7\n1" and
        // then the words "4k7" and "1". A file of just "\n" becomes "" and then one empty word.
        if (!args.isEmpty()) {
            // Only one final newline is removed, so a blank last line before it still makes a
            // trailing empty word.
            args.chop(args.endsWith('\n') ? 1 : 0);
            example.args = args.split('\n');
        }
        const QByteArray env = contents(root.filePath(name + "/env"));
        // Any byte in the env file counts, even a line that yields no variable below.
        example.ownLocale = !env.isEmpty();
        std::map<QByteArray, QByteArray> variables;
        // Lines without '=' or beginning with it (equals <= 0) are skipped, including the empty
        // piece after the file's last newline.
        for (const QByteArray &line : env.split('\n')) {
            const auto equals = line.indexOf('=');
            if (equals > 0) {
                // A variable given twice keeps its last value in the map. Every such line still
                // goes into `environment`.
                variables[line.left(equals)] = line.mid(equals + 1);
                // The raw lines keep their file order, which exampleWith() compares exactly
                // against the assignments a guide writes before szinkod.
                example.environment << QString::fromUtf8(line);
            }
        }
        // The views point into the QByteArrays held by `variables`. They stay valid only while
        // that map lives, which covers the languageOfLocale call below. A variable that is absent
        // gives an empty view.
        const auto variable = [&variables](const char *name) {
            const auto found = variables.find(name);
            return found == variables.end() ? std::string_view()
                                            : std::string_view(found->second.data(), found->second.size());
        };
        // The four variables are passed in this fixed order. When languageOfLocale finds no
        // language, the case is English, the same as a case without an env file.
        example.language = i18n::languageOfLocale(
            {variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"), variable("LANGUAGE")})
                               .value_or(i18n::Language::English);
        cases.push_back(example);
    }
    return cases;
}

// The case of the words, as the guides and the help show them: English, or in the language of
// the locale variables given (as a guide writes `LANG=hu_HU.UTF-8 szinkod ...`).
const Example *exampleWith(
    const std::vector<Example> &cases, const QStringList &args, const QStringList &environment = {})
{
    // A case matches only when it has an env file exactly when `environment` is non-empty, its env
    // lines equal `environment` in order, and its words equal `args`. An English case therefore
    // never matches a command written with a locale assignment.
    const auto found = std::find_if(cases.begin(), cases.end(), [&](const Example &example) {
        return example.ownLocale == !environment.isEmpty() && example.environment == environment
            && example.args == args;
    });
    // The pointer points into `cases`, so it must not be used after that vector is changed or
    // destroyed.
    return found == cases.end() ? nullptr : &*found;
}

// The words of a command line as a shell splits the plain lines of the guides and the help:
// at spaces, with single quotes (as '?' has). Whatever else a shell treats specially is
// refused rather than guessed at.
std::optional<QStringList> shellWords(const QString &line)
{
    // The function splits on single spaces outside quotes. For example, "--encode '4k7' 1" gives
    // "--encode", "4k7", "1", and "''" gives one empty word, because the opening quote already
    // sets inWord.
    QStringList words;
    QString word;
    bool inWord = false, quoted = false;
    for (const QChar c : line) {
        // Inside single quotes every character is literal, including spaces and the characters
        // refused below; only the closing quote ends the quoted part.
        if (quoted) {
            if (c == '\'')
                quoted = false;
            else
                word += c;
        } else if (c == ' ') {
            // Runs of spaces produce no empty words, because a word is pushed only when one has
            // begun.
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else if (c == '\'') {
            quoted = inWord = true;
        } else if (QStringLiteral("\"\\$`*?[]{}()<>|&;~#!").contains(c)) {
            return std::nullopt;
        } else {
            word += c;
            inWord = true;
        }
    }
    // An unclosed quote makes the whole line unusable.
    if (quoted)
        return std::nullopt;
    if (inWord)
        words << word;
    return words;
}

// One item of the help ("  tolerances   four bands: ..."): its text, with the lines that
// continue it joined by spaces.
std::string helpItem(const std::string &label)
{
    // Continuation lines of a help item begin with 15 spaces. The command's --help runs again on
    // each call, in English, through runCommand.
    const std::string continued(15, ' ');
    std::istringstream lines{std::string(runCommand({"--help"}).out)};
    std::string item;
    bool found = false;
    // The item is the line beginning with two spaces, the label and two more spaces, plus each
    // following line of 15-space indent. The item ends at the first line that is neither.
    for (std::string line; std::getline(lines, line);) {
        if (found && line.starts_with(continued))
            item += " " + line.substr(continued.size());
        else if (found)
            break;
        else if (line.starts_with("  " + label + "  ")) {
            found = true;
            // The text begins at the first non-space after the label. For example, "  tolerances
            // four bands: ..." gives "four bands: ...". An absent label leaves the item empty.
            item = line.substr(line.find_first_not_of(' ', label.size() + 2));
        }
    }
    return item;
}

// The list in `item` after `start` up to `end`, split at ", ".
std::vector<std::string> listIn(const std::string &item, const std::string &start, const std::string &end)
{
    // For example, listIn("x: brown 1, red 2;", "x: ", ";") gives "brown 1" and "red 2". When
    // `start` is absent the list is empty. When `end` is absent, find returns npos and the list
    // runs to the end of the item.
    std::vector<std::string> entries;
    const auto from = item.find(start);
    if (from == std::string::npos)
        return entries;
    const auto begin = from + start.size();
    const std::string list = item.substr(begin, item.find(end, begin) - begin);
    // Because the loop runs while at <= size, at least one entry is always pushed. An empty list
    // gives one empty entry and a trailing ", " gives an empty last entry, which the callers'
    // checks then reject.
    for (std::size_t at = 0; at <= list.size();) {
        // When no ", " remains, the entry runs to the end, and at becomes size + 2, ending the
        // loop.
        const auto comma = std::min(list.find(", ", at), list.size());
        entries.push_back(list.substr(at, comma - at));
        at = comma + 2;
    }
    return entries;
}

// The English names the help's colour tables use, mapped to reference.h's colours so that listed
// colours can be compared with the code's tables. Pink has no entry.
const std::map<std::string, int> colourOfEnglishName = {{"silver", Silver}, {"gold", Gold}, {"black", Black},
    {"brown", Brown}, {"red", Red}, {"orange", Orange}, {"yellow", Yellow}, {"green", Green}, {"blue", Blue},
    {"violet", Violet}, {"grey", Grey}, {"white", White}};

} // namespace

// Lets QTest::addColumn<i18n::Language> and QFETCH carry a language in examples_data().
Q_DECLARE_METATYPE(i18n::Language)

class TestSzinkod : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot adds the rows for which QtTest runs the slot of the same name once, fetching
    // that row's columns.
    void commandLines_data();
    void commandLines();
    void examples_data();
    void examples();
    // Checks the example blocks of the guides against the example cases.
    void guideExamplesAreCases();
    void helpColourTablesAreTheCode_data();
    void helpColourTablesAreTheCode();
    void helpNamesTheWindowsGridTolerances();
    void helpEia96LettersAreTheCode();
    void helpToleranceLettersAreTheCode();
    // The following slots run the command in process over whole ranges of markings, checking every
    // result against this file's own tables.
    void decodeAgreesWithWindowOverEveryReachableSelection();
    void fiveBandsShowTheWindowsTextsOnlyWhereItsGridHasThePicks();
    void encodeThenDecodeGivesTheValueBack();
    // The next three slots start the built executable, since exit codes and write failures show
    // only there.
    void theInstalledCommandReportsBadInputByStatus();
    void invalidUtf8IsShownEscaped_data();
    void invalidUtf8IsShownEscaped();
    void everyThreeAndFourBandMarkingDecodes();
    void everySixBandMarkingIsListedOnce();
    void sixBandsReadTheirFirstFiveAsFiveBands();
    void encodeThenDecodeGivesTheValueBackForEveryLength();
    void aListingIsBoundedUnlessAllIsAsked();
    void helpExamplesAreCasesAndHeadingsSuitAManPage();
    void aFailedWriteExitsWithOne_data();
    void aFailedWriteExitsWithOne();
    void aClosedPipeEndsItSilentlyBySigpipe();
};

// Each row is the words of one command line, its exit status, and its full standard output and
// error. The messages are the English ones runCommand defaults to, and they name colours by the
// captions the command prints, such as Sárga.
void TestSzinkod::commandLines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // 4K7 is 4700 = 470 × 10^1, so the digits give yellow, violet and black, the multiplier is
    // brown (10^1) and the 1 % tolerance is brown.
    QTest::newRow("encode with tolerance")
        << QStringList{"--encode", "4K7", "1%"} << 0 << "Sárga Ibolya Fekete Barna Barna\n"
        << "";
    // Without a tolerance, the fifth band is printed as the unpicked "-".
    QTest::newRow("encode 4.7k, no tolerance")
        << QStringList{"--encode", "4.7k"} << 0 << "Sárga Ibolya Fekete Barna -\n"
        << "";
    // A decimal comma is accepted in the tolerance. 2.2M is 220 × 10^4, and 0.25 % is blue.
    QTest::newRow("encode 2.2M, 0,25 %")
        << QStringList{"--encode", "2.2M", "0,25"} << 0 << "Vörös Vörös Fekete Sárga Kék\n"
        << "";
    // 1 ohm is 100 × 10^-2, three digits with the silver multiplier.
    QTest::newRow("encode the smallest")
        << QStringList{"--encode", "1"} << 0 << "Barna Fekete Fekete Ezüst -\n"
        << "";
    // 999G is 999 × 10^9, the largest value three digits and the white multiplier can mark.
    QTest::newRow("encode the largest")
        << QStringList{"--encode", "999G"} << 0 << "Fehér Fehér Fehér Fehér -\n"
        << "";

    // A null QString: commandLines() reads it as expecting no standard output.
    const QString none;
    // The error lists what band 2 accepts, including "-" for unpicked, since five bands allow it.
    QTest::newRow("unknown colour")
        << QStringList{"sárga", "lilla", "fekete", "barna", "barna"} << 2 << none
        << "szinkod: band 2: 'lilla' is not a colour; band 2 takes Fekete, Barna, Vörös, "
           "Narancs, Sárga, Zöld, Kék, Ibolya, Szürke, Fehér or -\n";
    QTest::newRow("colour not offered in band 1")
        << QStringList{"black", "red", "red", "red", "red"} << 2 << none
        << "szinkod: band 1: Fekete is not offered; band 1 takes Barna, Vörös, Narancs, Sárga, "
           "Zöld, Kék, Ibolya, Szürke, Fehér or -\n";
    QTest::newRow("colour not offered in band 5")
        << QStringList{"red", "red", "red", "red", "black"} << 2 << none
        << "szinkod: band 5: Fekete is not offered; band 5 takes Ezüst, Arany, Barna, Vörös, "
           "Narancs, Sárga, Zöld, Kék, Ibolya, Szürke or -\n";
    // Decoding takes 3 to 6 words. One black word is the exception, as the zero-ohm rows below
    // show.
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
    // 0.01 ohm with three figures is 100 × 10^-4, one power below pink's 10^-3, the lowest
    // multiplier.
    QTest::newRow("too small a multiplier")
        << QStringList{"--encode", "0.01"} << 2 << none
        << "szinkod: 0.01 ohm cannot be marked: needs a multiplier of 10^-4; the bands offer 10^-3 to 10^9\n";
    // 0.1 ohm is 100 × 10^-3, which needs pink.
    QTest::newRow("0.1 ohm is pink") << QStringList{"--encode", "0.1"} << 0
                                     << "Barna Fekete Fekete Rózsaszín -\n"
                                     << "";
    // R47 is 0.47 = 470 × 10^-3, so pink again, with a brown tolerance for 1 %.
    QTest::newRow("below one ohm") << QStringList{"--encode", "R47", "1"} << 0
                                   << "Sárga Ibolya Fekete Rózsaszín Barna\n"
                                   << "";
    QTest::newRow("too many digits")
        << QStringList{"--encode", "4.75k1"} << 2 << none
        << "szinkod: '4.75k1' is not a value; write it like 4.7k, 4K7, 4700, 2R2 or 2.2M\n";
    // Four significant digits cannot fit three digit bands at any multiplier.
    QTest::newRow("four significant digits")
        << QStringList{"--encode", "4701"} << 2 << none
        << "szinkod: 4701 ohm cannot be marked: needs 4 significant digits; the bands mark three\n";
    // A zero-ohm link is one black band at any length, and marks no tolerance.
    const QString zeroOhmTolerance
        = "szinkod: a zero-ohm link is one black band, with no tolerance or temperature coefficient\n";
    // Zero is printed as one black band whatever --bands says, and any tolerance or coefficient
    // given with it is refused.
    QTest::newRow("zero") << QStringList{"--encode", "0"} << 0 << "Fekete\n"
                          << "";
    QTest::newRow("zero as 0R0") << QStringList{"--encode", "0R0"} << 0 << "Fekete\n"
                                 << "";
    QTest::newRow("zero, three bands") << QStringList{"--bands", "3", "--encode", "0"} << 0 << "Fekete\n"
                                       << "";
    QTest::newRow("zero, four bands need no tolerance")
        << QStringList{"--bands", "4", "--encode", "0"} << 0 << "Fekete\n"
        << "";
    QTest::newRow("zero, six bands need no coefficient")
        << QStringList{"--bands", "6", "--encode", "0"} << 0 << "Fekete\n"
        << "";
    QTest::newRow("zero with a tolerance")
        << QStringList{"--encode", "0", "1"} << 2 << none << zeroOhmTolerance;
    QTest::newRow("zero with a tolerance, four bands")
        << QStringList{"--bands", "4", "--encode", "0", "5"} << 2 << none << zeroOhmTolerance;
    QTest::newRow("zero with a tolerance and a coefficient")
        << QStringList{"--bands", "6", "--encode", "0", "1", "25"} << 2 << none << zeroOhmTolerance;
    // The tolerances are listed in the order of their colours in the five-band table.
    const QString fiveBandTolerances = " is not a tolerance the bands mark; they mark 10, 5, 1, 2, 0.05, "
                                       "0.02, 0.5, 0.25, 0.1, 0.01 %\n";
    // 20 % exists only for three bands, so five bands refuse it.
    QTest::newRow("unmarked tolerance")
        << QStringList{"--encode", "4k7", "20%"} << 2 << none << "szinkod: '20%'" + fiveBandTolerances;
    QTest::newRow("3 % has no colour")
        << QStringList{"--encode", "4k7", "3"} << 2 << none << "szinkod: '3'" + fiveBandTolerances;
    // Five bands mark every tolerance of IEC 60062:2016, the window's grid or not.
    QTest::newRow("encode five bands, 5 % is gold")
        << QStringList{"--encode", "4k7", "5%"} << 0 << "Sárga Ibolya Fekete Barna Arany\n"
        << "";
    // Silver is 10 %, gold is 5 %: tolerances of five bands that the window's grid lacks.
    QTest::newRow("encode five bands, 10 % is silver")
        << QStringList{"--encode", "4k7", "10"} << 0 << "Sárga Ibolya Fekete Barna Ezüst\n"
        << "";
    QTest::newRow("encode five bands, 0.05 % is orange")
        << QStringList{"--encode", "4k7", "0.05"} << 0 << "Sárga Ibolya Fekete Barna Narancs\n"
        << "";
    QTest::newRow("encode five bands, 0.02 % is yellow")
        << QStringList{"--encode", "4k7", "0.02"} << 0 << "Sárga Ibolya Fekete Barna Sárga\n"
        << "";
    QTest::newRow("encode five bands, 0.01 % is grey")
        << QStringList{"--encode", "4k7", "0,01 %"} << 0 << "Sárga Ibolya Fekete Barna Szürke\n"
        << "";
    // 0.999 ohm is 999 × 10^-3, the largest value pink can mark.
    QTest::newRow("encode five bands, 0.999 ohm is pink")
        << QStringList{"--encode", "0.999", "5"} << 0 << "Fehér Fehér Fehér Rózsaszín Arany\n"
        << "";
    // R22 is 220 × 10^-3, so pink, then silver for 10 % and yellow for 25 ppm/K.
    QTest::newRow("encode six bands, pink and silver")
        << QStringList{"--bands", "6", "--encode", "R22", "10", "25"} << 0
        << "Vörös Vörös Fekete Rózsaszín Ezüst Sárga\n"
        << "";
    // The sixth word is a coefficient in ppm/K; 1 is grey.
    QTest::newRow("encode six bands, 5 % is gold") << QStringList{"--bands", "6", "--encode", "4k7", "5", "1"}
                                                   << 0 << "Sárga Ibolya Fekete Barna Arany Szürke\n"
                                                   << "";
    // Options that take values are refused when their value is missing.
    QTest::newRow("encode without a value")
        << QStringList{"--encode"} << 2 << none
        << "szinkod: --encode takes a value and optionally a tolerance in percent; see --help\n";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << 2 << none
                                    << "szinkod: unknown option '--colour'; see --help\n";
    // The project's version, from the identity: the number is written once, in project().
    const QString version = QString::fromUtf8(identity::version.data(), qsizetype(identity::version.size()));
    QTest::newRow("version") << QStringList{"--version"} << 0 << "szinkod " + version + "\n"
                             << "";

    // Three, four and six bands.
    QTest::newRow("four bands: black is no tolerance")
        << QStringList{"red", "red", "red", "black"} << 2 << none
        << "szinkod: band 4: Fekete is not offered; band 4 takes Ezüst, Arany, Barna, Vörös, "
           "Narancs, Sárga, Zöld, Kék, Ibolya, Szürke\n";
    // Band 6 offers nine colours and white is not among them.
    QTest::newRow("six bands: white is no temperature coefficient")
        << QStringList{"red", "black", "red", "red", "red", "white"} << 2 << none
        << "szinkod: band 6: Fehér is not offered; band 6 takes Fekete, Barna, Vörös, Narancs, "
           "Sárga, Zöld, Kék, Ibolya, Szürke\n";
    // "-" is allowed only in the first five bands of a five- or six-band reading, so three bands
    // refuse it.
    QTest::newRow("three bands cannot leave a band unpicked")
        << QStringList{"red", "-", "red"} << 2 << none
        << "szinkod: band 2: only bands 1 to 5 of five or six can be left unpicked (-); band 2 "
           "takes Fekete, Barna, Vörös, Narancs, Sárga, Zöld, Kék, Ibolya, Szürke, Fehér\n";

    // Look-alike colours.
    QTest::newRow("alternatives in a band left unpicked, six bands")
        << QStringList{"-", "vörös", "vörös", "arany", "barna/-", "kék/ibolya"} << 2 << none
        << "szinkod: no reading of these colours is valid, as written or from the other end; "
           "see --help\n";
    // Black and pink are neither a first digit nor a tolerance, from either end.
    QTest::newRow("no valid reading")
        << QStringList{"fekete/rózsaszín", "?", "?", "?", "?"} << 2 << none
        << "szinkod: no reading of these colours is valid, as written or from the other end; see --help\n";
    // Silver cannot be a first digit, but read from the other end it is the tolerance. Of the
    // readings tried, only the reversed one is valid.
    QTest::newRow("silver in band 1 is a tolerance from the other end")
        << QStringList{"ezüst/fekete", "barna", "fekete", "fekete", "barna"} << 0
        << "readings   1 valid (1 standard)\n"
           "standard   Barna Fekete Fekete Barna Ezüst (reversed): 1000 ohm, 10 % (900 to 1100), E12\n"
        << "";
    // An alternative after "/" is checked like a whole word, and the error names the band it was
    // in.
    QTest::newRow("an unknown alternative")
        << QStringList{"barna/lilla", "fekete", "fekete"} << 2 << none
        << "szinkod: band 1: 'lilla' is not a colour; band 1 takes Barna, Vörös, Narancs, "
           "Sárga, Zöld, Kék, Ibolya, Szürke, Fehér\n";
    // An empty alternative is reported as the empty word ''.
    QTest::newRow("an empty alternative")
        << QStringList{"barna/", "fekete", "fekete"} << 2 << none
        << "szinkod: band 1: '' is not a colour; band 1 takes Barna, Vörös, Narancs, Sárga, "
           "Zöld, Kék, Ibolya, Szürke, Fehér\n";

    // Encoding three, four and six bands.
    QTest::newRow("encode three bands")
        << QStringList{"--bands", "3", "--encode", "4k7"} << 0 << "Sárga Ibolya Vörös\n"
        << "";
    // --bands=3 is the same as --bands 3, and 20 % is the only tolerance three bands mark, so
    // saying it changes nothing.
    QTest::newRow("encode three bands, 20 % said")
        << QStringList{"--bands=3", "--encode", "4k7", "20%"} << 0 << "Sárga Ibolya Vörös\n"
        << "";
    // R10 is 10 × 10^-2 with two figures, so silver is the multiplier and silver is also the 10 %
    // tolerance.
    QTest::newRow("encode four bands below one ohm")
        << QStringList{"--bands", "4", "--encode", "R10", "10"} << 0 << "Barna Fekete Ezüst Ezüst\n"
        << "";
    // Three bands mark no tolerance band, so any tolerance other than 20 % is refused.
    QTest::newRow("three bands mark only 20 %") << QStringList{"--bands", "3", "--encode", "4k7",
        "5"} << 2 << none << "szinkod: '5' is not a tolerance the bands mark; they mark 20 %\n";
    QTest::newRow("four bands need a tolerance")
        << QStringList{"--bands", "4", "--encode", "4k7"} << 2 << none
        << "szinkod: --encode with four bands takes a value and a tolerance in percent; see --help\n";
    // 4.75k needs three significant digits, one more than four bands mark.
    QTest::newRow("four bands mark two figures")
        << QStringList{"--bands", "4", "--encode", "4.75k", "5"} << 2 << none
        << "szinkod: 4750 ohm cannot be marked: needs 3 significant digits; the bands mark two\n";
    // With two figures, 0.01 ohm is 10 × 10^-3, so pink reaches one power lower than with three
    // figures.
    QTest::newRow("four bands mark 0.01 ohm with pink")
        << QStringList{"--bands", "4", "--encode", "0.01", "5"} << 0 << "Barna Fekete Rózsaszín Arany\n"
        << "";
    QTest::newRow("four bands, 20 % has no colour")
        << QStringList{"--bands", "4", "--encode", "4k7", "20"} << 2 << none
        << "szinkod: '20' is not a tolerance the bands mark; they mark 10, 5, 1, 2, 0.05, 0.02, "
           "0.5, 0.25, 0.1, 0.01 %\n";
    QTest::newRow("six bands need a temperature coefficient")
        << QStringList{"--bands", "6", "--encode", "4k7", "1"} << 2 << none
        << "szinkod: --encode with six bands takes a value, a tolerance in percent and a "
           "temperature coefficient in ppm/K; see --help\n";
    // 30 ppm/K has no colour in the sixth band.
    QTest::newRow("an unmarked temperature coefficient")
        << QStringList{"--bands", "6", "--encode", "4k7", "1", "30"} << 2 << none
        << "szinkod: '30' is not a temperature coefficient the sixth band marks; it marks 250, "
           "100, 50, 15, 25, 20, 10, 5, 1 ppm/K\n";
    // More words than the bands take: a temperature coefficient needs six.
    const QString fiveBandWords
        = "szinkod: --encode takes a value and optionally a tolerance in percent; see --help\n";
    // A third word after --encode is refused unless --bands is 6.
    QTest::newRow("a temperature coefficient for five bands")
        << QStringList{"--encode", "4k7", "1", "25"} << 2 << none << fiveBandWords;
    QTest::newRow("a temperature coefficient for three bands")
        << QStringList{"--bands", "3", "--encode", "4k7", "20", "25"} << 2 << none << fiveBandWords;
    QTest::newRow("a temperature coefficient for four bands")
        << QStringList{"--bands", "4", "--encode", "4k7", "5", "25"} << 2 << none
        << "szinkod: --encode with four bands takes a value and a tolerance in percent; see --help\n";
    QTest::newRow("two temperature coefficients for six bands")
        << QStringList{"--bands", "6", "--encode", "10k", "0.1", "25", "25"} << 2 << none
        << "szinkod: --encode with six bands takes a value, a tolerance in percent and a "
           "temperature coefficient in ppm/K; see --help\n";
    // The longest temperature coefficient read is six digits, with its unit or without.
    const QString tempcoOffered = " is not a temperature coefficient the sixth band marks; it marks 250, "
                                  "100, 50, 15, 25, 20, 10, 5, 1 ppm/K\n";
    // Leading zeros are accepted up to six digits, with or without the unit: "000025" is 25 ppm/K,
    // yellow. Seven digits are refused, as is "999999", which is six digits but no coefficient.
    QTest::newRow("a temperature coefficient of six digits")
        << QStringList{"--bands", "6", "--encode", "10k", "0.1", "000025"} << 0
        << "Barna Fekete Fekete Vörös Ibolya Sárga\n"
        << "";
    QTest::newRow("a temperature coefficient of six digits and its unit")
        << QStringList{"--bands", "6", "--encode", "10k", "0.1", "000025ppm/K"} << 0
        << "Barna Fekete Fekete Vörös Ibolya Sárga\n"
        << "";
    QTest::newRow("a temperature coefficient of seven digits") << QStringList{"--bands", "6", "--encode",
        "10k", "0.1", "0000025"} << 2 << none << "szinkod: '0000025'" + tempcoOffered;
    QTest::newRow("a temperature coefficient of seven digits and a unit") << QStringList{"--bands", "6",
        "--encode", "10k", "0.1", "0000025ppm"} << 2 << none << "szinkod: '0000025ppm'" + tempcoOffered;
    QTest::newRow("the largest temperature coefficient of six digits") << QStringList{"--bands", "6",
        "--encode", "10k", "0.1", "999999"} << 2 << none << "szinkod: '999999'" + tempcoOffered;
    // --bands accepts only 3 to 6. A missing count is shown as the empty word.
    QTest::newRow("--bands out of range") << QStringList{"--bands", "7", "--encode", "4k7"} << 2 << none
                                          << "szinkod: --bands takes 3, 4, 5 or 6, not '7'\n";
    QTest::newRow("--bands without a count") << QStringList{"--encode", "4k7", "--bands"} << 2 << none
                                             << "szinkod: --bands takes 3, 4, 5 or 6, not ''\n";
    // A decoded marking's length is its number of words, so --bands there is an error.
    QTest::newRow("--bands is for encoding") << QStringList{"--bands", "4", "red", "red", "red",
        "red"} << 2 << none << "szinkod: --bands goes with --encode; a reading has as many bands as words\n";

    // Terminal manners.
    QTest::newRow("after -- a dash word is a band word")
        << QStringList{"--", "-x", "red", "red"} << 2 << none
        << "szinkod: band 1: '-x' is not a colour; band 1 takes Barna, Vörös, Narancs, Sárga, "
           "Zöld, Kék, Ibolya, Szürke, Fehér\n";
    // After "--" the value is still read for --encode.
    QTest::newRow("encode after --") << QStringList{"--encode", "--", "4k7"} << 0
                                     << "Sárga Ibolya Fekete Barna -\n"
                                     << "";
    QTest::newRow("a short unknown option") << QStringList{"-x", "red", "red", "red"} << 2 << none
                                            << "szinkod: unknown option '-x'; see --help\n";
    const QString band1Takes
        = "; band 1 takes Barna, Vörös, Narancs, Sárga, Zöld, Kék, Ibolya, Szürke, Fehér\n";
    // A control character in a word is echoed as an escape, so the message stays on one line.
    QTest::newRow("a newline stays on one line") << QStringList{
        "vö\nrös", "red", "red"} << 2 << none << "szinkod: band 1: 'vö\\nrös' is not a colour" + band1Takes;
    // Escape sequences appear in the message as text with their bytes escaped; none of them
    // reaches the terminal raw.
    QTest::newRow("escape sequences are shown, not sent") << QStringList{"\x1b]0;owned\x07\x1b[2J", "red",
        "red"} << 2 << none << "szinkod: band 1: '\\x1b]0;owned\\x07\\x1b[2J' is not a colour" + band1Takes;
    QTest::newRow("C1 controls and backslashes are shown") << QStringList{QString("a\u009bb\\"), "red",
        "red"} << 2 << none << "szinkod: band 1: 'a\\u009bb\\\\' is not a colour" + band1Takes;
    // A 100000-byte word is cut to its first 40 characters plus its length in bytes.
    QTest::newRow("a long word is shortened")
        << QStringList{QString(100000, 'x'), "red", "red"} << 2 << none
        << "szinkod: band 1: '" + QString(40, 'x') + "... (100000 bytes)' is not a colour" + band1Takes;
    QTest::newRow("a hostile value")
        << QStringList{"--encode", "4k7\n\x1b[0m"} << 2 << none
        << "szinkod: '4k7\\n\\x1b[0m' is not a value; write it like 4.7k, 4K7, 4700, 2R2 or 2.2M\n";
    QTest::newRow("a hostile option")
        << QStringList{"--\x1b[31m"} << 2 << none << "szinkod: unknown option '--\\x1b[31m'; see --help\n";
    // A marking that is valid only from the other end is read from there (see the examples),
    // but not one valid from neither.
    QTest::newRow("invalid from both ends")
        << QStringList{"arany", "vörös", "ibolya", "fekete"} << 2 << none
        << "szinkod: band 1: Arany is not offered; band 1 takes Barna, Vörös, Narancs, Sárga, "
           "Zöld, Kék, Ibolya, Szürke, Fehér\n";

    // Incomplete readings are never valid.
    QTest::newRow("an unpicked alternative is no valid reading")
        << QStringList{"--", "-/fekete", "fekete", "fekete", "barna", "barna"} << 2 << none
        << "szinkod: no reading of these colours is valid, as written or from the other end; "
           "see --help\n";
    // "-/arany" in band 1 has gold as an alternative, which is a valid tolerance only when read
    // from the other end. The unpicked alternative yields no complete reading.
    QTest::newRow("beside an unpicked alternative, gold is a reading from the other end")
        << QStringList{"--", "-/arany", "fekete", "fekete", "barna", "barna"} << 0
        << "readings   1 valid (1 standard)\n"
           "standard   Barna Barna Fekete Fekete Arany (reversed): 110 ohm, 5 % (104.5 to 115.5), E24\n"
        << "";

    // IEC 60062:2016 for every length. Where the window's grid lacks a pick, the window's
    // texts are absent and the tolerance is in percent.
    QTest::newRow("five bands have pink")
        << QStringList{"barna", "fekete", "fekete", "rózsaszín", "barna"} << 0
        << "tolerance  1 %\n"
           "window     the window cannot show it: its grid has no Rózsaszín in band 4\n"
           "ohms       0.1\n"
           "range      0.099 to 0.101\n"
           "iec        R10F\n"
           "series     E96: standard value\n"
           "reversed   not a valid reading: Rózsaszín is not offered in band 2\n"
        << "";
    // 22200 is 222 × 10^2. The range is 222 × 9500 = 2109000 to 222 × 10500 = 2331000, both at
    // 10^-2, so 21090 to 23310.
    QTest::newRow("gold in band 5 is 5 %")
        << QStringList{"red", "red", "red", "red", "gold"} << 0
        << "tolerance  5 %\n"
           "window     the window cannot show it: its grid has no Arany in band 5\n"
           "ohms       22200\n"
           "range      21090 to 23310\n"
           "iec        22K2J\n"
           "series     E24: not a standard value; nearest 22000 and 24000\n"
           "reversed   not a valid reading: Arany is not offered in band 1\n"
        << "";
    // When both pink and silver are beyond the grid, the window line names band 4, the earlier
    // one.
    QTest::newRow("pink before silver, six bands: the first band the grid lacks")
        << QStringList{"sárga", "ibolya", "fekete", "rózsaszín", "ezüst", "kék"} << 0
        << "tolerance  10 %\n"
           "window     the window cannot show it: its grid has no Rózsaszín in band 4\n"
           "ohms       0.47\n"
           "range      0.423 to 0.517\n"
           "iec        R47K\n"
           "series     E12: standard value\n"
           "tempco     10 ppm/K\n"
           "reversed   not a valid reading: Ezüst is not offered in band 2\n"
        << "";
    // 810 × 10^3 at 0.02 % is 810 × 9998 = 8098380 to 810 × 10002 = 8101620 at 10^-1, so 809838 to
    // 810162. Read from the other end, grey in band 5 gives 0.01 %.
    QTest::newRow("yellow in band 5 is 0.02 %, grey from the other end 0.01 %")
        << QStringList{"szürke", "barna", "fekete", "narancs", "sárga"} << 0
        << "tolerance  0.02 %\n"
           "window     the window cannot show it: its grid has no Sárga in band 5\n"
           "ohms       810000\n"
           "range      809838 to 810162\n"
           "iec        810KP\n"
           "series     E192: not a standard value; nearest 806000 and 816000\n"
           "reversed   Sárga Narancs Fekete Barna Szürke: tolerance 0.01 %, ohms 4300, range 4299.57 to "
           "4300.43, series E192: not a standard value; nearest 4270 and 4320\n"
           "standard   neither reading\n"
        << "";
    // With band 5 unpicked there is no value, range, letter code or series, yet the window line
    // still names the pink band.
    QTest::newRow("an unpicked tolerance beyond the window")
        << QStringList{"barna", "fekete", "fekete", "rózsaszín", "-"} << 0
        << "tolerance  none (band 5 not picked)\n"
           "window     the window cannot show it: its grid has no Rózsaszín in band 4\n"
           "reading    incomplete: band 5 not picked, so there is no value, range, letter code or series\n"
           "reversed   not a valid reading: a band is not picked\n"
        << "";
    // The compound word narancssárga reads as orange.
    QTest::newRow("narancssárga is orange")
        << QStringList{"barna", "fekete", "narancssárga", "arany"} << 0
        << "tolerance  5 %\n"
           "ohms       10000\n"
           "range      9500 to 10500\n"
           "iec        10KJ\n"
           "series     E24: standard value\n"
           "reversed   not a valid reading: Arany is not offered in band 1\n"
        << "";
    // The accentless spelling, the capitals and an alternative all read as orange. That gives two
    // readings per end, four valid readings and none standard.
    QTest::newRow("narancssarga, NARANCSSÁRGA and narancssárga/kék")
        << QStringList{"narancssarga", "NARANCSSÁRGA", "fekete", "fekete", "narancssárga/kék"} << 0
        << "readings   4 valid (0 standard)\n"
           "other      Narancs Narancs Fekete Fekete Narancs: 330 ohm, 0.05 % (329.835 to 330.165), E192\n"
           "other      Narancs Narancs Fekete Fekete Kék: 330 ohm, 0.25 % (329.175 to 330.825), E192\n"
           "other      Narancs Fekete Fekete Narancs Narancs (reversed): 300000 ohm, 0.05 % (299850 to "
           "300150), E192\n"
           "other      Kék Fekete Fekete Narancs Narancs (reversed): 600000 ohm, 0.05 % (599700 to "
           "600300), E192\n"
        << "";
    // A zero-ohm link is one black band, in either language; any other lone colour is no marking.
    const QString zeroOhmLink = "reading    a zero-ohm link: one black band\n"
                                "ohms       0\n"
                                "tolerance  none (a zero-ohm link)\n"
                                "iec        0R0\n"
                                "series     none (a zero-ohm link)\n";
    // One black word, in either language or in capitals, decodes to the zero-ohm link. Any other
    // single word is too few.
    QTest::newRow("one black band") << QStringList{"fekete"} << 0 << zeroOhmLink << "";
    QTest::newRow("one black band, in English") << QStringList{"black"} << 0 << zeroOhmLink << "";
    QTest::newRow("one black band, in capitals") << QStringList{"FEKETE"} << 0 << zeroOhmLink << "";
    QTest::newRow("one white band is no marking")
        << QStringList{"fehér"} << 2 << none
        << "szinkod: decoding takes 3 to 6 band words (a colour or - each), got 1; see --help\n";
    QTest::newRow("two black bands are no marking")
        << QStringList{"fekete", "fekete"} << 2 << none
        << "szinkod: decoding takes 3 to 6 band words (a colour or - each), got 2; see --help\n";
    // 0.047 is 47 × 10^-3 with two figures, so yellow, violet, pink and gold.
    QTest::newRow("encode four bands with pink")
        << QStringList{"--bands", "4", "--encode", "0.047", "5"} << 0 << "Sárga Ibolya Rózsaszín Arany\n"
        << "";
    // 1k is 10 × 10^2, so red, and the 0.01 % tolerance is grey.
    QTest::newRow("encode four bands, 0.01 % is grey")
        << QStringList{"--bands", "4", "--encode", "1k", "0.01"} << 0 << "Barna Fekete Vörös Szürke\n"
        << "";
    // 0.001 ohm with two figures is 10 × 10^-4, below pink.
    QTest::newRow("four bands mark 0.01 ohm at least")
        << QStringList{"--bands", "4", "--encode", "0.001", "5"} << 2 << none
        << "szinkod: 0.001 ohm cannot be marked: needs a multiplier of 10^-4; the bands offer "
           "10^-3 to 10^9\n";

    // Printed codes.
    QTest::newRow("no code")
        << QStringList{"97A"} << 2 << none
        << "szinkod: '97A' is neither a colour nor a printed code (like 472, 4702, 01C, 4R7 or "
           "4K7J); a marking takes 3 to 6 band words; see --help\n";
    // A single word that is not black is handled as too few band words.
    QTest::newRow("a lone colour is no code")
        << QStringList{"piros"} << 2 << none
        << "szinkod: decoding takes 3 to 6 band words (a colour or - each), got 1; see --help\n";
    // L is the decimal point of milliohms, and at the end the 0.01 % tolerance letter.
    QTest::newRow("1L5J is 1.5 milliohm, 5 %")
        << QStringList{"1L5J"} << 0
        << "code       1L5J: letter code\n"
           "ohms       0.0015\n"
           "tolerance  5 %\n"
           "range      0.001425 to 0.001575\n"
           "iec        R0015J\n"
           "series     E24: standard value\n"
           "four-band  none: needs a multiplier of 10^-4; the bands offer 10^-3 to 10^9\n"
           "five-band  none: needs a multiplier of 10^-5; the bands offer 10^-3 to 10^9\n"
        << "";
    // The final L is the 0.01 % tolerance. 4K7 is 4700, giving four bands with red (10^2) and five
    // with brown (10^1), both with grey.
    QTest::newRow("4K7L is 4.7 kOhm, 0.01 %") << QStringList{"4K7L"} << 0
                                              << "code       4K7L: letter code\n"
                                                 "ohms       4700\n"
                                                 "tolerance  0.01 %\n"
                                                 "range      4699.53 to 4700.47\n"
                                                 "iec        4K7L\n"
                                                 "series     E192: standard value\n"
                                                 "four-band  Sárga Ibolya Vörös Szürke\n"
                                                 "five-band  Sárga Ibolya Fekete Barna Szürke\n"
                                              << "";
    // A code's bands keep the code's wording; --encode words the same refusal with the value.
    QTest::newRow("4K75 has no four bands")
        << QStringList{"4K75"} << 0
        << "code       4K75: letter code\n"
           "ohms       4750\n"
           "tolerance  not printed; 1 % assumed below, as usual for letter codes of three figures or more\n"
           "iec        4K75\n"
           "series     E96 (as for 1 %): standard value\n"
           "four-band  none: needs 3 significant digits; the bands mark two\n"
           "five-band  Sárga Ibolya Zöld Barna Barna\n"
        << "";
    // A printed code is decoded as printed, so --bands with it is refused.
    QTest::newRow("a printed code takes no --bands") << QStringList{"--bands", "4",
        "472"} << 2 << none << "szinkod: --bands goes with --encode; a printed code is read as printed\n";

    // Words and values people type.
    QTest::newRow("a space before the prefix")
        << QStringList{"--encode", "4.7 k", "1"} << 0 << "Sárga Ibolya Fekete Barna Barna\n"
        << "";
    // A trailing Ω or "ohm" is accepted and ignored in the value.
    QTest::newRow("an Ω after the value")
        << QStringList{"--encode", "4k7Ω"} << 0 << "Sárga Ibolya Fekete Barna -\n"
        << "";
    QTest::newRow("ohm after the value")
        << QStringList{"--bands", "4", "--encode", "4700ohm", "5"} << 0 << "Sárga Ibolya Vörös Arany\n"
        << "";
    // Trailing zeros after the point do not count as significant digits, so 4.70000000000000000k
    // still has two.
    QTest::newRow("seventeen trailing zeros")
        << QStringList{"--encode", "4.70000000000000000k"} << 0 << "Sárga Ibolya Fekete Barna -\n"
        << "";
    // Spaces around the value and the tolerance are trimmed; a space inside a value is refused, as
    // the row further down shows.
    QTest::newRow("spaces around the value and the tolerance")
        << QStringList{"--encode", " 4.7k ", " 1 "} << 0 << "Sárga Ibolya Fekete Barna Barna\n"
        << "";
    // ± and +/- in front of the tolerance are accepted, with or without a space before the number.
    // A lone ± and a + without its slash are refused.
    QTest::newRow("a tolerance written ±5%")
        << QStringList{"--encode", "4.7k", "±5%"} << 0 << "Sárga Ibolya Fekete Barna Arany\n"
        << "";
    QTest::newRow("a tolerance written +/-0.5 %")
        << QStringList{"--encode", "4.7k", "+/-0.5 %"} << 0 << "Sárga Ibolya Fekete Barna Zöld\n"
        << "";
    QTest::newRow("a tolerance written ± 10 %, four bands")
        << QStringList{"--bands", "4", "--encode", "4.7k", "± 10 %"} << 0 << "Sárga Ibolya Vörös Ezüst\n"
        << "";
    QTest::newRow("a tolerance written +/-0.1, six bands")
        << QStringList{"--bands", "6", "--encode", "10k", "+/-0.1", "25"} << 0
        << "Barna Fekete Fekete Vörös Ibolya Sárga\n"
        << "";
    QTest::newRow("± alone is no tolerance")
        << QStringList{"--encode", "4.7k", "±"} << 2 << none << "szinkod: '±'" + fiveBandTolerances;
    QTest::newRow("+5% is no tolerance")
        << QStringList{"--encode", "4.7k", "+5%"} << 2 << none << "szinkod: '+5%'" + fiveBandTolerances;
    QTest::newRow("a space inside the value")
        << QStringList{"--encode", " 4 7 "} << 2 << none
        << "szinkod: ' 4 7 ' is not a value; write it like 4.7k, 4K7, 4700, 2R2 or 2.2M\n";
    // A minus sign gets its own message, distinct from the "not a value" of other malformed
    // values.
    QTest::newRow("a negative value") << QStringList{"--encode", "-100", "1"} << 2 << none
                                      << "szinkod: '-100' is not a value: a value cannot be negative\n";
    QTest::newRow("a negative value with a prefix") << QStringList{
        "--encode", "-4.7k"} << 2 << none << "szinkod: '-4.7k' is not a value: a value cannot be negative\n";

    QTest::newRow("a tolerance too long to multiply, found by fuzzing")
        << QStringList{"--bands", "4", "--encode", "4k7", "0741911111211111112"} << 2 << none
        << "szinkod: '0741911111211111112' is not a tolerance the bands mark; they mark 10, 5, "
           "1, 2, 0.05, 0.02, 0.5, 0.25, 0.1, 0.01 %\n";

    // Characters that reorder or hide text are shown escaped.
    QTest::newRow("a right-to-left override")
        << QStringList{QString("x\u202Ey"), "red", "red"} << 2 << none
        << "szinkod: band 1: 'x\\u202ey' is not a colour; band 1 takes Barna, Vörös, Narancs, "
           "Sárga, Zöld, Kék, Ibolya, Szürke, Fehér\n";
    // Invisible and direction-changing characters are escaped by their code points, so a word that
    // would look like "red" on screen is shown as what it is.
    QTest::newRow("a zero-width joiner")
        << QStringList{QString("v\u200Dred"), "red", "red"} << 2 << none
        << "szinkod: band 1: 'v\\u200dred' is not a colour; band 1 takes Barna, Vörös, Narancs, "
           "Sárga, Zöld, Kék, Ibolya, Szürke, Fehér\n";
    QTest::newRow("an isolate, a line separator and a byte-order mark")
        << QStringList{QString("\u2066a\u2028b\uFEFF"), "red", "red"} << 2 << none
        << "szinkod: band 1: '\\u2066a\\u2028b\\ufeff' is not a colour; band 1 takes Barna, "
           "Vörös, Narancs, Sárga, Zöld, Kék, Ibolya, Szürke, Fehér\n";
    // The same escaping applies when a word is tried as a printed code.
    QTest::newRow("a code word with a bidi mark")
        << QStringList{QString("47\u200F2")} << 2 << none
        << "szinkod: '47\\u200f2' is neither a colour nor a printed code (like 472, 4702, 01C, "
           "4R7 or 4K7J); a marking takes 3 to 6 band words; see --help\n";
}

// Runs one row of commandLines_data in process, in English, comparing both streams and the status.
void TestSzinkod::commandLines()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Result result = runCommand(args);
    // Rows whose out is the null `none` expect an empty standard output.
    QCOMPARE(QString::fromStdString(result.out), out.isNull() ? QString("") : out);
    QCOMPARE(QString::fromStdString(result.err), err);
    QCOMPARE(result.status, status);
}

// One row per example folder, with the language its env file chose.
void TestSzinkod::examples_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("status");
    QTest::addColumn<i18n::Language>("language");
    const auto cases = exampleCases();
    // At least 50 cases are required, so that an empty or wrong examples directory fails instead
    // of producing no rows.
    QVERIFY(cases.size() >= 50);
    for (const Example &example : cases)
        QTest::newRow(qPrintable(example.name))
            << example.args << example.out << example.err << example.status << example.language;
}

// In-process; scripts/lib/szinkod-examples.sh runs the same cases through the executable.
void TestSzinkod::examples()
{
    // Each case runs in process, in the language of its env file, and must match the folder's
    // files byte for byte.
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, status);
    QFETCH(i18n::Language, language);
    const Result result = runCommand(args, language);
    QCOMPARE(QByteArray::fromStdString(result.out), out);
    QCOMPARE(QByteArray::fromStdString(result.err), err);
    QCOMPARE(result.status, status);
}

// The guides' marked example blocks show cases of tests/examples. A block is a fenced block on the
// line after the mark; it holds "$ szinkod ..." lines (or "$ LANG=hu_HU.UTF-8 szinkod ..." for a
// case with those locale variables), each with what it prints, standard output and error
// together, and "(exit status N)" where not 0. A mark rather than a heading, so that a guide may
// show examples wherever it reads best; every guide it is given must have one.
void TestSzinkod::guideExamplesAreCases()
{
    // The mark must be a whole line of its own: indexOf compares complete lines.
    const QString mark = QStringLiteral("<!-- szinkod examples: tests/examples -->");
    const auto cases = exampleCases();
    int checked = 0;
    // SZINKOD_GUIDE_PATHS lists the guides separated by '|'. Each one is read as UTF-8 and split
    // into lines.
    for (const QString &path : QStringLiteral(SZINKOD_GUIDE_PATHS).split('|')) {
        const QStringList lines = QString::fromUtf8(contents(path)).split('\n');
        // `where` gives "path:line" with 1-based line numbers for failure messages.
        const auto where = [&path](qsizetype at) { return path + ':' + QString::number(at + 1); };
        int blocks = 0;
        // Visits each mark line in turn, searching again from the line after the previous mark.
        for (qsizetype marked = lines.indexOf(mark); marked >= 0; marked = lines.indexOf(mark, marked + 1)) {
            qsizetype at = marked + 1;
            QVERIFY2(
                at < lines.size() && lines[at] == "```", qPrintable(where(at) + ": no block after the mark"));
            int inBlock = 0;
            // Each command line is followed by its output. The loop ends at the closing fence, or
            // at the end of the file if there is none.
            for (++at; at < lines.size() && lines[at] != "```";) {
                const QString command = lines[at];
                const QString commandAt = where(at);
                // A line not starting with "$ ", or not splittable as shell words, gives nullopt
                // and fails the szinkod check below.
                auto args = command.startsWith("$ ") ? shellWords(command.mid(2)) : std::nullopt;
                QStringList environment;
                // Leading words containing '=' are locale assignments, as a shell reads
                // "LANG=hu_HU.UTF-8 szinkod". They are kept in order for exampleWith().
                while (args && !args->isEmpty() && args->first().contains('='))
                    environment << args->takeFirst();
                // takeFirst() removes "szinkod", so `args` is left with just the command's
                // arguments.
                const bool isSzinkod = args && !args->isEmpty() && args->takeFirst() == "szinkod";
                QVERIFY2(isSzinkod, qPrintable(commandAt + ": " + command));
                QByteArray shown;
                int status = 0;
                // The output runs until a blank line or the fence. Standard output and error are
                // collected together, each line with its newline restored.
                for (++at; at < lines.size() && !lines[at].isEmpty() && lines[at] != "```"; ++at) {
                    if (lines[at].startsWith("(exit status ") && lines[at].endsWith(')'))
                        status = lines[at].mid(13).chopped(1).toInt();
                    else
                        shown += lines[at].toUtf8() + '\n';
                }
                // Blank lines between a command's output and the next command are skipped.
                for (; at < lines.size() && lines[at].isEmpty(); ++at) { }
                const Example *example = exampleWith(cases, *args, environment);
                QVERIFY2(example, qPrintable(commandAt + ": no case in tests/examples for " + command));
                // The guide shows standard output followed by standard error, so the case's two
                // files are joined in that order.
                QCOMPARE(shown, example->out + example->err);
                QCOMPARE(status, example->status);
                ++inBlock;
            }
            // Reaching the end of the file means the fence was never closed.
            QVERIFY2(at < lines.size(), qPrintable(where(marked) + ": the block is not closed"));
            QVERIFY2(inBlock > 0, qPrintable(where(marked) + ": the block shows no example"));
            checked += inBlock;
            ++blocks;
        }
        // Every guide listed must hold at least one marked block.
        QVERIFY2(blocks > 0, qPrintable(path + ": no block marked " + mark));
    }
    // At least five example commands in total across all guides.
    QVERIFY(checked >= 5);
}

// Each row gives the help item to search, the text before and after its list, the number of bands,
// and the band that list describes.
void TestSzinkod::helpColourTablesAreTheCode_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<int>("band");
    // One list for every tolerance band, which each length offers whole.
    QTest::newRow("four-band tolerances") << "tolerances"
                                          << "any tolerance band: "
                                          << " %;" << 4 << 4;
    QTest::newRow("five-band tolerances") << "tolerances"
                                          << "any tolerance band: "
                                          << " %;" << 5 << 5;
    // For six bands the tolerance is band 5; band 6 is the coefficient.
    QTest::newRow("six-band tolerances") << "tolerances"
                                         << "any tolerance band: "
                                         << " %;" << 6 << 5;
    // The end "\n" never occurs in a helpItem result, which joins lines with spaces, so the list
    // runs to the end of the item.
    QTest::newRow("temperature coefficients") << "band 6"
                                              << "in ppm/K: "
                                              << "\n"
                                              << 6 << 6;
}

// The help's tables of tolerances and temperature coefficients ("brown 1, red 2, ...") are
// the colours each band offers, with their codes.
void TestSzinkod::helpColourTablesAreTheCode()
{
    // Each listed colour must have the number this file's table gives it and the number
    // markings::fullCodeOf holds. The listed set must then equal the band's offered colours.
    QFETCH(QString, item);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, bandCount);
    QFETCH(int, band);
    const auto count = static_cast<std::size_t>(bandCount);
    const auto entries = listIn(helpItem(item.toStdString()), start.toStdString(), end.toStdString());
    const bool ppm = band == 6;
    std::set<int> listed;
    for (const std::string &entry : entries) {
        // An entry is "name number", such as "brown 1"; a name the English table lacks fails here.
        const auto space = entry.find(' ');
        QVERIFY2(space != std::string::npos && colourOfEnglishName.contains(entry.substr(0, space)),
            entry.c_str());
        const int colour = colourOfEnglishName.at(entry.substr(0, space));
        const std::string number = entry.substr(space + 1);
        const auto &code = markings::fullCodeOf(colour);
        if (ppm) {
            QCOMPARE(number, std::to_string(ppmOfColour.at(colour)));
            // The coefficient is compared as text, so "25" must match std::to_string of the code's
            // ppmPerKelvin exactly.
            QCOMPARE(std::to_string(code.ppmPerKelvin), number);
        } else {
            QCOMPARE(number, tolerancePercentOfColour.at(colour));
            // The percent text must be a key of basisPointsOfPercent, and its basis points equal
            // the code's.
            QCOMPARE(code.toleranceBasisPoints, basisPointsOfPercent.at(number));
        }
        listed.insert(colour);
    }
    std::set<int> offered;
    for (const auto colour : markings::offeredColours(count, static_cast<colourcode::Band>(band)))
        offered.insert(colour);
    // Equal sets mean the help lists every colour the band offers and no other.
    QCOMPARE(listed, offered);
    // A set would hide a colour listed twice, so the entry count must equal the set's size too.
    QCOMPARE(listed.size(), entries.size());
}

// The tolerances the help says the window's grid has are the window's band 5, as
// reference.h has it ("brown, red, green, blue and violet").
void TestSzinkod::helpNamesTheWindowsGridTolerances()
{
    // The list starts after "the window's grid has ". The last " and " is replaced by ", " so
    // listIn() can split it like the others, giving "brown, red, green, blue, violet".
    const std::string item = helpItem("tolerances");
    const std::string start = "the window's grid has ";
    const auto from = item.find(start);
    QVERIFY2(from != std::string::npos, item.c_str());
    std::string list = item.substr(from + start.size());
    const auto last = list.rfind(" and ");
    QVERIFY2(last != std::string::npos, list.c_str());
    list.replace(last, 5, ", ");
    std::set<int> listed;
    // An empty start is found at 0, and "\n" is never present, so listIn takes the whole rest of
    // the item.
    for (const std::string &name : listIn(list, "", "\n")) {
        QVERIFY2(colourOfEnglishName.contains(name), name.c_str());
        listed.insert(colourOfEnglishName.at(name));
    }
    std::set<int> window;
    // The window's grid is the colours from Silver to White that isOffered accepts in band 5.
    for (int colour = Silver; colour <= White; ++colour)
        if (isOffered(5, colour))
            window.insert(colour);
    QCOMPARE(listed, window);
}

// The help's EIA-96 multiplier letters ("Z 10^-3, Y or R 10^-2, ...") are the code's, and read
// so.
void TestSzinkod::helpEia96LettersAreTheCode()
{
    // Entries look like "Z 10^-3" or "Y or R 10^-2": letters, then a power after the last space.
    const auto entries = listIn(helpItem("01C"), "the letter is the multiplier: ", "\n");
    std::set<std::pair<char, int>> listed;
    for (const std::string &entry : entries) {
        const auto last = entry.rfind(' ');
        QVERIFY2(last != std::string::npos, entry.c_str());
        const std::string power = entry.substr(last + 1);
        // 10^n, 100, 10 and 1 give their exponents. Anything else gives 99, which no letter has
        // and which fails the next check. stoi throws on a non-number after "10^".
        const int exponent = power.starts_with("10^") ? std::stoi(power.substr(3))
            : power == "100"                          ? 2
            : power == "10"                           ? 1
            : power == "1"                            ? 0
                                                      : 99;
        QVERIFY2(exponent != 99, entry.c_str());
        const std::string letters = entry.substr(0, last);
        // Letters sit five characters apart, at 0 and 5 in "Y or R"; a single letter gives one
        // step.
        for (std::size_t at = 0; at < letters.size(); at += 5) { // "Y or R"
            const char letter = letters[at];
            listed.emplace(letter, exponent);
            // The test expects code 01 to be the significand 100, so each letter read after "01"
            // must give 100 × 10^exponent. A letter listed with 10^-3 must therefore read as
            // "0.1".
            const auto read = markings::readEia96Code(std::string("01") + letter);
            QVERIFY2(read, entry.c_str());
            QCOMPARE(markings::decimalText(read->ohms), decimalOhms(100, exponent));
        }
    }
    std::set<std::pair<char, int>> coded;
    for (const auto &[letter, exponent] : markings::eia96Letters)
        coded.emplace(letter, exponent);
    // The listed letter-and-exponent pairs must equal markings::eia96Letters exactly, no letter
    // missing and none extra.
    QCOMPARE(listed, coded);
}

// The help's tolerance letters ("L 0.01, ... M 20 %") are the letter code's, one for each
// tolerance the bands mark.
void TestSzinkod::helpToleranceLettersAreTheCode()
{
    // Entries look like "L 0.01", with the final " %" ending the list. The letter is at 0, a space
    // at 1, and the percent from 2 on.
    const auto entries = listIn(helpItem("iec"), "the tolerance letter: ", " %");
    std::set<int> listed;
    for (const std::string &entry : entries) {
        QVERIFY2(entry.size() > 2 && entry[1] == ' ' && basisPointsOfPercent.contains(entry.substr(2)),
            entry.c_str());
        const int basisPoints = basisPointsOfPercent.at(entry.substr(2));
        // ExactValue::of(47, 2) is 4700, whose letter code must be "4K7" followed by that
        // tolerance's letter, and reading that code must give the same basis points back.
        QCOMPARE(
            markings::letterCode(markings::ExactValue::of(47, 2), basisPoints), "4K7" + entry.substr(0, 1));
        const auto read = markings::readLetterCode("4K7" + entry.substr(0, 1));
        QVERIFY2(read && read->toleranceBasisPoints == basisPoints, entry.c_str());
        listed.insert(basisPoints);
    }
    // The marked tolerances are the one carried by markings without a tolerance band, plus every
    // tolerance the full code gives a colour.
    std::set<int> marked = {markings::noToleranceBandBasisPoints};
    for (const auto &code : markings::fullCode)
        if (code.toleranceBasisPoints != colourcode::noCode)
            marked.insert(code.toleranceBasisPoints);
    QCOMPARE(listed, marked);
    QCOMPARE(listed.size(), entries.size());
}

// The command's texts are the window's: the same oracle holds for every reachable selection.
void TestSzinkod::decodeAgreesWithWindowOverEveryReachableSelection()
{
    // The loops count 15730 selections: unpickedOr must yield 10, 11, 11 and 13 choices for the
    // four ranges, since 10 × 11 × 11 × 13 = 15730.
    int checked = 0;
    for (const auto first : unpickedOr(Brown, White)) {
        for (const auto second : unpickedOr(Black, White)) {
            for (const auto third : unpickedOr(Black, White)) {
                for (const auto multiplier : unpickedOr(Silver, White)) {
                    // The tolerance is left unpicked, so the window's value and unit depend only
                    // on the first four picks.
                    const Picks picks{first, second, third, multiplier, none};
                    const Result result
                        = runCommand({word(first), word(second), word(third), word(multiplier), "-"});
                    const auto expected = expectedReading(picks);
                    auto got = fields(result.out);
                    // The command prints the window's texts in double quotes, so the expected
                    // texts are wrapped in quotes before comparing.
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

// Five bands with every multiplier and tolerance colour of IEC 60062:2016: the window's texts
// where its grid has the picks, otherwise the band it lacks, and the value either way.
void TestSzinkod::fiveBandsShowTheWindowsTextsOnlyWhereItsGridHasThePicks()
{
    // An unpicked tolerance followed by the ten tolerance colours: eleven choices per multiplier.
    std::vector<std::optional<int>> tolerances = {none};
    for (const auto &[colour, percent] : tolerancePercentOfColour)
        tolerances.emplace_back(colour);
    // Pink's caption comes from here, since captionOfColour is indexed by reference.h's colours
    // only.
    const auto caption
        = [](int colour) { return colour == Pink ? std::string("Rózsaszín") : captionOfColour[colour]; };
    int checked = 0, beyond = 0;
    for (int first = Brown; first <= White; ++first) {
        for (int multiplier = Silver; multiplier <= Pink; ++multiplier) {
            for (const auto tolerance : tolerances) {
                // The second and third digits cycle with the running count instead of being looped
                // over. For example, checked = 23 gives second = Black + 3 and third = Black + 2.
                const int second = Black + checked % 10, third = Black + (checked / 10) % 10;
                const QStringList args{
                    word(first), word(second), word(third), word(multiplier), word(tolerance)};
                const Result result = runCommand(args);
                auto got = fields(result.out);
                const QString context = args.join(' ') + ": " + QString::fromStdString(result.out);
                QVERIFY2(result.status == 0, qPrintable(context));
                // Pink is tested first, so pink with an unoffered tolerance reports band 4, as the
                // "pink before silver" row does. Band 0 means the grid has every pick.
                const int band = multiplier == Pink ? 4 : tolerance && !isOffered(5, *tolerance) ? 5 : 0;
                if (band == 0) {
                    const auto expected = expectedReading(Picks{first, second, third, multiplier, tolerance});
                    // An unpicked tolerance expects an empty tolerance text. A picked one takes
                    // the window's text for the tolerance code of its colour.
                    const std::string toleranceBox
                        = tolerance ? toleranceTextOfCode[toleranceCodeOfColour(*tolerance) - 1] : "";
                    QVERIFY2(got["value"] == "\"" + expected.value + "\""
                            && got["unit"] == "\"" + expected.unit + "\""
                            && got["tolerance"] == "\"" + toleranceBox + "\"" && !got.contains("window"),
                        qPrintable(context));
                } else {
                    // Beyond the grid there is no value or unit text, and the tolerance line shows
                    // the percent, or "none (band 5 not picked)" when unpicked.
                    const int lacked = band == 4 ? multiplier : *tolerance;
                    QVERIFY2(!got.contains("value") && !got.contains("unit")
                            && got["window"]
                                == "the window cannot show it: its grid has no " + caption(lacked)
                                    + " in band " + std::to_string(band)
                            && got["tolerance"]
                                == (tolerance ? tolerancePercentOfColour.at(*tolerance) + " %"
                                              : std::string("none (band 5 not picked)")),
                        qPrintable(context));
                    ++beyond;
                }
                // Whenever a tolerance is picked, the exact ohms and range must hold, inside the
                // grid or not.
                if (tolerance) {
                    const int digits
                        = 100 * digitOfColour(first) + 10 * digitOfColour(second) + digitOfColour(third);
                    const std::string &percent = tolerancePercentOfColour.at(*tolerance);
                    QVERIFY2(got["ohms"] == decimalOhms(digits, exponentOfColour(multiplier))
                            && got["range"] == rangeOhms(digits, exponentOfColour(multiplier), percent),
                        qPrintable(context));
                }
                // JSON has no window texts where the text has none (the reversed reading aside).
                const std::string json = runCommand(QStringList{"--json"} + args).out;
                // Only the part before "reversed" is searched, since the reversed reading has its
                // own texts.
                const std::string reading = json.substr(0, json.find("\"reversed\""));
                const bool nullTexts
                    = reading.find("\"value\":null,\"unit\":null,\"tolerance\":null,") != std::string::npos;
                QVERIFY2(nullTexts == (band != 0), qPrintable(context + " " + QString::fromStdString(json)));
                ++checked;
            }
        }
    }
    // 9 first digits × 13 multipliers × 11 tolerance choices = 1287 runs.
    QCOMPARE(checked, 9 * multiplierCount * 11);
    // Pink with any tolerance, or the five tolerance colours the grid lacks with any other multiplier.
    QCOMPARE(beyond, 9 * (11 + 12 * 5));
}

// Every value three digits and an offered multiplier can mark, written in several forms.
void TestSzinkod::encodeThenDecodeGivesTheValueBack()
{
    // Every tolerance five bands mark, in the ways people write them.
    const QStringList toleranceWords
        = {"1", "2%", "0.5", "0,25 %", "0.1", "5", "±10%", "+/-0.05 %", "0.02", " 0.01 "};
    // Prefix 0 is plain ohms, then k, M and G for 10^3, 10^6 and 10^9.
    const std::array<const char *, 4> prefixes = {"", "k", "M", "G"};
    int checked = 0;
    for (int digits = 100; digits <= 999; ++digits) {
        for (int exponent = -3; exponent <= 9; ++exponent) {
            const std::string ohms = decimalOhms(digits, exponent);
            // Plain ohms, and with the largest prefix that keeps a whole part ("4.7k").
            QStringList forms{QString::fromStdString(ohms)};
            // With exponent 1 the value is 4700 (digits 470): (1 + 2) / 3 = 1 gives k and
            // decimalOhms(470, -2) gives "4.7k". With exponent -3 the truncating division gives 0
            // and there is no prefix. With exponent 9 it is 3 and digits 470 give "470G".
            const int prefix = std::clamp((exponent + 2) / 3, 0, 3);
            if (prefix > 0)
                forms << QString::fromStdString(
                    decimalOhms(digits, exponent - 3 * prefix) + prefixes[static_cast<std::size_t>(prefix)]);
            // The spellings rotate with the count, so each is used with about a tenth of the
            // values.
            const QString tolerance = toleranceWords[checked % toleranceWords.size()];
            for (const QString &form : forms) {
                const Result encoded = runCommand({"--encode", form, tolerance});
                QVERIFY2(encoded.status == 0, qPrintable(form + ": " + QString::fromStdString(encoded.err)));
                // Encoding prints one line of single-space-separated words; trimmed() drops the
                // newline first.
                QStringList colours = QString::fromStdString(encoded.out).trimmed().split(' ');
                QCOMPARE(colours.size(), 5);
                const Result decoded = runCommand(colours);
                // The decoded ohms must be exactly the text decimalOhms wrote, so "4.7k" and
                // "4700" both have to come back as "4700".
                QVERIFY2(fields(decoded.out)["ohms"] == ohms,
                    qPrintable(
                        form + " -> " + colours.join(' ') + " -> " + QString::fromStdString(decoded.out)));
            }
            ++checked;
        }
    }
    // 900 significands × 13 multipliers = 11700 values, each in one or two written forms.
    QCOMPARE(checked, 900 * multiplierCount);
}

namespace {

// The executable speaks the user's language; these tests compare its English.
QProcessEnvironment englishEnvironment()
{
    // The process's own environment is copied, minus the variables that choose a language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : QStringList{"LANGUAGE", "LC_MESSAGES", "LANG"})
        environment.remove(name);
    // LC_ALL=C makes the executable speak English whatever the user's locale.
    environment.insert("LC_ALL", "C");
    return environment;
}

} // namespace

void TestSzinkod::theInstalledCommandReportsBadInputByStatus()
{
    QProcess process;
    process.setProcessEnvironment(englishEnvironment());
    // Two band words are too few: status 2, nothing on standard output, and an error beginning
    // with the program's name.
    process.start(QStringLiteral(SZINKOD_PATH), {"sárga", "ibolya"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY(process.readAllStandardError().startsWith("szinkod: "));

    // The same QProcess is reused, starting the executable again after the first run has finished.
    process.start(QStringLiteral(SZINKOD_PATH), {"--encode", "4k7", "1"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
        QStringLiteral("Sárga Ibolya Fekete Barna Barna\n"));
}

// Each row gives the bytes passed as the value to --encode, and how they must appear in the error:
// every invalid byte as \x and two hex digits, valid UTF-8 unchanged.
void TestSzinkod::invalidUtf8IsShownEscaped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("a byte that is never UTF-8") << QByteArray("\xff") << QByteArray("\\xff");
    QTest::newRow("cut short") << QByteArray("v\xc3") << QByteArray("v\\xc3");
    QTest::newRow("a lone continuation byte") << QByteArray("\x80") << QByteArray("\\x80");
    QTest::newRow("continuation bytes amid a word") << QByteArray("a\x80\xbf"
                                                                  "b")
                                                    << QByteArray("a\\x80\\xbfb");
    QTest::newRow("C0 begins no sequence") << QByteArray("\xc0") << QByteArray("\\xc0");
    QTest::newRow("C1 begins no sequence") << QByteArray("\xc1\x81") << QByteArray("\\xc1\\x81");
    QTest::newRow("F5 begins no sequence")
        << QByteArray("\xf5\x80\x80\x80") << QByteArray("\\xf5\\x80\\x80\\x80");
    QTest::newRow("FE begins no sequence") << QByteArray("\xfe") << QByteArray("\\xfe");
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << QByteArray("\\xc0\\xaf");
    QTest::newRow("a surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("\\xed\\xa0\\x80");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QByteArray("\\xf4\\x90\\x80\\x80");
    QTest::newRow("valid UTF-8 stays")
        << QByteArray("k\xc3\xa9k\xf0\x9f\x94\xb4") << QByteArray("k\xc3\xa9k\xf0\x9f\x94\xb4");
}

void TestSzinkod::invalidUtf8IsShownEscaped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, shown);
    // szinkod::run is called directly with the raw bytes, since converting them through a QString
    // would replace the invalid bytes.
    const std::array<std::string_view, 2> args = {"--encode", std::string_view(bytes.data(), bytes.size())};
    std::ostringstream out, err;
    // Without a Messages argument the error is expected in English.
    QCOMPARE(szinkod::run(args, out, err), 2);
    QCOMPARE(err.str(),
        "szinkod: '" + shown.toStdString()
            + "' is not a value; write it like 4.7k, 4K7, 4700, 2R2 or 2.2M\n");
    // Nothing may be written to standard output on this failure.
    QVERIFY(out.str().empty());
}

// Every colour each band of three and four offers, against the code written out above.
void TestSzinkod::everyThreeAndFourBandMarkingDecodes()
{
    int checked = 0;
    for (const bool four : {false, true}) {
        // Three bands get one choice, the absent tolerance, and no fourth word. Four bands get the
        // ten tolerance colours instead.
        std::vector<std::optional<int>> tolerances = {none};
        if (four) {
            tolerances.clear();
            for (const auto &[colour, percent] : tolerancePercentOfColour)
                tolerances.push_back(colour);
        }
        for (int first = Brown; first <= White; ++first)
            for (int second = Black; second <= White; ++second)
                for (int multiplier = Silver; multiplier <= Pink; ++multiplier)
                    for (const auto tolerance : tolerances) {
                        QStringList args{word(first), word(second), word(multiplier)};
                        if (four)
                            args << word(tolerance);
                        const Result result = runCommand(args);
                        // Two figures here: for example, yellow and violet give 47.
                        const int digits = 10 * digitOfColour(first) + digitOfColour(second);
                        // Three bands carry 20 %, whose series is E6 and whose letter is M.
                        const std::string percent = four ? tolerancePercentOfColour.at(*tolerance) : "20";
                        const auto &[series, letter] = seriesAndLetterOfTolerance.at(percent);
                        auto got = fields(result.out);
                        const QString context = args.join(' ') + ": " + QString::fromStdString(result.out);
                        QVERIFY2(result.status == 0 && result.err.empty(), qPrintable(context));
                        // inSeries takes three digits, so a two-figure significand is scaled by
                        // ten: 47 is asked about as 470. The window's value line and a tempco line
                        // must both be absent.
                        QVERIFY2(got["ohms"] == decimalOhms(digits, exponentOfColour(multiplier))
                                && got["range"] == rangeOhms(digits, exponentOfColour(multiplier), percent)
                                && got["tolerance"] == percent + " %" && got["iec"].back() == letter
                                && got["series"].starts_with(series + ": ")
                                && got["series"].ends_with("standard value") == inSeries(series, digits * 10)
                                && !got.contains("value") && !got.contains("tempco"),
                            qPrintable(context));
                        ++checked;
                    }
    }
    // Three bands: 9 × 10 × 13 = 1170. Four bands add the 10 tolerances: 11700. Together 12870.
    QCOMPARE(checked, 9 * 10 * 13 + 9 * 10 * 13 * 10);
}

// Six bands with ? in each: every combination, once, with its value, tolerance, series and
// temperature coefficient.
void TestSzinkod::everySixBandMarkingIsListedOnce()
{
    // --all lists every reading, where the listing would otherwise stop after 50.
    const Result result = runCommand({"--all", "?", "?", "?", "?", "?", "?"});
    QCOMPARE(result.status, 0);
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line);
    const int tempcos = 9;
    // 9 first digits × 10 × 10 × 13 multipliers × 10 tolerances × 9 coefficients = 1053000
    // readings.
    const int total = 9 * 10 * 10 * multiplierCount * int(tolerancePercentOfColour.size()) * tempcos;
    QCOMPARE(line,
        "readings   " + std::to_string(total) + " valid ("
            + std::to_string(tempcos * multiplierCount * standardThreeFigureReadings()) + " standard)");

    // Captions are mapped back to colours, Pink included, to read each listed line's six words.
    std::map<std::string, int> colourOfCaption = {{"Rózsaszín", Pink}};
    for (int colour = Silver; colour <= White; ++colour)
        colourOfCaption[captionOfColour[colour]] = colour;
    // One flag per combination of six colours in base 13, 13^6 = 4826809 flags. A key stays in
    // range only while every colour number is from 0 to 12.
    std::vector<bool> seen(13 * 13 * 13 * 13 * 13 * 13, false);
    int count = 0;
    while (std::getline(lines, line)) {
        const auto colon = line.find(": ");
        // Each reading line has an 11-character label ("standard   " or "other      "), then the
        // six captions up to ": ".
        std::istringstream words(line.substr(11, colon - 11));
        std::array<int, 6> colours{};
        int key = 0;
        for (int &colour : colours) {
            std::string caption;
            words >> caption;
            colour = colourOfCaption.at(caption);
            // Each colour becomes one base-13 digit of the key, so two lines with the same six
            // colours share a key and the second one fails.
            key = key * 13 + colour;
        }
        QVERIFY2(!seen[static_cast<std::size_t>(key)], line.c_str());
        seen[static_cast<std::size_t>(key)] = true;
        const int digits
            = 100 * digitOfColour(colours[0]) + 10 * digitOfColour(colours[1]) + digitOfColour(colours[2]);
        const std::string percent = tolerancePercentOfColour.at(colours[4]);
        const std::string series = seriesAndLetterOfTolerance.at(percent).first;
        // The whole line is rebuilt from this file's tables: the label by series membership, the
        // exact ohms and range, the series and the coefficient. It must match character for
        // character.
        const std::string expected = (inSeries(series, digits) ? "standard   " : "other      ")
            + line.substr(11, colon - 11) + ": " + decimalOhms(digits, exponentOfColour(colours[3]))
            + " ohm, " + percent + " % (" + rangeOhms(digits, exponentOfColour(colours[3]), percent) + "), "
            + series + ", " + std::to_string(ppmOfColour.at(colours[5])) + " ppm/K";
        QCOMPARE(line, expected);
        // Each colour must also be one its band offers, so no impossible marking is listed.
        QVERIFY(isOffered(1, colours[0]) && isOffered(2, colours[1]) && isOffered(3, colours[2])
            && tolerancePercentOfColour.contains(colours[4]) && ppmOfColour.contains(colours[5]));
        ++count;
    }
    QCOMPARE(count, total);
}

// The first five of six bands give the window's texts and the five-band fields unchanged.
void TestSzinkod::sixBandsReadTheirFirstFiveAsFiveBands()
{
    // The third digit, the tolerance and the coefficient rotate with the count instead of
    // multiplying the loops. The tolerances are unpicked or one of the window's five colours.
    const std::array<std::optional<int>, 11> thirds
        = {none, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White};
    const std::array<std::optional<int>, 6> tolerances = {none, Brown, Red, Green, Blue, Violet};
    const std::array<int, 9> tempcos = {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey};
    // Everything from "reversed" on is dropped, since reading six bands from the other end is a
    // different marking than reading five.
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
                // The six-band output must be the five-band output unchanged, plus one tempco line
                // for the sixth band.
                QCOMPARE(beforeReversed(sixBands.out),
                    beforeReversed(fiveBands.out) + "tempco     " + std::to_string(ppmOfColour.at(tempco))
                        + " ppm/K\n");
                QCOMPARE(sixBands.status, 0);
                ++checked;
            }
        }
    }
    // 10 first choices × 11 seconds × 13 multipliers = 1430 pairs of runs.
    QCOMPARE(checked, std::size_t(10 * 11 * 13));
}

// Every value each length can mark, from its plain ohms, back to the same ohms.
void TestSzinkod::encodeThenDecodeGivesTheValueBackForEveryLength()
{
    // Each length's band count, its significant figures, and the tolerance words cycled through
    // for it.
    struct Length {
        int bands;
        int figures;
        QStringList tolerances;
    };
    // Three bands alternate between no tolerance word and "20". Four and six bands cycle through
    // spellings of their ten tolerances.
    const std::array<Length, 3> lengths = {{
        {3, 2, {"", "20"}},
        {4, 2, {"10", "5%", "1", "2", "0,5", "0.25 %", "0.1", "0.05", "0.02", "0.01"}},
        {6, 3, {"1", "2", "0.5", "0.25", "0.1", "±5%", "10", "0.05", "+/-0.02", "0.01"}},
    }};
    // Coefficient words with and without a unit, each paired with the number the decoded tempco
    // line must show.
    const std::array<std::pair<const char *, int>, 9> ppms = {{{"250", 250}, {"100ppm", 100}, {"50", 50},
        {"15", 15}, {"25ppm/K", 25}, {"20", 20}, {"10", 10}, {"5", 5}, {"1", 1}}};
    for (const Length &length : lengths) {
        int checked = 0;
        // Two figures run from 10 to 99, three from 100 to 999.
        const int lowest = length.figures == 2 ? 10 : 100;
        for (int digits = lowest; digits < lowest * 10; ++digits) {
            // `checked` also advances the tolerance and coefficient rotation, one step for each
            // value.
            for (int exponent = -3; exponent <= 9; ++exponent, ++checked) {
                const std::string ohms = decimalOhms(digits, exponent);
                QStringList args{
                    "--bands", QString::number(length.bands), "--encode", QString::fromStdString(ohms)};
                const QString tolerance = length.tolerances[checked % length.tolerances.size()];
                if (!tolerance.isEmpty())
                    args << tolerance;
                const auto &[ppmWord, ppm] = ppms[static_cast<std::size_t>(checked) % ppms.size()];
                if (length.bands == 6)
                    args << ppmWord;
                // The value is given as plain ohms, such as "0.47" or "4700", and encoded to the
                // given number of bands.
                const Result encoded = runCommand(args);
                QVERIFY2(encoded.status == 0,
                    qPrintable(args.join(' ') + ": " + QString::fromStdString(encoded.err)));
                const QStringList colours = QString::fromStdString(encoded.out).trimmed().split(' ');
                QCOMPARE(colours.size(), length.bands);
                // Decoding needs no --bands: the number of words gives the length.
                auto decoded = fields(runCommand(colours).out);
                QVERIFY2(decoded["ohms"] == ohms, qPrintable(args.join(' ') + " -> " + colours.join(' ')));
                if (length.bands == 6)
                    QCOMPARE(decoded["tempco"], std::to_string(ppm) + " ppm/K");
            }
        }
        // Two figures: 9 × 10 × 13 = 1170 values. Three figures: 9 × 100 × 13 = 11700.
        QCOMPARE(checked, 9 * lowest * multiplierCount);
    }
}

void TestSzinkod::aListingIsBoundedUnlessAllIsAsked()
{
    const auto lineCount = [](const std::string &text) { return std::count(text.begin(), text.end(), '\n'); };
    // A "?" in each of five bands: every colour each band can be.
    const QStringList everyColour = {"?", "?", "?", "?", "?"};
    const Result bounded = runCommand(everyColour);
    QCOMPARE(bounded.status, 0);
    // 9 × 10 × 10 × 13 × 10 = 117000 valid readings.
    const int total = 9 * 10 * 10 * multiplierCount * int(tolerancePercentOfColour.size());
    const int standard = multiplierCount * standardThreeFigureReadings();
    QVERIFY(bounded.out.starts_with("readings   " + std::to_string(total) + " valid ("
        + std::to_string(standard) + " standard); the first 50 are listed, --all lists every one\n"));
    // The header line plus the 50 listed readings.
    QCOMPARE(lineCount(bounded.out), 51);
    // All 50 listed lines are standard. This relies on standard readings being listed first and
    // numbering more than 50.
    QVERIFY(bounded.out.find("\nother") == std::string::npos); // the standard values come first

    const Result all = runCommand(QStringList{"--all"} + everyColour);
    QCOMPARE(lineCount(all.out), total + 1);
    std::size_t standardLines = 0;
    for (auto at = all.out.find("\nstandard   "); at != std::string::npos;
         at = all.out.find("\nstandard   ", at + 1))
        ++standardLines;
    QCOMPARE(standardLines, std::size_t(standard));
    const auto readings = [](const std::string &out) { return out.substr(out.find('\n') + 1); };
    // The full listing begins with the same 50 lines, in the same order, as the bounded one.
    QVERIFY(readings(all.out).starts_with(readings(bounded.out)));

    const Result json = runCommand(QStringList{"--json"} + everyColour);
    // JSON reports the full counts, while "listed" shows the same bound of 50.
    QVERIFY(json.out.starts_with("{\"bands\":5,\"count\":" + std::to_string(total)
        + ",\"standardCount\":" + std::to_string(standard) + ",\"listed\":50,"));
}

// The help is the man page's one source: its examples are cases of tests/examples, which
// succeed, and its layout is the one help2man reads (a NAME line, a Usage line, headings at
// column 0 ending with ':').
void TestSzinkod::helpExamplesAreCasesAndHeadingsSuitAManPage()
{
    // The help must begin with a NAME line, keep every line within 92 characters, put its headings
    // in the expected order, and show 11 examples that match successful cases.
    const auto cases = exampleCases();
    const Result help = runCommand({"--help"});
    QCOMPARE(help.status, 0);
    std::istringstream lines(help.out);
    std::string line;
    std::getline(lines, line);
    QVERIFY(line.starts_with("szinkod - "));
    std::vector<std::string> headings;
    int examples = 0;
    while (std::getline(lines, line)) {
        // Width is counted in QString's UTF-16 units, so an accented letter counts once, not as
        // its two UTF-8 bytes.
        QVERIFY2(QString::fromStdString(line).size() <= 92, line.c_str());
        // A heading is the "Usage: " line, or an unindented line ending in ':'. Only the text up
        // to its first ':' is kept.
        if (line.starts_with("Usage: ") || (!line.empty() && line[0] != ' ' && line.back() == ':')) {
            headings.push_back(line.substr(0, line.find(':') + 1));
        } else if (!headings.empty() && headings.back() == "Examples:" && line.starts_with("  szinkod ")) {
            const auto args = shellWords(QString::fromStdString(line.substr(10)));
            QVERIFY2(args, line.c_str());
            // Help examples are matched against English cases, since no environment is given.
            const Example *example = exampleWith(cases, *args);
            QVERIFY2(
                example, qPrintable("no case in tests/examples for help's " + QString::fromStdString(line)));
            // Every example in the help must succeed and print something.
            QVERIFY2(example->status == 0 && !example->out.isEmpty(), line.c_str());
            ++examples;
        }
    }
    const std::vector<std::string> expected = {"Usage:", "Options:", "Bands:", "Look-alike colours:",
        "Printed codes:", "Output:", "JSON:", "Values:", "Language:", "Exit status:", "Examples:"};
    QCOMPARE(headings, expected);
    QCOMPARE(examples, 11);
}

// Each row gives where standard output goes, the arguments, and the errno whose English text the
// error message must end with.
void TestSzinkod::aFailedWriteExitsWithOne_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("error");
    // Every write to /dev/full fails with ENOSPC. The long listing checks a failure that comes
    // during the output, not only at its end.
    QTest::newRow("full disc") << "/dev/full" << QStringList{"--encode", "4k7"} << ENOSPC;
    QTest::newRow("full disc, long listing")
        << "/dev/full" << QStringList{"--all", "?", "?", "?", "?"} << ENOSPC;
    // With descriptor 1 closed, writes fail with EBADF.
    QTest::newRow("closed standard output") << "closed" << QStringList{"--encode", "4k7"} << EBADF;
    // A pipe whose read end is closed gives EPIPE once SIGPIPE is ignored.
    QTest::newRow("closed pipe") << "pipe" << QStringList{"--help"} << EPIPE;
}

#ifdef Q_OS_UNIX
namespace {

struct Ended {
    // The raw status from waitpid, read with WIFEXITED and WIFSIGNALED by the callers.
    int waitStatus = 0;
    // Everything the child wrote to standard error until it exited.
    std::string err;
};

// The C library's English reason for an error, whatever locale this process runs in.
std::string englishError(int error)
{
    // A separate C locale is used, so this process's locale stays untouched.
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // If newlocale fails, strerror gives the text in this process's current locale instead.
    std::string text = c != locale_t(nullptr) ? strerror_l(error, c) : std::strerror(error);
    if (c != locale_t(nullptr))
        freelocale(c);
    return text;
}

// Runs the real executable with its standard output on `output` ("closed", "pipe" for a pipe
// nobody reads, or a file), SIGPIPE ignored or at its default, and waits for it.
void runExecutable(const QStringList &args, const QString &output, bool ignoreSigpipe, Ended &ended)
{
    // The executable's path is both argv[0] and the path passed to posix_spawn.
    std::vector<std::string> owned{SZINKOD_PATH};
    for (const QString &arg : args)
        owned.push_back(arg.toStdString());
    // The pointers point into `owned`, which must not change until the spawn.
    std::vector<char *> argv;
    for (std::string &arg : owned)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // In English whatever the user's language, as englishEnvironment() for QProcess.
    std::vector<std::string> ownedEnvironment{"LC_ALL=C"};
    // LC_ALL=C goes first, and every other variable is copied except those four language
    // variables.
    for (char **variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry(*variable);
        const bool language = entry.starts_with("LC_ALL=") || entry.starts_with("LC_MESSAGES=")
            || entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=");
        if (!language)
            ownedEnvironment.emplace_back(entry);
    }
    std::vector<char *> environment;
    for (std::string &variable : ownedEnvironment)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    std::array<int, 2> errPipe{}, outPipe{};
    // O_CLOEXEC keeps the pipe's own descriptors out of the child after exec. The dup2 action
    // gives the child its standard error as a new descriptor without that flag.
    QCOMPARE(::pipe2(errPipe.data(), O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == "closed") {
        // For "closed", the child starts with no descriptor 1 at all.
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    } else if (output == "pipe") {
        // The read end is closed in this process right away. O_CLOEXEC closes the child's copy at
        // exec, so no reader remains and writes fail.
        QCOMPARE(::pipe2(outPipe.data(), O_CLOEXEC), 0);
        ::close(outPipe[0]); // nobody reads
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    } else {
        // The file is opened write-only in the child, as standard output; no mode applies without
        // O_CREAT.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, qPrintable(output), O_WRONLY, 0);
    }
    // Standard error always goes to errPipe, so the error message can be compared.
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);

    // An ignored SIGPIPE is inherited; a default one is set for the child whatever ours is.
    posix_spawnattr_t attributes;
    // The signal set is given in both cases. When it is empty, POSIX_SPAWN_SETSIGDEF changes
    // nothing; when it holds SIGPIPE, the child gets the default action.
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
    // A disposition set to ignore is kept across exec, so SIGPIPE is ignored in this process just
    // for the spawn and restored right after.
    if (ignoreSigpipe)
        sigaction(SIGPIPE, &ignore, &previous);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environment.data());
    if (ignoreSigpipe)
        sigaction(SIGPIPE, &previous, nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(errPipe[1]);
    if (output == "pipe")
        ::close(outPipe[1]);
    // The result is checked only after the attributes, actions and write ends are released, so a
    // failed spawn does not leave them behind.
    QCOMPARE(spawned, 0);

    // read() reaches end of file only once every write end is closed. This process closed its own
    // above, so the loop ends when the child and anything it started exit.
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = ::read(errPipe[0], buffer.data(), buffer.size())) > 0;)
        ended.err.append(buffer.data(), static_cast<std::size_t>(got));
    ::close(errPipe[0]);
    // Reaping the child fills waitStatus for the callers.
    QCOMPARE(::waitpid(child, &ended.waitStatus, 0), child);
}

} // namespace
#endif

// Against the real executable, since the failure shows only where the stream is flushed and
// closed: a full disc, a closed standard output, a pipe nobody reads with SIGPIPE ignored.
void TestSzinkod::aFailedWriteExitsWithOne()
{
#ifdef Q_OS_UNIX
    // Runs one row: the executable with standard output on the row's target and SIGPIPE ignored.
    QFETCH(QString, output);
    QFETCH(QStringList, args);
    QFETCH(int, error);

    Ended ended;
    // Ignoring SIGPIPE turns a write to the unread pipe into an EPIPE error that the program must
    // report.
    runExecutable(args, output, true, ended);
    // A failed QCOMPARE inside runExecutable returns only from that function, so the test stops
    // here instead of reading a status that was never set.
    if (QTest::currentTestFailed())
        return;
    // The child must exit normally, not by a signal; the raw wait status is shown if it does not.
    QVERIFY2(WIFEXITED(ended.waitStatus), qPrintable(QString::number(ended.waitStatus)));
    // Status 1 is a failed write, apart from 2 for bad input.
    QCOMPARE(WEXITSTATUS(ended.waitStatus), 1);
    // The reason is the C library's English one, matching the child's LC_ALL=C.
    QCOMPARE(ended.err, "szinkod: cannot write the output: " + englishError(error) + "\n");
#else
    QSKIP("needs POSIX descriptors and /dev/full");
#endif
}

// With SIGPIPE at its default, as a shell leaves it, a closed pipe ends szinkod by the signal
// (status 141 in a shell) and nothing is written to standard error, as with other Unix tools.
void TestSzinkod::aClosedPipeEndsItSilentlyBySigpipe()
{
#ifdef Q_OS_UNIX
    // The full help is long enough to write into the unread pipe.
    Ended ended;
    // false leaves SIGPIPE at its default in the child, whatever this process has.
    runExecutable({"--help"}, "pipe", false, ended);
    if (QTest::currentTestFailed())
        return;
    // The child must be ended by SIGPIPE itself, not exit with a status.
    QVERIFY2(WIFSIGNALED(ended.waitStatus) && WTERMSIG(ended.waitStatus) == SIGPIPE,
        qPrintable(QString::number(ended.waitStatus)));
    QCOMPARE(ended.err, std::string());
#else
    QSKIP("needs POSIX signals");
#endif
}

// Gives the test a main without a GUI application. The .moc include below is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSzinkod)
#include "tst_szinkod.moc"
