// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the page's markings view in words (web/presentation.h), in English and in Hungarian
// with the page's own catalogue: what it says of band words, printed codes and values to
// encode, against texts worked out by hand.

#include "markings/reading.h"
#include "presentation.h"
#include "wording/values.h"

#include <QtTest>

#include <algorithm>

#include <string>
#include <vector>

using i18n::Language;
using page::Answer;
using page::AnswerKind;
using page::DrawnBand;
using page::Presenter;

namespace {

using Bands = std::vector<DrawnBand>;

// Splits typed text into words at single spaces and drops empty pieces, so an empty string gives
// no words (the "no words" row) and doubled spaces add none; each word goes to UTF-8 through
// toStdString, so the accented colour words pass through as typed.
std::vector<std::string> wordsOf(const QString &text)
{
    std::vector<std::string> words;
    for (const QString &word : text.split(' ', Qt::SkipEmptyParts))
        words.push_back(word.toStdString());
    return words;
}

// Every fact of every section as "term: text".
QStringList factLines(const Answer &answer)
{
    // Flattens every section into "term: text" lines in section order; the tests only ask whether
    // a line is among them, so order and extra facts never fail a check.
    QStringList lines;
    for (const page::Facts &facts : answer.sections)
        for (const page::Fact &fact : facts)
            lines << QString::fromStdString(fact.term + ": " + fact.text);
    return lines;
}

// Returns the text of the first fact, searching section by section, whose term equals the given
// one exactly; when none matches it returns a null QString, which compares equal to the QString()
// the window rows expect when a fact is absent.
QString fact(const Answer &answer, const QString &term)
{
    for (const page::Facts &facts : answer.sections)
        for (const page::Fact &fact : facts)
            if (QString::fromStdString(fact.term) == term)
                return QString::fromStdString(fact.text);
    return QString();
}

// Every text of an answer a user sees or hears.
QStringList textsOf(const Answer &answer)
{
    // Gathers into one list the summary, the drawing's title, each legend entry's place and name,
    // each fact's term and text and, when there is a listing, its count, label, every candidate's
    // three texts and, when it is paged, every page control's text; the language checks search all
    // of these.
    QStringList texts{QString::fromStdString(answer.summary), QString::fromStdString(answer.drawing.title)};
    for (const page::LegendEntry &entry : answer.drawing.legend)
        texts << QString::fromStdString(entry.place) << QString::fromStdString(entry.name);
    for (const page::Facts &facts : answer.sections)
        for (const page::Fact &fact : facts)
            texts << QString::fromStdString(fact.term) << QString::fromStdString(fact.text);
    if (answer.listing) {
        texts << QString::fromStdString(answer.listing->count)
              << QString::fromStdString(answer.listing->label);
        for (const page::Candidate &candidate : answer.listing->candidates)
            texts << QString::fromStdString(candidate.bands) << QString::fromStdString(candidate.value)
                  << QString::fromStdString(candidate.verdict);
        // The loop walks pointers to the nine page strings, so one statement reads them all
        // without copying any.
        if (const auto &pages = answer.listing->pages)
            for (const std::string *text : {&pages->range, &pages->label, &pages->first, &pages->before,
                     &pages->after, &pages->last, &pages->pageField, &pages->ofPages, &pages->go})
                texts << QString::fromStdString(*text);
    }
    return texts;
}

// Turns a brace list into Bands so data rows can write nested lists such as {{"Barna", "Vörös"},
// {}, {"?"}}; as the drawing rows show, several names are alternatives, an empty entry is a band
// with no colour and "?" is a band not known.
Bands bands(std::initializer_list<DrawnBand> each)
{
    return Bands(each);
}

} // namespace

// These declarations let Language, AnswerKind and Bands serve as QTest data columns and QFETCH
// targets.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(AnswerKind)
Q_DECLARE_METATYPE(Bands)

class TestPresentation : public QObject {
    Q_OBJECT

private slots:
    // QTest calls each _data slot first to fill its table, then runs the matching test slot once
    // for each row.
    void valuesKeepTheirDigitsWithTheirPrefix_data();
    void valuesKeepTheirDigitsWithTheirPrefix();
    void readingsAreWorded_data();
    void readingsAreWorded();
    void theWindowsTextsGoWithTheWindowsPicks_data();
    void theWindowsTextsGoWithTheWindowsPicks();
    void drawingsNameEveryBand_data();
    void drawingsNameEveryBand();
    void listingsListEveryReading_data();
    void listingsListEveryReading();
    void listingsArePaged_data();
    void listingsArePaged();
    void pagesHoldEveryReadingOnce_data();
    void pagesHoldEveryReadingOnce();
    void printedCodesAreWorded_data();
    void printedCodesAreWorded();
    void valuesAreEncoded_data();
    void valuesAreEncoded();
    void picksAskForWhatIsMissing_data();
    void picksAskForWhatIsMissing();
    void pickersNameTheirBands_data();
    void pickersNameTheirBands();
    void hungarianAnswersHaveNoEnglishOrCommandLine_data();
    void hungarianAnswersHaveNoEnglishOrCommandLine();
    void theColourChartHoldsTheCode_data();
    void theColourChartHoldsTheCode();
};

// Each row gives colour words and the Value and Range texts expected in both languages: English
// writes a decimal point and "to", Hungarian a decimal comma and an en dash. Worked for the first
// row: Sárga 4, Ibolya 7 and Vörös ×100 give 4700 Ω, shown as 4.7 kΩ; Arany's 5 % gives 4465 to
// 4935 Ω, written with the value's prefix as 4.465 to 4.935 kΩ.
void TestPresentation::valuesKeepTheirDigitsWithTheirPrefix_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("hungarian");
    QTest::addColumn<QString>("englishRange");
    QTest::addColumn<QString>("hungarianRange");
    QTest::newRow("kiloohms") << "sárga ibolya vörös arany"
                              << "4.7 kΩ (4700 Ω)"
                              << "4,7 kΩ (4700 Ω)"
                              << "4.465 to 4.935 kΩ"
                              << "4,465–4,935 kΩ";
    // Three bands carry no tolerance band and so mark 20 %: 22 × 0.001 = 0.022 Ω, and 0.022 ±
    // 0.0044 gives 0.0176 to 0.0264 Ω, with no prefix below ohms.
    QTest::newRow("below an ohm, pink's 10^-3") << "vörös vörös rózsaszín"
                                                << "0.022 Ω"
                                                << "0,022 Ω"
                                                << "0.0176 to 0.0264 Ω"
                                                << "0,0176–0,0264 Ω";
    // Fehér in all three places gives 99 × 1 GΩ; the ohms in brackets are written out in full, and
    // Ezüst's 10 % gives 89.1 to 108.9 GΩ.
    QTest::newRow("gigaohms") << "fehér fehér fehér ezüst"
                              << "99 GΩ (99000000000 Ω)"
                              << "99 GΩ (99000000000 Ω)"
                              << "89.1 to 108.9 GΩ"
                              << "89,1–108,9 GΩ";
    // Five bands: 100 × 10 = 1000 Ω, shown as 1 kΩ with no trailing zeros; 1 % of it is 10 Ω, so
    // the range is 990 to 1010 Ω, written 0.99 to 1.01 kΩ.
    QTest::newRow("a whole kiloohm") << "barna fekete fekete barna barna"
                                     << "1 kΩ (1000 Ω)"
                                     << "1 kΩ (1000 Ω)"
                                     << "0.99 to 1.01 kΩ"
                                     << "0,99–1,01 kΩ";
    // 220 MΩ ± 20 % is 176 to 264 MΩ; whole numbers carry no decimal separator in either language.
    QTest::newRow("megaohms, three bands") << "vörös vörös ibolya"
                                           << "220 MΩ (220000000 Ω)"
                                           << "220 MΩ (220000000 Ω)"
                                           << "176 to 264 MΩ"
                                           << "176–264 MΩ";
    // Under 1000 Ω the value has no prefix and no bracketed ohm count; 5 % of 10 Ω gives 9.5 to
    // 10.5 Ω.
    QTest::newRow("ohms") << "barna fekete fekete arany"
                          << "10 Ω"
                          << "10 Ω"
                          << "9.5 to 10.5 Ω"
                          << "9,5–10,5 Ω";
    // 999 × 1 Ω with 1 %: the range 989.01 to 1008.99 Ω keeps the value's unit even though its
    // upper end passes 1000, rather than switching to kΩ.
    QTest::newRow("a value just below a prefix") << "fehér fehér fehér fekete barna"
                                                 << "999 Ω"
                                                 << "999 Ω"
                                                 << "989.01 to 1008.99 Ω"
                                                 << "989,01–1008,99 Ω";
}

// Reads the same words with an English and a Hungarian Presenter and looks each fact up by its
// term in that language, Value and Range or Érték and Tartomány.
void TestPresentation::valuesKeepTheirDigitsWithTheirPrefix()
{
    QFETCH(QString, words);
    QFETCH(QString, english);
    QFETCH(QString, hungarian);
    QFETCH(QString, englishRange);
    QFETCH(QString, hungarianRange);
    const Answer inEnglish = Presenter(Language::English).read(wordsOf(words));
    QCOMPARE(fact(inEnglish, "Value"), english);
    QCOMPARE(fact(inEnglish, "Range"), englishRange);
    const Answer inHungarian = Presenter(Language::Hungarian).read(wordsOf(words));
    QCOMPARE(fact(inHungarian, "Érték"), hungarian);
    QCOMPARE(fact(inHungarian, "Tartomány"), hungarianRange);
}

// Rows give the language, the words, the expected answer kind and summary, and some fact lines
// that must be among the answer's; the list need not hold every fact.
void TestPresentation::readingsAreWorded_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("words");
    QTest::addColumn<AnswerKind>("kind");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("facts");

    const auto english = Language::English;
    const auto hungarian = Language::Hungarian;
    // Besides the reading itself, the English row checks the reading from the other end: Barna
    // Barna Fekete Ibolya Sárga is 110 × 10^7 Ω = 1.1 GΩ with Sárga's 0.02 %, code 1G1P, and that
    // value is standard in E192.
    QTest::newRow("five bands")
        << english << "sárga ibolya fekete barna barna" << AnswerKind::Reading << "4K7F, 4.7 kΩ, 1 %"
        << QStringList{"Value: 4.7 kΩ (4700 Ω)", "Tolerance: 1 %", "IEC code: 4K7F",
               "Series: E96: not a standard value; nearest 4640 and 4750",
               "From the other end: Barna Barna Fekete Ibolya Sárga: 1G1P, 1.1 GΩ, 0.02 % "
               "(E192: standard value)"};
    QTest::newRow("five bands, in Hungarian")
        << hungarian << "sárga ibolya fekete barna barna" << AnswerKind::Reading << "4K7F, 4,7 kΩ, 1 %"
        << QStringList{"Érték: 4,7 kΩ (4700 Ω)", "Tűrés: 1 %", "IEC-kód: 4K7F"};
    // Arany cannot stand in band 1, so the words are read reversed as Sárga Ibolya Vörös Arany;
    // the summary says so and the other-end fact gives why the words as typed fail.
    QTest::newRow("four bands, from the other end")
        << english << "arany vörös ibolya sárga" << AnswerKind::Reading
        << "4K7J, 4.7 kΩ, 5 % (read from the other end)"
        << QStringList{"Reading: from the other end: Sárga Ibolya Vörös Arany", "Tolerance: 5 %",
               "From the other end: not a valid reading: Arany is not offered in band 1"};
    QTest::newRow("from the other end, in Hungarian")
        << hungarian << "arany vörös ibolya sárga" << AnswerKind::Reading
        << "4K7J, 4,7 kΩ, 5 % (a másik végéről olvasva)" << QStringList{"Tűrés: 5 %"};
    // Six bands: 220 × Ezüst's 0.01 = 2.2 Ω; Kék marks 0.25 %, so ± 0.0055 Ω gives 2.1945 to
    // 2.2055 Ω, and Szürke marks 1 ppm/K.
    QTest::newRow("six bands") << english << "vörös vörös fekete ezüst kék szürke" << AnswerKind::Reading
                               << "2R2C, 2.2 Ω, 0.25 %"
                               << QStringList{
                                      "Temperature coefficient: 1 ppm/K", "Range: 2.1945 to 2.2055 Ω"};
    // With only three bands the tolerance is 20 % and the series checked is E6.
    QTest::newRow("three bands mark 20 %")
        << english << "vörös vörös ibolya" << AnswerKind::Reading << "220MM, 220 MΩ, 20 %"
        << QStringList{"Tolerance: 20 %", "Series: E6: standard value"};
    // A "-" word is a band not picked: the summary lists the unpicked bands, yet the tolerance
    // from band 5 is still given, and the reversed reading fails on the gaps.
    QTest::newRow("an incomplete reading")
        << english << "barna fekete - - barna" << AnswerKind::Reading
        << "Incomplete reading: bands 3, 4 are not picked."
        << QStringList{"Tolerance: 1 %", "From the other end: not a valid reading: a band is not picked"};
    QTest::newRow("an incomplete reading, in Hungarian")
        << hungarian << "barna fekete - - barna" << AnswerKind::Reading
        << "Hiányos olvasat: a(z) 3., 4. sáv nincs kiválasztva." << QStringList{"Tűrés: 1 %"};
    // An empty fact list leaves only the kind and summary to check.
    QTest::newRow("one band unpicked") << english << "barna fekete fekete - barna" << AnswerKind::Reading
                                       << "Incomplete reading: band 4 is not picked." << QStringList{};
    // Here the unpicked band is the tolerance band itself, so the tolerance fact says none and
    // names band 5.
    QTest::newRow("band 5 unpicked has no tolerance")
        << english << "barna fekete fekete barna -" << AnswerKind::Reading
        << "Incomplete reading: band 5 is not picked." << QStringList{"Tolerance: none (band 5 not picked)"};
    // A single Fekete word is read as a zero-ohm link, which has no tolerance and belongs to no
    // series.
    QTest::newRow("a zero-ohm link") << english << "fekete" << AnswerKind::Reading
                                     << "0R0, 0 Ω, zero-ohm link"
                                     << QStringList{"Value: 0 Ω", "Tolerance: none (a zero-ohm link)",
                                            "IEC code: 0R0", "Series: none (a zero-ohm link)"};
    // A word that is no colour name is refused, and the summary lists what band 1 accepts.
    QTest::newRow("a refusal")
        << english << "sárgás ibolya vörös arany" << AnswerKind::Refusal
        << "This cannot be read: band 1: 'sárgás' is not a colour; band 1 takes Barna, "
           "Vörös, Narancs, Sárga, Zöld, Kék, Ibolya, Szürke, Fehér"
        << QStringList{};
    QTest::newRow("neither colours nor a code") << english << "foo" << AnswerKind::Refusal
                                                << "This cannot be read: 'foo' is neither a colour nor a "
                                                   "printed code (like 472, 4702, 01C, 4R7 or 4K7J); "
                                                   "a marking takes 3 to 6 band words"
                                                << QStringList{};
    // Fekete is a colour but band 1 does not carry it; in this row the list of what band 1 takes
    // ends with "-".
    QTest::newRow("a colour a band does not carry") << english << "fekete vörös - - -" << AnswerKind::Refusal
                                                    << "This cannot be read: band 1: Fekete is not offered; "
                                                       "band 1 takes Barna, Vörös, Narancs, Sárga, Zöld, "
                                                       "Kék, Ibolya, Szürke, Fehér or -"
                                                    << QStringList{};
    // Seven words exceed the six bands a marking can have, and the count typed is echoed in the
    // summary.
    QTest::newRow("too many words") << english << "barna barna barna barna barna barna barna"
                                    << AnswerKind::Refusal
                                    << "This cannot be read: decoding takes 3 to 6 band words (a colour or - "
                                       "each), got 7"
                                    << QStringList{};
    // With no words the answer kind is Nothing and the summary is empty.
    QTest::newRow("no words") << english << "" << AnswerKind::Nothing << "" << QStringList{};
}

// QVERIFY2 prints the absent line followed by every line the answer has; the last check requires
// that none of these answers carries a listing.
void TestPresentation::readingsAreWorded()
{
    QFETCH(Language, language);
    QFETCH(QString, words);
    QFETCH(AnswerKind, kind);
    QFETCH(QString, summary);
    QFETCH(QStringList, facts);
    const Answer answer = Presenter(language).read(wordsOf(words));
    QCOMPARE(answer.kind, kind);
    QCOMPARE(QString::fromStdString(answer.summary), summary);
    const QStringList lines = factLines(answer);
    for (const QString &line : facts)
        QVERIFY2(lines.contains(line), qPrintable(line + "\n  not in\n" + lines.join('\n')));
    QCOMPARE(answer.listing.has_value(), false);
}

// Rows give the texts the window's value, unit and tolerance boxes should hold, padded as the
// window pads them, and the text of the fact that joins them. A null value means no window part is
// expected; a null fact means no such fact at all, while the gold and pink rows expect the fact to
// say why there is none.
void TestPresentation::theWindowsTextsGoWithTheWindowsPicks_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("fact");
    // The window's grid has no gold in band 5, nor pink anywhere; three and four bands are none of
    // the window's.
    QTest::newRow("the worked result") << "sárga ibolya fekete barna barna"
                                       << "  4.700"
                                       << "kOhm"
                                       << " 1    %"
                                       << "  4.700 kOhm,  1    %";
    // Without a tolerance the window leaves the value in ohms.
    QTest::newRow("band 5 unpicked") << "barna fekete fekete barna -"
                                     << "1000.000"
                                     << "Ohm"
                                     << ""
                                     << "1000.000 Ohm";
    // The six-band tolerance is written " 0,25 %" with a comma even in this English answer, as the
    // expected window text holds it.
    QTest::newRow("six bands") << "vörös vörös fekete ezüst kék szürke"
                               << "  2.200"
                               << "Ohm"
                               << " 0,25 %"
                               << "  2.200 Ohm,  0,25 %";
    QTest::newRow("gold in band 5") << "barna fekete fekete barna arany" << QString() << QString()
                                    << QString() << "none: the window's grid has no Arany in band 5";
    QTest::newRow("pink in band 4") << "barna fekete fekete rózsaszín barna" << QString() << QString()
                                    << QString() << "none: the window's grid has no Rózsaszín in band 4";
    QTest::newRow("four bands") << "sárga ibolya vörös arany" << QString() << QString() << QString()
                                << QString();
}

void TestPresentation::theWindowsTextsGoWithTheWindowsPicks()
{
    QFETCH(QString, words);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, tolerance);
    QFETCH(QString, fact);
    const Answer answer = Presenter(Language::English).read(wordsOf(words));
    // The window part must exist exactly when the row gives a value.
    QCOMPARE(answer.window.has_value(), !value.isNull());
    if (answer.window) {
        QCOMPARE(QString::fromStdString(answer.window->value), value);
        QCOMPARE(QString::fromStdString(answer.window->unit), unit);
        QCOMPARE(QString::fromStdString(answer.window->tolerance), tolerance);
    }
    // The :: prefix reaches the helper, which the fetched QString named fact hides.
    QCOMPARE(::fact(answer, "The window's texts"), fact);
    const Answer inHungarian = Presenter(Language::Hungarian).read(wordsOf(words));
    // The Hungarian answer is checked only for having or lacking its own window fact, as the
    // English one does.
    QCOMPARE(::fact(inHungarian, "Az ablak szövegei").isEmpty(), fact.isEmpty());
    // In pieces, a box's text each, with what parts them between: the page breaks a narrow
    // line only there.
    for (const page::Fact &each : answer.sections.front()) {
        // Only facts marked windowTexts may carry pieces; the loop walks the first section alone.
        if (!each.windowTexts) {
            QVERIFY(each.pieces.empty());
            continue;
        }
        // Pieces alternate: even indexes hold box texts and odd ones what stands between them. For
        // the worked result they are "  4.700", " ", "kOhm", ", ", " 1    %", which joined give
        // the fact's text "  4.700 kOhm,  1    %"; without a tolerance only one " " separator
        // remains.
        QStringList boxes, between;
        for (std::size_t i = 0; i < each.pieces.size(); ++i)
            (i % 2 == 0 ? boxes : between) << QString::fromStdString(each.pieces[i]);
        QStringList expected{value, unit};
        if (!tolerance.isEmpty())
            expected << tolerance;
        QCOMPARE(boxes, expected);
        QCOMPARE(between, tolerance.isEmpty() ? QStringList{" "} : QStringList({" ", ", "}));
    }
}

// Rows give picked bands and the title and legend the drawing should word for them. Each band's
// role follows the count: four bands are two digits, multiplier and tolerance, six add a third
// digit and a temperature coefficient, and one band is a zero-ohm link. Two bands make no marking,
// so the title says there are no bands and the legend is empty.
void TestPresentation::drawingsNameEveryBand_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("legend");
    QTest::newRow("alternatives, none and any")
        << Language::English << bands({{"Barna", "Vörös"}, {}, {"?"}, {"Arany"}})
        << "Resistor with 4 bands: Barna or Vörös, no colour, not known, Arany"
        << QStringList{"Band 1 (digit 1): Barna or Vörös", "Band 2 (digit 2): no colour",
               "Band 3 (multiplier): not known", "Band 4 (tolerance): Arany"};
    QTest::newRow("in Hungarian") << Language::Hungarian << bands({{"Barna"}, {}, {"?"}})
                                  << "Ellenállás 3 sávval: Barna, nincs szín, nem tudni"
                                  << QStringList{"1. sáv (1. számjegy): Barna",
                                         "2. sáv (2. számjegy): nincs szín", "3. sáv (szorzó): nem tudni"};
    QTest::newRow("six bands' roles")
        << Language::English << bands({{"Barna"}, {"Fekete"}, {"Fekete"}, {"Barna"}, {"Barna"}, {"Vörös"}})
        << "Resistor with 6 bands: Barna, Fekete, Fekete, Barna, Barna, Vörös"
        << QStringList{"Band 1 (digit 1): Barna", "Band 2 (digit 2): Fekete", "Band 3 (digit 3): Fekete",
               "Band 4 (multiplier): Barna", "Band 5 (tolerance): Barna",
               "Band 6 (temperature coefficient): Vörös"};
    QTest::newRow("a zero-ohm link") << Language::English << bands({{"Fekete"}})
                                     << "Resistor with 1 band: Fekete"
                                     << QStringList{"Band 1 (zero-ohm link): Fekete"};
    QTest::newRow("no marking of two bands")
        << Language::English << bands({{"Barna"}, {"Fekete"}}) << "Resistor without bands" << QStringList{};
    QTest::newRow("none, in Hungarian")
        << Language::Hungarian << Bands{} << "Ellenállás sávok nélkül" << QStringList{};
}

// The drawing keeps the given bands only when it has a legend; for the two-band row its bands must
// be empty.
void TestPresentation::drawingsNameEveryBand()
{
    QFETCH(Language, language);
    QFETCH(Bands, bands);
    QFETCH(QString, title);
    QFETCH(QStringList, legend);
    const page::Drawing drawing = Presenter(language).drawing(bands);
    QCOMPARE(QString::fromStdString(drawing.title), title);
    QStringList lines;
    for (const page::LegendEntry &entry : drawing.legend)
        lines << QString::fromStdString(entry.place + " " + entry.name);
    QCOMPARE(lines, legend);
    QCOMPARE(drawing.bands, legend.isEmpty() ? Bands{} : bands);
}

// Words with "/" offer alternatives and "?" a band not known, so one set of words yields several
// readings. Each candidate is compared as "bands | value | verdict". Worked: Vörös Fekete Fekete
// Barna Barna is 200 × 10 = 2 kΩ with 1 %, and reversed, Barna Barna Fekete Fekete Barna is 110 ×
// 1 = 110 Ω, so 108.9 to 111.1 Ω.
void TestPresentation::listingsListEveryReading_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("count");
    QTest::addColumn<Bands>("drawn");
    QTest::addColumn<QStringList>("firstCandidates");
    QTest::newRow("look-alike colours")
        << Language::English << "barna/vörös fekete fekete barna barna"
        << "4 possible readings (4 standard)"
        << "5 bands." << bands({{"Barna", "Vörös"}, {"Fekete"}, {"Fekete"}, {"Barna"}, {"Barna"}})
        << QStringList{"Barna Fekete Fekete Barna Barna | 1K0F, 1 kΩ, 1 % (0.99 to 1.01 kΩ), E96 | standard",
               "Vörös Fekete Fekete Barna Barna | 2K0F, 2 kΩ, 1 % (1.98 to 2.02 kΩ), E96 | standard",
               "Barna Barna Fekete Fekete Barna (from the other end) | 110RF, 110 Ω, 1 % (108.9 to 111.1 Ω), "
               "E96 "
               "| standard"};
    QTest::newRow("in Hungarian") << Language::Hungarian << "barna/vörös fekete fekete barna barna"
                                  << "4 lehetséges olvasat, ebből 4 szabványos érték"
                                  << "5 sáv."
                                  << bands({{"Barna", "Vörös"}, {"Fekete"}, {"Fekete"}, {"Barna"}, {"Barna"}})
                                  << QStringList{};
    // Past the first few readings the bands are drawn as their words name them.
    QTest::newRow("more than are listed")
        << Language::English << "barna/vörös ? ? arany"
        << "260 possible readings (143 standard)"
        << "4 bands." << bands({{"Barna", "Vörös"}, {"?"}, {"?"}, {"Arany"}}) << QStringList{};
    // The 13 readings stay within the 50 that the test lets one answer list.
    QTest::newRow("one unsure band, every reading listed")
        << Language::English << "sárga ibolya ? arany"
        << "13 possible readings (13 standard)"
        << "4 bands." << bands({{"Sárga"}, {"Ibolya"}, {"?"}, {"Arany"}}) << QStringList{};
}

// mid takes as many leading candidates as the row lists, so an empty list checks none and the rest
// are compared in order; no answer may list more than 50.
void TestPresentation::listingsListEveryReading()
{
    QFETCH(Language, language);
    QFETCH(QString, words);
    QFETCH(QString, summary);
    QFETCH(QString, count);
    QFETCH(Bands, drawn);
    QFETCH(QStringList, firstCandidates);
    const Answer answer = Presenter(language).read(wordsOf(words));
    QCOMPARE(answer.kind, AnswerKind::Listing);
    QCOMPARE(QString::fromStdString(answer.summary), summary);
    QVERIFY(answer.listing);
    QCOMPARE(QString::fromStdString(answer.listing->count), count);
    QCOMPARE(answer.drawing.bands, drawn);
    QStringList candidates;
    for (const page::Candidate &candidate : answer.listing->candidates) {
        candidates << QString::fromStdString(
            candidate.bands + " | " + candidate.value + " | " + candidate.verdict);
        // A candidate's colours hold one entry per drawn band, reversed readings included.
        QCOMPARE(candidate.colours.size(), drawn.size());
    }
    QCOMPARE(candidates.mid(0, static_cast<int>(firstCandidates.size())), firstCandidates);
    QVERIFY(candidates.size() <= 50);
}

// Each row reads the same words at a requested page and gives the page it should land on, the page
// count, the range text, the neighbouring pages and how many readings are shown. Pages hold 50
// readings: page 3 of 260 is readings 101 to 150; a request past the end lands on the last page
// and a request for 0 on the first.
void TestPresentation::listingsArePaged_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("ofPages");
    QTest::addColumn<int>("previous"); // 0 for none
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("shown");
    // 260 readings: five pages of 50 and one of 10.
    QTest::newRow("the first page") << Language::English << "barna/vörös ? ? arany" << 1 << 1 << 6
                                    << "Readings 1–50 of 260"
                                    << "of 6" << 0 << 2 << 50;
    QTest::newRow("a page between") << Language::English << "barna/vörös ? ? arany" << 3 << 3 << 6
                                    << "Readings 101–150 of 260"
                                    << "of 6" << 2 << 4 << 50;
    QTest::newRow("the last page, not full")
        << Language::English << "barna/vörös ? ? arany" << 6 << 6 << 6 << "Readings 251–260 of 260"
        << "of 6" << 5 << 0 << 10;
    QTest::newRow("past the last page")
        << Language::English << "barna/vörös ? ? arany" << 7000 << 6 << 6 << "Readings 251–260 of 260"
        << "of 6" << 5 << 0 << 10;
    QTest::newRow("page 0 is the first")
        << Language::English << "barna/vörös ? ? arany" << 0 << 1 << 6 << "Readings 1–50 of 260"
        << "of 6" << 0 << 2 << 50;
    // Thousands set apart as the language does: a no-break space in Hungarian, from five digits.
    QTest::newRow("thousands in English")
        << Language::English << "? ? ? ? ?" << 2340 << 2340 << 2340 << "Readings 116,951–117,000 of 117,000"
        << "of 2,340" << 2339 << 0 << 50;
    // Five unknown bands give 117,000 readings, 2340 pages; the last starts at 2339 × 50 + 1 =
    // 116,951. In Hungarian 117 000 is split by a no-break space while the four-digit 2340 is not,
    // and the page count reads "/ 2340".
    QTest::newRow("thousands in Hungarian")
        << Language::Hungarian << "? ? ? ? ?" << 2 << 2 << 2340
        << QString::fromUtf8("51–100. olvasat, összesen 117\u00a0000") << "/ 2340" << 1 << 3 << 50;
}

// The requested page is passed as read's second argument; the answer must carry both a listing and
// its pages before they are read.
void TestPresentation::listingsArePaged()
{
    QFETCH(Language, language);
    QFETCH(QString, words);
    QFETCH(int, asked);
    QFETCH(int, page);
    QFETCH(int, pageCount);
    QFETCH(QString, range);
    QFETCH(QString, ofPages);
    QFETCH(int, previous);
    QFETCH(int, next);
    QFETCH(int, shown);
    const Answer answer = Presenter(language).read(wordsOf(words), static_cast<std::size_t>(asked));
    QVERIFY(answer.listing);
    QVERIFY(answer.listing->pages);
    const page::ListingPages &pages = *answer.listing->pages;
    QCOMPARE(pages.page, static_cast<std::size_t>(page));
    QCOMPARE(pages.count, static_cast<std::size_t>(pageCount));
    // firstReading must be (page − 1) × 50 + 1: 251 for page 6, 116,951 for page 2340.
    QCOMPARE(pages.firstReading, static_cast<std::size_t>(page - 1) * 50 + 1);
    QCOMPARE(QString::fromStdString(pages.range), range);
    QCOMPARE(QString::fromStdString(pages.ofPages), ofPages);
    // An absent previous or next page reads as 0 through value_or, matching the rows' 0 for none.
    QCOMPARE(pages.previous.value_or(0), static_cast<std::size_t>(previous));
    QCOMPARE(pages.next.value_or(0), static_cast<std::size_t>(next));
    QCOMPARE(answer.listing->candidates.size(), static_cast<std::size_t>(shown));
    // Every page draws the same bands and says the same of the whole listing.
    const Answer first = Presenter(language).read(wordsOf(words));
    QCOMPARE(answer.summary, first.summary);
    QCOMPARE(answer.drawing.bands, first.drawing.bands);
    QCOMPARE(answer.listing->count, first.listing->count);
}

// Each row's words must yield more readings than markings::listedByDefault, which the test checks
// before paging.
void TestPresentation::pagesHoldEveryReadingOnce_data()
{
    QTest::addColumn<QString>("words");
    QTest::newRow("260 readings, from both ends") << "barna/vörös ? ? arany";
    QTest::newRow("a page's worth exactly and more") << "? ? barna arany";
    QTest::newRow("look-alikes of five bands") << "barna/vörös/narancs ? fekete barna/vörös barna";
}

// The pages one after the other are the listing of every reading, in its order.
void TestPresentation::pagesHoldEveryReadingOnce()
{
    QFETCH(QString, words);
    const std::vector<std::string> typed = wordsOf(words);
    // The expected order comes straight from markings::readBands, whose result must hold a Listing
    // (std::get throws otherwise) with all count readings in shown; each is worded as colour
    // words, marked when read from the other end, as the candidates word their bands.
    const auto all = markings::readBands(std::span<const std::string>(typed), true);
    const auto &listing = std::get<markings::Listing>(all);
    QVERIFY(listing.count > markings::listedByDefault);
    QCOMPARE(listing.shown.size(), listing.count);
    QStringList expected;
    for (const markings::ListedReading &listed : listing.shown)
        expected << QString::fromStdString(wording::colourWords(listed.reading.marking))
                + (listed.reversed ? " (from the other end)" : "");

    // Starting at page 1, each answer's next page drives the loop until there is none; the counter
    // fails the test once more pages are read than the answer's page count, so a next that never
    // runs out cannot loop without end.
    const Presenter presenter(Language::English);
    QStringList paged;
    std::optional<std::size_t> page = 1;
    std::size_t pages = 0;
    while (page) {
        const Answer answer = presenter.read(typed, *page);
        QVERIFY(answer.listing && answer.listing->pages);
        QCOMPARE(answer.listing->pages->page, *page);
        for (const page::Candidate &candidate : answer.listing->candidates)
            paged << QString::fromStdString(candidate.bands);
        page = answer.listing->pages->next;
        QVERIFY(++pages <= answer.listing->pages->count);
    }
    // The pages' candidates, concatenated, must equal the whole listing in order, so no reading is
    // skipped, repeated or moved across a page break.
    QCOMPARE(paged, expected);
}

// Rows give a printed code, the summary, the drawing's note naming which band count is drawn, and
// facts that must be present; an empty summary marks a code that must be refused. Worked: 472 is
// 47 × 10^2 = 4.7 kΩ with no printed tolerance, so 5 % is assumed; 4K7J puts the point at K and J
// marks 5 %; lowercase 4k7j is read as 4K7J.
void TestPresentation::printedCodesAreWorded_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("facts");
    QTest::newRow("a letter code") << Language::English << "4K7J"
                                   << "4K7J: 4.7 kΩ, 5 %"
                                   << "(4K7J with four bands)"
                                   << QStringList{"Code: 4K7J: letter code", "Value: 4.7 kΩ (4700 Ω)",
                                          "Tolerance: 5 %", "Range: 4.465 to 4.935 kΩ",
                                          "Series: E24: standard value",
                                          "With four bands: Sárga Ibolya Vörös Arany",
                                          "With five bands: Sárga Ibolya Fekete Barna Arany"};
    QTest::newRow("a letter code, in Hungarian")
        << Language::Hungarian << "4k7j"
        << "4K7J: 4,7 kΩ, 5 %"
        << "(4K7J négy sávval)"
        << QStringList{"Érték: 4,7 kΩ (4700 Ω)", "Tűrés: 5 %", "Négy sávval: Sárga Ibolya Vörös Arany"};
    QTest::newRow("three digits")
        << Language::English << "472"
        << "4K7: 4.7 kΩ"
        << "(4K7 with four bands)"
        << QStringList{"Code: 472: three-digit code",
               "Tolerance: not printed; 5 % assumed below, as usual for three-digit codes",
               "Series: E24 (as for 5 %): standard value"};
    QTest::newRow("EIA-96") << Language::English << "01C"
                            << "10K: 10 kΩ"
                            << "(10K with four bands)"
                            << QStringList{"Code: 01C: EIA-96 code", "Value: 10 kΩ (10000 Ω)"};
    // 10R has two readings and the summary names both; the drawing follows the first, 1R24, which
    // needs three significant digits and so five bands.
    QTest::newRow("two ways") << Language::English << "10R"
                              << "10R reads 2 ways: 1R24: 1.24 Ω or 10R: 10 Ω"
                              << "(1R24 with five bands)"
                              << QStringList{"With four bands: none: needs 3 significant digits; the bands "
                                             "mark two",
                                     "Code: 10R: letter code",
                                     "With five bands: Barna Fekete Fekete Arany Arany"};
    // The zero-ohm link draws no note.
    QTest::newRow("a zero-ohm link")
        << Language::English << "0"
        << "0R0: 0 Ω"
        << ""
        << QStringList{"Code: 0: zero-ohm link", "Tolerance: none (a zero-ohm link)",
               "With four bands: none: 0 ohm has no colour marking; a zero-ohm link "
               "carries one black band"};
    QTest::newRow("not a code") << Language::English << "4K7X"
                                << ""
                                << "" << QStringList{};
}

// Refused codes are checked only for their kind; the rest must come back as a Code answer with the
// expected summary, note and facts.
void TestPresentation::printedCodesAreWorded()
{
    QFETCH(Language, language);
    QFETCH(QString, code);
    QFETCH(QString, summary);
    QFETCH(QString, note);
    QFETCH(QStringList, facts);
    const Answer answer = Presenter(language).read(wordsOf(code));
    if (summary.isEmpty()) {
        QCOMPARE(answer.kind, AnswerKind::Refusal);
        return;
    }
    QCOMPARE(answer.kind, AnswerKind::Code);
    QCOMPARE(QString::fromStdString(answer.summary), summary);
    QCOMPARE(QString::fromStdString(answer.drawing.note), note);
    const QStringList lines = factLines(answer);
    for (const QString &line : facts)
        QVERIFY2(lines.contains(line), qPrintable(line + "\n  not in\n" + lines.join('\n')));
}

// A null QString column means the field is not given at all; the test turns it into std::nullopt.
// Worked: 4k7 at five bands is 470 × 10 = Sárga Ibolya Fekete Barna, and tolerance 1 adds Barna.
void TestPresentation::valuesAreEncoded_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("tempco");
    QTest::addColumn<AnswerKind>("kind");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<Bands>("drawn");
    const auto english = Language::English;
    QTest::newRow("five bands") << english << 5 << "4k7"
                                << "1" << QString() << AnswerKind::Marking
                                << "Colours with 5 bands (4k7 1): Sárga Ibolya Fekete Barna Barna"
                                << bands({{"Sárga"}, {"Ibolya"}, {"Fekete"}, {"Barna"}, {"Barna"}});
    QTest::newRow("five bands, in Hungarian")
        << Language::Hungarian << 5 << "4k7"
        << "1" << QString() << AnswerKind::Marking
        << "Színek 5 sávval (4k7 1): Sárga Ibolya Fekete Barna Barna"
        << bands({{"Sárga"}, {"Ibolya"}, {"Fekete"}, {"Barna"}, {"Barna"}});
    // A part's five bands have a tolerance band, which the window may leave unpicked: the
    // page asks for it, as for four and six bands.
    QTest::newRow("five bands ask for a tolerance")
        << english << 5 << "4k7" << QString() << QString() << AnswerKind::Prompt
        << "A marking of 5 bands needs a tolerance: type one too." << Bands{};
    QTest::newRow("a tolerance asked for, in Hungarian")
        << Language::Hungarian << 5 << "4k7" << QString() << QString() << AnswerKind::Prompt
        << "5 sávos jelöléshez tűrés kell: adja meg azt is." << Bands{};
    // A given temperature coefficient does not stand in for the tolerance that is not given.
    QTest::newRow("six bands ask for a tolerance")
        << english << 6 << "4k7" << QString() << "25" << AnswerKind::Prompt
        << "A marking of 6 bands needs a tolerance: type one too." << Bands{};
    QTest::newRow("six bands ask for a temperature coefficient")
        << english << 6 << "4k7"
        << "1" << QString() << AnswerKind::Prompt << "Six bands need a temperature coefficient: type one too."
        << Bands{};
    // The value is checked first: a malformed value is refused even though the tolerance is also
    // not given.
    QTest::newRow("a value that is none is refused before a tolerance is asked for")
        << english << 5 << "4x7" << QString() << QString() << AnswerKind::Refusal
        << "This value cannot be marked so: '4x7' is not a value; write it like 4.7k, 4K7, 4700, 2R2 or 2.2M"
        << Bands{};
    // A value of 0 is marked as the one-band zero-ohm link whatever band count was asked, and
    // needs no tolerance.
    QTest::newRow("a zero-ohm link at five bands needs no tolerance")
        << english << 5 << "0" << QString() << QString() << AnswerKind::Marking
        << "Colours with 1 band (0): Fekete" << bands({{"Fekete"}});
    // 10k is 100 × 100 Ω: Barna Fekete Fekete Vörös; 0.1 % is Ibolya and 25 ppm/K is Sárga.
    QTest::newRow("six bands") << english << 6 << "10k"
                               << "0.1"
                               << "25" << AnswerKind::Marking
                               << "Colours with 6 bands (10k 0.1 25): Barna Fekete Fekete Vörös Ibolya Sárga"
                               << bands(
                                      {{"Barna"}, {"Fekete"}, {"Fekete"}, {"Vörös"}, {"Ibolya"}, {"Sárga"}});
    QTest::newRow("a zero-ohm link") << english << 4 << "0" << QString() << QString() << AnswerKind::Marking
                                     << "Colours with 1 band (0): Fekete" << bands({{"Fekete"}});
    QTest::newRow("four bands ask for a tolerance")
        << english << 4 << "4k7" << QString() << QString() << AnswerKind::Prompt
        << "A marking of 4 bands needs a tolerance: type one too." << Bands{};
    QTest::newRow("a negative value")
        << english << 5 << "-5"
        << "1" << QString() << AnswerKind::Refusal
        << "This value cannot be marked so: '-5' is not a value: a value cannot be "
           "negative"
        << Bands{};
    // Three bands hold two digits, and 4710 Ω needs three, so it is refused.
    QTest::newRow("too many figures")
        << english << 3 << "4k71" << QString() << QString() << AnswerKind::Refusal
        << "This value cannot be marked so: 4710 ohm cannot be marked: needs 3 "
           "significant digits; the bands mark two"
        << Bands{};
}

// Builds the EncodingRequest from the band count and value, setting tolerance and tempco only for
// non-null columns, so an empty but given text would still be passed; the rows expect prompts and
// refusals to draw no bands.
void TestPresentation::valuesAreEncoded()
{
    QFETCH(Language, language);
    QFETCH(int, bandCount);
    QFETCH(QString, value);
    QFETCH(QString, tolerance);
    QFETCH(QString, tempco);
    QFETCH(AnswerKind, kind);
    QFETCH(QString, summary);
    QFETCH(Bands, drawn);
    const std::string valueText = value.toStdString(), toleranceText = tolerance.toStdString(),
                      tempcoText = tempco.toStdString();
    markings::EncodingRequest request{
        static_cast<std::size_t>(bandCount), valueText, std::nullopt, std::nullopt};
    if (!tolerance.isNull())
        request.tolerance = toleranceText;
    if (!tempco.isNull())
        request.tempco = tempcoText;
    const Answer answer = Presenter(language).encode(request);
    QCOMPARE(answer.kind, kind);
    QCOMPARE(QString::fromStdString(answer.summary), summary);
    QCOMPARE(answer.drawing.bands, drawn);
}

// Picks are bands chosen in the window, an empty entry being a band not picked. Unpicked bands
// make a prompt naming them; complete picks are read as typed words would be, and alternatives
// give the same listing as "barna/vörös fekete fekete barna barna" typed.
void TestPresentation::picksAskForWhatIsMissing_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Bands>("picks");
    QTest::addColumn<AnswerKind>("kind");
    QTest::addColumn<QString>("summary");
    QTest::newRow("two bands to pick") << Language::English << bands({{"Sárga"}, {"Ibolya"}, {}, {}})
                                       << AnswerKind::Prompt << "Pick a colour for bands 3, 4 too.";
    QTest::newRow("in Hungarian") << Language::Hungarian << bands({{"Sárga"}, {"Ibolya"}, {"Vörös"}, {}})
                                  << AnswerKind::Prompt << "Válasszon színt a(z) 4. sávnak is.";
    QTest::newRow("every band picked")
        << Language::English << bands({{"Sárga"}, {"Ibolya"}, {"Vörös"}, {"Arany"}}) << AnswerKind::Reading
        << "4K7J, 4.7 kΩ, 5 %";
    QTest::newRow("alternatives are read as such")
        << Language::English << bands({{"Barna", "Vörös"}, {"Fekete"}, {"Fekete"}, {"Barna"}, {"Barna"}})
        << AnswerKind::Listing << "4 possible readings (4 standard)";
}

void TestPresentation::picksAskForWhatIsMissing()
{
    QFETCH(Language, language);
    QFETCH(Bands, picks);
    QFETCH(AnswerKind, kind);
    QFETCH(QString, summary);
    const Answer answer = Presenter(language).readPicks(picks);
    QCOMPARE(answer.kind, kind);
    QCOMPARE(QString::fromStdString(answer.summary), summary);
    // A prompt draws the picks back unchanged, gaps included.
    if (kind == AnswerKind::Prompt)
        QCOMPARE(answer.drawing.bands, picks);
}

// Rows give a band count, every band's picker title and the first band's text for several colours.
void TestPresentation::pickersNameTheirBands_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("several");
    QTest::newRow("four bands") << Language::English << 4
                                << QStringList{"Band 1: digit 1", "Band 2: digit 2", "Band 3: multiplier",
                                       "Band 4: tolerance"}
                                << "Band 1: several colours";
    QTest::newRow("six bands, in Hungarian")
        << Language::Hungarian << 6
        << QStringList{"1. sáv: 1. számjegy", "2. sáv: 2. számjegy", "3. sáv: 3. számjegy", "4. sáv: szorzó",
               "5. sáv: tűrés", "6. sáv: hőfoktényező"}
        << "1. sáv: több szín";
}

void TestPresentation::pickersNameTheirBands()
{
    QFETCH(Language, language);
    QFETCH(int, bandCount);
    QFETCH(QStringList, titles);
    QFETCH(QString, several);
    const auto bands = Presenter(language).bandTexts(static_cast<std::size_t>(bandCount));
    QStringList shown;
    for (const page::BandTexts &band : bands)
        shown << QString::fromStdString(band.title);
    QCOMPARE(shown, titles);
    QCOMPARE(QString::fromStdString(bands.front().several), several);
    // The last band's role must be the last of markings::rolesOf for the count, tying the pickers
    // to the roles readings use.
    QCOMPARE(bands.back().role, markings::rolesOf(static_cast<std::size_t>(bandCount)).back());
}

// Each word set is also its own row name, covering readings, listings, codes and refusals.
void TestPresentation::hungarianAnswersHaveNoEnglishOrCommandLine_data()
{
    QTest::addColumn<QString>("words");
    for (const char *words :
        {"sárga ibolya fekete barna barna", "arany vörös ibolya sárga", "barna fekete - - barna",
            "barna fekete fekete barna arany", "fekete", "barna/vörös fekete fekete barna barna", "4K7J",
            "472", "10R", "0", "sárgás ibolya vörös arany", "foo", "fekete vörös - - -",
            "fehér fehér fehér fehér", "barna barna", "vörös vörös fekete ezüst kék szürke"})
        QTest::newRow(words) << QString(words);
}

// The \b bounds keep each little English word from matching inside a longer Hungarian word, and
// the case-insensitive match also catches capitalised forms; "--" must appear in no text of either
// language.
void TestPresentation::hungarianAnswersHaveNoEnglishOrCommandLine()
{
    QFETCH(QString, words);
    // English's little words, which no Hungarian sentence has, and szinkod's options.
    static const QRegularExpression english(
        "\\b(the|is|not|of|to|and|or|band|bands|none|value|reading|see|help|from|with)\\b|--",
        QRegularExpression::CaseInsensitiveOption);
    const Answer answer = Presenter(Language::Hungarian).read(wordsOf(words));
    for (const QString &text : textsOf(answer))
        QVERIFY2(!english.match(text).hasMatch(), qPrintable(text));
    for (const QString &text : textsOf(Presenter(Language::English).read(wordsOf(words))))
        QVERIFY2(!text.contains("--"), qPrintable(text));
}

// Rows are looked up by their caption, so their order here does not matter; "–" marks a cell with
// no value, and multipliers and tolerances use the language's decimal separator.
void TestPresentation::theColourChartHoldsTheCode_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("note");
    // A few rows of IEC 60062's colour code, as a chart prints them: the caption, then the
    // digit, the multiplier, the tolerance and the temperature coefficient.
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("in English")
        << Language::English
        << QStringList{"Colour", "Digit", "Multiplier", "Tolerance", "Temperature coefficient"}
        << "A marking of 3 bands has no tolerance band: it marks 20 %."
        << QList<QStringList>{{"Ezüst", "–", "×0.01 Ω", "10 %", "–"},
               {"Fekete", "0", "×1 Ω", "–", "250 ppm/K"}, {"Barna", "1", "×10 Ω", "1 %", "100 ppm/K"},
               {"Narancs", "3", "×1 kΩ", "0.05 %", "15 ppm/K"}, {"Kék", "6", "×1 MΩ", "0.25 %", "10 ppm/K"},
               {"Fehér", "9", "×1 GΩ", "–", "–"}, {"Rózsaszín", "–", "×0.001 Ω", "–", "–"}};
    QTest::newRow("in Hungarian") << Language::Hungarian
                                  << QStringList{"Szín", "Számjegy", "Szorzó", "Tűrés", "Hőfoktényező"}
                                  << "3 sávos jelölésen nincs tűréssáv: tűrése 20 %."
                                  << QList<QStringList>{{"Arany", "–", "×0,1 Ω", "5 %", "–"},
                                         {"Sárga", "4", "×10 kΩ", "0,02 %", "25 ppm/K"},
                                         {"Szürke", "8", "×100 MΩ", "0,01 %", "1 ppm/K"}};
}

void TestPresentation::theColourChartHoldsTheCode()
{
    QFETCH(Language, language);
    QFETCH(QStringList, headings);
    QFETCH(QString, note);
    QFETCH(QList<QStringList>, rows);
    const page::ColourChart chart = Presenter(language).colourChart();
    QStringList shownHeadings;
    for (const std::string &heading : chart.headings)
        shownHeadings << QString::fromStdString(heading);
    QCOMPARE(shownHeadings, headings);
    QCOMPARE(QString::fromStdString(chart.note), note);
    QVERIFY(!chart.title.empty());
    // The window's twelve colours and pink, each once, silver first and pink last.
    QCOMPARE(chart.rows.size(), std::size_t{13});
    QStringList captions;
    for (const page::ChartRow &row : chart.rows) {
        // Every row must have one cell fewer than there are headings, since the first heading
        // names the caption column.
        QCOMPARE(row.cells.size(), chart.headings.size() - 1);
        captions << QString::fromStdString(row.caption);
    }
    QCOMPARE(captions.front(), QString("Ezüst"));
    QCOMPARE(captions.back(), QString("Rózsaszín"));
    // A set of the captions must still hold 13, so no colour is repeated.
    QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), 13);
    for (const QStringList &expected : rows) {
        const auto row
            = std::find_if(chart.rows.begin(), chart.rows.end(), [&expected](const page::ChartRow &row) {
                  return QString::fromStdString(row.caption) == expected.front();
              });
        // QVERIFY2 returns from the test when a caption is not found, so row is never dereferenced
        // at end().
        QVERIFY2(row != chart.rows.end(), qPrintable(expected.front()));
        QStringList shown{QString::fromStdString(row->caption)};
        for (const std::string &cell : row->cells)
            shown << QString::fromStdString(cell);
        QCOMPARE(shown, expected);
    }
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestPresentation)
#include "tst_presentation.moc"
