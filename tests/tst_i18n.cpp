// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the i18n library: the .mo reader on catalogues msgfmt compiled from i18n/sample.catalogue
// in both byte orders and on images laid out here by hand, the plural rules, the messages'
// fallback to English, format(), the pseudo-language, numbers, and the choice of language
// from the locale variables.

#include "i18n/catalogue.h"
#include "i18n/language.h"
#include "i18n/messages.h"
#include "pseudo_catalogue.h"

#include <QtTest>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using i18n::Catalogue;
using i18n::Language;
using i18n::Messages;
using i18n::PluralForms;

// Made by embed_message_catalogue() and embed_pseudo_catalogue() (tests/CMakeLists.txt).
std::span<const unsigned char> sampleImage();
// The same catalogue compiled in big-endian order, so the reader tests run in both byte orders.
std::span<const unsigned char> sampleBigEndianImage();
// The pseudo-language catalogue read by pseudoLanguageWrapsEveryLine.
std::span<const unsigned char> samplePseudoImage();

namespace {

// Copies the image into a QByteArray, the type the QTest data columns hold.
QByteArray bytes(std::span<const unsigned char> image)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), static_cast<qsizetype>(image.size()));
}

// A view of the array's bytes, valid only while that array lives unchanged; the tests pass it
// straight to Catalogue::read.
std::span<const unsigned char> span(const QByteArray &image)
{
    return {
        reinterpret_cast<const unsigned char *>(image.constData()), static_cast<std::size_t>(image.size())};
}

// Sized from the array, not by a NUL, so texts with embedded NULs keep their full length.
std::string_view view(const QByteArray &text)
{
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

// An absent lookup prints as "(none)", so it compares unequal to a found empty translation.
QByteArray text(std::optional<std::string_view> found)
{
    return found ? QByteArray(found->data(), static_cast<qsizetype>(found->size())) : QByteArray("(none)");
}

// For the plain views that Messages returns, which have no absent case to print.
QByteArray text(std::string_view found)
{
    return QByteArray(found.data(), static_cast<qsizetype>(found.size()));
}

// Turns a chosen language into the name the data rows use; any value other than Hungarian prints
// as English.
QString name(std::optional<Language> language)
{
    if (!language)
        return "none";
    return *language == Language::Hungarian ? "Hungarian" : "English";
}

// The inverse of name() for the rows: any name other than Hungarian gives English.
Language languageNamed(const QString &name)
{
    return name == "Hungarian" ? Language::Hungarian : Language::English;
}

// The two images msgfmt made of i18n/sample.catalogue, as rows of one column "image".
void addSampleImages(const char *row)
{
    // Row names carry the byte order, so a failure tells which image it was.
    QTest::newRow(qPrintable(QString("%1, little-endian").arg(row))) << bytes(sampleImage());
    QTest::newRow(qPrintable(QString("%1, big-endian").arg(row))) << bytes(sampleBigEndianImage());
}

// Reads a little-endian 32-bit word: the loop starts at the highest byte and shifts it up, so
// bytes 1, 0, 0, 0 give 1; fit only for the little-endian sample.
quint32 wordAt(const QByteArray &image, qsizetype at)
{
    quint32 value = 0;
    for (qsizetype byte = 3; byte >= 0; --byte)
        value = (value << 8) | static_cast<unsigned char>(image[at + byte]);
    return value;
}

// Writes a 32-bit word little-endian, the inverse of wordAt.
void setWord(QByteArray &image, qsizetype at, quint32 value)
{
    for (qsizetype byte = 0; byte < 4; ++byte)
        image[at + byte] = static_cast<char>((value >> (8 * byte)) & 0xff);
}

// A .mo image laid out as GNU's manual describes the format, apart from msgfmt: the header,
// the originals' and the translations' tables, then the strings, each with its NUL; no hash
// table. The entries are sorted here.
QByteArray moImage(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian)
{
    // The reader refuses originals out of order, so entries are sorted first; std::string compares
    // bytes as unsigned char, so non-ASCII keys sort after all ASCII ones.
    std::sort(entries.begin(), entries.end());
    QByteArray image;
    // Appends one 32-bit word in the chosen byte order.
    const auto word = [&image, bigEndian](quint32 value) {
        for (int byte = 0; byte < 4; ++byte) {
            const int shift = bigEndian ? 8 * (3 - byte) : 8 * byte;
            image.append(static_cast<char>((value >> shift) & 0xff));
        }
    };
    const auto count = static_cast<quint32>(entries.size());
    // The format's magic number, which in either byte order tells the reader how to read the rest.
    word(0x950412de);
    word(0);
    // The number of strings, each with one original and one translation.
    word(count);
    // The originals' table starts right after the seven 4-byte header words, at 28.
    word(28);
    // Each table entry is a length and an offset, 8 bytes, so the translations' table follows
    // right after the originals' one.
    word(28 + 8 * count);
    // A hash table of size 0 at offset 0, so the reader must find messages without one.
    word(0);
    word(0);
    // Strings start after the header and both tables: with 5 entries, at 28 + 16 × 5 = 108.
    quint32 offset = 28 + 16 * count;
    std::string strings;
    // All originals first, then all translations, so the string bytes lie in the same order as the
    // two tables.
    for (const bool original : {true, false}) {
        for (const auto &[key, translation] : entries) {
            const std::string &string = original ? key : translation;
            // The length leaves out the NUL written after the string.
            word(static_cast<quint32>(string.size()));
            // Offsets count from the start of the image, hence the base offset plus the bytes
            // already queued.
            word(offset + static_cast<quint32>(strings.size()));
            strings += string;
            strings += '\0';
        }
    }
    image.append(strings.data(), static_cast<qsizetype>(strings.size()));
    return image;
}

// The header is the translation of the empty original; an empty rule leaves out the Plural-Forms
// line altogether, for the rows without one.
std::string header(std::string_view pluralForms)
{
    std::string text = "Content-Type: text/plain; charset=UTF-8\n";
    if (!pluralForms.empty())
        text += "Plural-Forms: " + std::string(pluralForms) + "\n";
    return text;
}

} // namespace

class TestI18n : public QObject {
    Q_OBJECT

private slots:
    void catalogueFindsMessages_data();
    void catalogueFindsMessages();
    void catalogueCountsAsItsHeaderSays_data();
    void catalogueCountsAsItsHeaderSays();
    void catalogueRefusesBrokenImages_data();
    void catalogueRefusesBrokenImages();
    void catalogueReadsImagesOfTheFormat_data();
    void catalogueReadsImagesOfTheFormat();
    void catalogueWithoutPluralRuleCountsAsEnglish_data();
    void catalogueWithoutPluralRuleCountsAsEnglish();
    void pluralRulesEvaluateAsC_data();
    void pluralRulesEvaluateAsC();
    void unreadablePluralRulesAreRefused_data();
    void unreadablePluralRulesAreRefused();
    void messagesFallBackToEnglish_data();
    void messagesFallBackToEnglish();
    void englishHasNoCatalogue();
    void builtInCatalogues();
    void formatFillsDirectives_data();
    void formatFillsDirectives();
    void pseudoLanguageWrapsEveryLine_data();
    void pseudoLanguageWrapsEveryLine();
    void pseudoCatalogueOfTheSources();
    void numbersAreWrittenInTheLanguage_data();
    void numbersAreWrittenInTheLanguage();
    void countsSetTheirThousandsApart_data();
    void countsSetTheirThousandsApart();
    void languageOfTag_data();
    void languageOfTag();
    void languageOfLocaleFollowsGnuGettext_data();
    void languageOfLocaleFollowsGnuGettext();
    void userLanguageReadsTheEnvironment_data();
    void userLanguageReadsTheEnvironment();
};

void TestI18n::catalogueFindsMessages_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("inContext");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("expected");

    // Each case names a context only when inContext is set; "(none)" stands for a lookup that
    // finds nothing.
    const struct {
        const char *row;
        bool inContext;
        const char *context;
        const char *message;
        const char *expected;
    } cases[] = {
        {"a message", false, "", "Brown", "BROWN"},
        {"a message in a context", true, "band", "Brown", "BROWN BAND"},
        {"the same message in another context", true, "colour", "Brown", "BROWN COLOUR"},
        {"a context the catalogue lacks", true, "value", "Brown", "(none)"},
        {"the empty context is a context", true, "", "Brown", "(none)"},
        {"a message only in a context, without it", false, "", "Red", "(none)"},
        {"lines", false, "", "Bands:\nfirst\n", "BANDS:\nFIRST\n"},
        {"a message that sorts after ASCII", false, "", "Über", "ÜBER"},
        {"the last ASCII character", false, "", "~tilde", "~TILDE"},
        {"a message that is another's start", false, "", "A", "AAA"},
        {"the longer message", false, "", "AB", "ABAB"},
        {"longer than any", false, "", "ABC", "(none)"},
        {"a start of a message", false, "", "Brow", "(none)"},
        {"a message with a plural, its first form", false, "", "%s band", "%s BAND"},
        {"not by its plural", false, "", "%s bands", "(none)"},
        {"untranslated, so not compiled", false, "", "Untranslated", "(none)"},
        {"fuzzy, so not compiled", false, "", "Fuzzy", "(none)"},
        {"a message the catalogue lacks", false, "", "Orange", "(none)"},
    };
    // Every case runs on both images, so byte order must never change a lookup.
    for (const auto &row : cases) {
        for (const bool bigEndian : {false, true}) {
            QTest::newRow(
                qPrintable(QString("%1, %2").arg(row.row, bigEndian ? "big-endian" : "little-endian")))
                << bytes(bigEndian ? sampleBigEndianImage() : sampleImage()) << row.inContext
                << QByteArray(row.context) << QByteArray(row.message) << QByteArray(row.expected);
        }
    }
}

void TestI18n::catalogueFindsMessages()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, inContext);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, expected);

    const std::optional<Catalogue> catalogue = Catalogue::read(span(image));
    QVERIFY(catalogue);
    // With inContext the two-argument find looks the message up under that context, even an empty
    // one; without it, only messages outside any context are found.
    QCOMPARE(text(inContext ? catalogue->find(view(context), view(message)) : catalogue->find(view(message))),
        expected);
}

void TestI18n::catalogueCountsAsItsHeaderSays_data()
{
    QTest::addColumn<QByteArray>("image");
    addSampleImages("sample.catalogue");
}

void TestI18n::catalogueCountsAsItsHeaderSays()
{
    QFETCH(QByteArray, image);

    const std::optional<Catalogue> catalogue = Catalogue::read(span(image));
    QVERIFY(catalogue);
    // The header is the translation of the empty original, and its first line names the project.
    QVERIFY(catalogue->header().starts_with("Project-Id-Version: tst_i18n\n"));
    // Three forms, as the sample's Plural-Forms line gives.
    QCOMPARE(catalogue->pluralForms().count(), 3ul);
    // sample.catalogue's rule: one, a few (2 to 4 but 12 to 14, in every ten), many.
    const QByteArray forms[] = {"%s BAND", "%s BANDS (FEW)", "%s BANDS (MANY)"};
    // Each count with the form index the sample's rule gives it: 11 to 14, 111 and 112 fall to
    // many, while 21, 101 and 1001 end in one and take the first form.
    const std::pair<unsigned long, int> counts[] = {
        {0, 2},
        {1, 0},
        {2, 1},
        {3, 1},
        {4, 1},
        {5, 2},
        {10, 2},
        {11, 2},
        {12, 2},
        {14, 2},
        {21, 0},
        {22, 1},
        {25, 2},
        {101, 0},
        {111, 2},
        {112, 2},
        {122, 1},
        {1001, 0},
        {1011, 2},
    };
    for (const auto &[count, form] : counts) {
        QCOMPARE(catalogue->pluralForms().index(count), static_cast<unsigned long>(form));
        // findPlural takes the translation's form at the same index.
        QCOMPARE(text(catalogue->findPlural("%s band", count)), forms[form]);
    }
    // Only the singular is a key; the plural original cannot be looked up.
    QCOMPARE(text(catalogue->findPlural("%s bands", 2)), QByteArray("(none)"));
}

void TestI18n::catalogueRefusesBrokenImages_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("readable");

    const QByteArray sample = bytes(sampleImage());
    // The sample's size; the rows below patch words against it.
    const quint32 size = static_cast<quint32>(sample.size());
    // The offset of the originals' table, the word at byte 12, read little-endian from the
    // little-endian sample.
    const quint32 originals = wordAt(sample, 12);
    // The offset of the translations' table, the word at byte 16.
    const quint32 translations = wordAt(sample, 16);
    // Each row patches one 32-bit word of a fresh copy, so the rows do not affect each other.
    const auto patched = [&sample](qsizetype at, quint32 value) {
        QByteArray image = sample;
        setWord(image, at, value);
        return image;
    };

    QTest::newRow("as msgfmt wrote it") << sample << true;
    QTest::newRow("empty") << QByteArray() << false;
    // One byte short of the 28-byte header.
    QTest::newRow("shorter than the header") << sample.left(27) << false;
    QTest::newRow("cut short") << sample.left(sample.size() / 2) << false;
    // Losing a single byte at the end is already enough to refuse the image.
    QTest::newRow("the last byte cut off") << sample.chopped(1) << false;
    QTest::newRow("not a catalogue") << patched(0, 0x12345678) << false;
    // The revision word: these rows show a minor revision and major 1 read, major 2 refused.
    QTest::newRow("revision 0.1") << patched(4, 0x00000001) << true;
    QTest::newRow("revision 1.0") << patched(4, 0x00010000) << true;
    QTest::newRow("revision 2.0") << patched(4, 0x00020000) << false;
    // A count this high asks for tables far larger than the image.
    QTest::newRow("more messages than tables") << patched(8, 0xffffffff) << false;
    // The originals' table placed 4 bytes before the end, so not even one 8-byte entry fits.
    QTest::newRow("originals' table past the end") << patched(12, size - 4) << false;
    QTest::newRow("translations' table past the end") << patched(16, size - 4) << false;
    // The first original's offset word, 4 bytes into its entry, moved to the image size: the
    // string and its NUL lie past the end.
    QTest::newRow("an original past the end") << patched(originals + 4, size) << false;
    // The first translation's length word set to the whole image size.
    QTest::newRow("a translation longer than the image") << patched(translations, size) << false;
    // Offset and length whose sum wraps in 32 bits.
    QByteArray wrapping = patched(originals + 8 + 4, 0xfffffff0);
    setWord(wrapping, originals + 8, 0x20);
    QTest::newRow("an original wrapping around") << wrapping << false;
    QByteArray unsorted = sample;
    // Swaps the second and third 8-byte entries of the originals' table, leaving every string in
    // place but the keys out of order.
    const QByteArray second = unsorted.mid(originals + 8, 8);
    unsorted.replace(originals + 8, 8, unsorted.mid(originals + 16, 8));
    unsorted.replace(originals + 16, 8, second);
    QTest::newRow("originals out of order") << unsorted << false;
}

void TestI18n::catalogueRefusesBrokenImages()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, readable);

    QCOMPARE(Catalogue::read(span(image)).has_value(), readable);
}

void TestI18n::catalogueReadsImagesOfTheFormat_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::newRow("little-endian") << false;
    QTest::newRow("big-endian") << true;
}

void TestI18n::catalogueReadsImagesOfTheFormat()
{
    QFETCH(bool, bigEndian);

    using namespace std::string_literals;
    // "file" and "file\0files" share the key "file", since a plural original is found by its
    // singular up to the NUL.
    const QByteArray image = moImage(
        {
            {"", header("nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;")},
            {"file", "FILE"},
            {"file\0files"s, "ONE FILE\0TWO FILES\0MANY FILES"s},
            {"menu\x04"
             "file",
                "MENU FILE"},
            {"disc\0discs"s, "ONE DISC\0TWO DISCS"s},
            {"\xc3\xa9t\xc3\xa9", "SUMMER"},
        },
        bigEndian);
    // Two originals found by one key ("file") are no catalogue msgfmt writes.
    const std::optional<Catalogue> duplicates = Catalogue::read(span(image));
    QVERIFY(!duplicates);

    // The same entries without the lone "file", so each key is unique.
    const QByteArray unique = moImage(
        {
            {"", header("nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;")},
            {"file\0files"s, "ONE FILE\0TWO FILES\0MANY FILES"s},
            {"menu\x04"
             "file",
                "MENU FILE"},
            {"disc\0discs"s, "ONE DISC\0TWO DISCS"s},
            {"\xc3\xa9t\xc3\xa9", "SUMMER"},
        },
        bigEndian);
    const std::optional<Catalogue> catalogue = Catalogue::read(span(unique));
    QVERIFY(catalogue);
    // Five entries, the empty original of the header included.
    QCOMPARE(catalogue->size(), std::size_t(5));
    QCOMPARE(catalogue->pluralForms().count(), 3ul);
    QCOMPARE(text(catalogue->find("file")), QByteArray("ONE FILE"));
    QCOMPARE(text(catalogue->find("menu", "file")), QByteArray("MENU FILE"));
    QCOMPARE(text(catalogue->find("\xc3\xa9t\xc3\xa9")), QByteArray("SUMMER"));
    // The rule maps 1, 2 and 7 to forms 0, 1 and 2.
    QCOMPARE(text(catalogue->findPlural("file", 1)), QByteArray("ONE FILE"));
    QCOMPARE(text(catalogue->findPlural("file", 2)), QByteArray("TWO FILES"));
    QCOMPARE(text(catalogue->findPlural("file", 7)), QByteArray("MANY FILES"));
    // A form the translation lacks is missing, not another form.
    QCOMPARE(text(catalogue->findPlural("disc", 2)), QByteArray("TWO DISCS"));
    QCOMPARE(text(catalogue->findPlural("disc", 7)), QByteArray("(none)"));
    // "menu" exists only as a context, which a lookup without context does not see.
    QCOMPARE(text(catalogue->findPlural("menu", 1)), QByteArray("(none)"));

    // An image with no strings at all still reads; having no empty original, it has no header and
    // find("") gives nothing.
    const std::optional<Catalogue> empty = Catalogue::read(span(moImage({}, bigEndian)));
    QVERIFY(empty);
    QCOMPARE(empty->size(), std::size_t(0));
    QVERIFY(empty->header().empty());
    QCOMPARE(text(empty->find("")), QByteArray("(none)"));
}

void TestI18n::catalogueWithoutPluralRuleCountsAsEnglish_data()
{
    QTest::addColumn<QByteArray>("image");

    using namespace std::string_literals;
    // One plural message with two forms, the first for one and the second for others.
    const std::pair<std::string, std::string> plural{"file\0files"s, "ONE\0OTHER"s};
    QTest::newRow("no header") << moImage({plural}, false);
    QTest::newRow("no Plural-Forms") << moImage({{"", header("")}, plural}, false);
    // nplurals without a plural expression counts as no rule.
    QTest::newRow("no rule") << moImage({{"", header("nplurals=2;")}, plural}, false);
    QTest::newRow("a rule that cannot be read")
        << moImage({{"", header("nplurals=2; plural=n >;")}, plural}, false);
}

void TestI18n::catalogueWithoutPluralRuleCountsAsEnglish()
{
    QFETCH(QByteArray, image);

    const std::optional<Catalogue> catalogue = Catalogue::read(span(image));
    QVERIFY(catalogue);
    // Falls back to English's two forms, choosing the second for every count but 1.
    QCOMPARE(catalogue->pluralForms().count(), 2ul);
    QCOMPARE(text(catalogue->findPlural("file", 0)), QByteArray("OTHER"));
    QCOMPARE(text(catalogue->findPlural("file", 1)), QByteArray("ONE"));
    QCOMPARE(text(catalogue->findPlural("file", 2)), QByteArray("OTHER"));
}

void TestI18n::pluralRulesEvaluateAsC_data()
{
    QTest::addColumn<QByteArray>("forms");
    QTest::addColumn<QList<quint64>>("counts");
    QTest::addColumn<QList<quint64>>("expected");

    // Adds one row: a rule, its counts and the form index expected for each.
    const auto row = [](const char *name, const char *forms, QList<quint64> counts, QList<quint64> expected) {
        QTest::newRow(name) << QByteArray(forms) << counts << expected;
    };
    row("English", "nplurals=2; plural=(n != 1);", {0, 1, 2, 100}, {1, 0, 1, 1});
    row("one form", "nplurals=1; plural=0;", {0, 1, 2}, {0, 0, 0});
    row("French", "nplurals=2; plural=(n > 1);", {0, 1, 2}, {0, 0, 1});
    row("Slavic",
        "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : "
        "2);",
        {1, 2, 5, 11, 12, 21, 24, 111}, {0, 1, 2, 2, 2, 0, 1, 2});
    row("?: from right to left", "nplurals=4; plural=n==1 ? 0 : n==2 ? 1 : n==3 ? 2 : 3;", {1, 2, 3, 4},
        {0, 1, 2, 3});
    row("?: inside ?:", "nplurals=4; plural=n < 2 ? n == 0 ? 0 : 1 : n == 2 ? 2 : 3;", {0, 1, 2, 9},
        {0, 1, 2, 3});
    // With nplurals at 100 the results 7 and 9 stay in range and are not folded to the first form.
    row("* before +", "nplurals=100; plural=1 + 2 * 3;", {0}, {7});
    row("parentheses", "nplurals=100; plural=(1 + 2) * 3;", {0}, {9});
    row("- from left to right", "nplurals=100; plural=10 - 3 - 2;", {0}, {5});
    // 10 / 2 = 5, then 5 % 3 = 2; 12 / 2 = 6, then 6 % 3 = 0.
    row("/ and % from left to right", "nplurals=100; plural=n / 2 % 3;", {10, 12}, {2, 0});
    row("&& before ||", "nplurals=2; plural=1 || 0 && 0;", {0}, {1});
    row("&& before || again", "nplurals=2; plural=0 && 1 || 1;", {0}, {1});
    // For 3, (3 < 5) is 1 and 1 == 1 is 1; for 7, 0 == 1 is 0.
    row("< before ==", "nplurals=2; plural=n < 5 == 1;", {3, 7}, {1, 0});
    row("+ before <", "nplurals=2; plural=n + 1 < 3;", {1, 2}, {1, 0});
    row("!", "nplurals=2; plural=!n;", {0, 3}, {1, 0});
    row("!!", "nplurals=2; plural=!!n;", {0, 3}, {0, 1});
    // ! binds tighter: for 0, !0 is 1 and 1 == 0 is 0; for 3, 0 == 0 is 1.
    row("! before ==", "nplurals=2; plural=!n == 0;", {0, 3}, {0, 1});
    // 1 gives 1 + 0, 2 gives 1 + 2 = 3, 3 gives 0 + 2 = 2.
    row("<= and >=", "nplurals=4; plural=(n <= 2) + (n >= 2) * 2;", {1, 2, 3}, {1, 3, 2});
    // Counts are unsigned: for 0, n - 1 wraps to the largest value, which is above 5, so the form
    // is 1.
    row("unsigned, as gettext counts", "nplurals=2; plural=n - 1 > 5;", {0, 1, 7}, {1, 0, 1});
    // Division and remainder by zero both count as 0 here, leaving 0 + 0 + 1 = 1.
    row("division by zero", "nplurals=3; plural=n / (n - n) + n % 0 + 1;", {4}, {1});
    // An index of nplurals or more gives form 0: 2 and 5 fall back to the first form.
    row("past the forms: the first", "nplurals=2; plural=n;", {0, 1, 2, 5}, {0, 1, 0, 0});
    row("spaces everywhere", "  nplurals = 2 ;  plural = ( n != 1 ) ;  ", {1, 2}, {0, 1});
    row("no last semicolon", "nplurals=2; plural=n != 1", {1, 2}, {0, 1});
}

void TestI18n::pluralRulesEvaluateAsC()
{
    QFETCH(QByteArray, forms);
    QFETCH(QList<quint64>, counts);
    QFETCH(QList<quint64>, expected);

    const std::optional<PluralForms> rule = PluralForms::parse(view(forms));
    QVERIFY(rule);
    // Each count is checked against the expected index at the same position.
    for (qsizetype index = 0; index < counts.size(); ++index)
        QCOMPARE(rule->index(static_cast<unsigned long>(counts[index])),
            static_cast<unsigned long>(expected[index]));
}

void TestI18n::unreadablePluralRulesAreRefused_data()
{
    QTest::addColumn<QByteArray>("forms");

    QTest::newRow("nothing") << QByteArray("");
    QTest::newRow("no rule") << QByteArray("nplurals=2;");
    QTest::newRow("no count") << QByteArray("plural=(n != 1);");
    QTest::newRow("the other order") << QByteArray("plural=(n != 1); nplurals=2;");
    QTest::newRow("no forms") << QByteArray("nplurals=0; plural=0;");
    QTest::newRow("a count that is no number") << QByteArray("nplurals=two; plural=(n != 1);");
    QTest::newRow("an empty rule") << QByteArray("nplurals=2; plural=;");
    QTest::newRow("a parenthesis left open") << QByteArray("nplurals=2; plural=(n != 1;");
    QTest::newRow("a parenthesis too many") << QByteArray("nplurals=2; plural=n != 1);");
    QTest::newRow("a binary operator without its right") << QByteArray("nplurals=2; plural=n !=;");
    QTest::newRow("a single &") << QByteArray("nplurals=2; plural=n & 1;");
    QTest::newRow("a single =") << QByteArray("nplurals=2; plural=n = 1;");
    QTest::newRow("?: without :") << QByteArray("nplurals=2; plural=n ? 1;");
    QTest::newRow("a variable other than n") << QByteArray("nplurals=2; plural=m != 1;");
    QTest::newRow("unary minus, which gettext has not") << QByteArray("nplurals=2; plural=-n;");
    // Text after the rule's closing semicolon makes the whole line unreadable.
    QTest::newRow("more after the rule") << QByteArray("nplurals=2; plural=n != 1; more");
    // A literal too large for unsigned long is refused rather than wrapped.
    QTest::newRow("a number past unsigned long")
        << QByteArray("nplurals=2; plural=n != 99999999999999999999999;");
    // A thousand nested parentheses are refused rather than parsed, and so are a thousand
    // negations below.
    QTest::newRow("nested past reason")
        << QByteArray("nplurals=2; plural=") + QByteArray(1000, '(') + "n" + QByteArray(1000, ')') + ";";
    QTest::newRow("negated past reason") << QByteArray("nplurals=2; plural=") + QByteArray(1000, '!') + "n;";
}

void TestI18n::unreadablePluralRulesAreRefused()
{
    QFETCH(QByteArray, forms);

    QVERIFY(!PluralForms::parse(view(forms)));
}

void TestI18n::messagesFallBackToEnglish_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QByteArray>("first"); // the context of trc(), the singular of trn()
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("tr, translated") << QByteArray("tr") << QByteArray("Brown") << QByteArray() << 0
                                    << QByteArray("BROWN");
    QTest::newRow("tr, missing") << QByteArray("tr") << QByteArray("Orange") << QByteArray() << 0
                                 << QByteArray("Orange");
    QTest::newRow("tr, untranslated")
        << QByteArray("tr") << QByteArray("Untranslated") << QByteArray() << 0 << QByteArray("Untranslated");
    QTest::newRow("tr, fuzzy") << QByteArray("tr") << QByteArray("Fuzzy") << QByteArray() << 0
                               << QByteArray("Fuzzy");
    // The empty original's translation is the header, yet tr("") gives the empty text back.
    QTest::newRow("tr of nothing is not the header")
        << QByteArray("tr") << QByteArray("") << QByteArray() << 0 << QByteArray("");
    QTest::newRow("trc, translated") << QByteArray("trc") << QByteArray("band") << QByteArray("Brown") << 0
                                     << QByteArray("BROWN BAND");
    QTest::newRow("trc, in another context") << QByteArray("trc") << QByteArray("colour")
                                             << QByteArray("Brown") << 0 << QByteArray("BROWN COLOUR");
    QTest::newRow("trc, a context the catalogue lacks")
        << QByteArray("trc") << QByteArray("value") << QByteArray("Brown") << 0 << QByteArray("Brown");
    QTest::newRow("trn, one") << QByteArray("trn") << QByteArray("%s band") << QByteArray("%s bands") << 1
                              << QByteArray("%s BAND");
    QTest::newRow("trn, a few") << QByteArray("trn") << QByteArray("%s band") << QByteArray("%s bands") << 3
                                << QByteArray("%s BANDS (FEW)");
    QTest::newRow("trn, many") << QByteArray("trn") << QByteArray("%s band") << QByteArray("%s bands") << 5
                               << QByteArray("%s BANDS (MANY)");
    // Missing, a message counts as English does, whatever the catalogue's rule.
    QTest::newRow("trn missing, one")
        << QByteArray("trn") << QByteArray("%s file") << QByteArray("%s files") << 1 << QByteArray("%s file");
    QTest::newRow("trn missing, none") << QByteArray("trn") << QByteArray("%s file") << QByteArray("%s files")
                                       << 0 << QByteArray("%s files");
    QTest::newRow("trn missing, a few") << QByteArray("trn") << QByteArray("%s file")
                                        << QByteArray("%s files") << 3 << QByteArray("%s files");
    // A message found only without a plural gives no plural forms, so the English plural comes
    // back.
    QTest::newRow("trn of a message without a plural")
        << QByteArray("trn") << QByteArray("Brown") << QByteArray("Browns") << 5 << QByteArray("Browns");
}

void TestI18n::messagesFallBackToEnglish()
{
    QFETCH(QByteArray, call);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(int, count);
    QFETCH(QByteArray, expected);

    // Read from the little-endian sample only; the catalogue tests already cover both byte orders.
    const std::optional<Catalogue> catalogue = Catalogue::read(sampleImage());
    QVERIFY(catalogue);
    // The catalogue answers while the language stays English; the catalogue is declared first, so
    // it outlives messages.
    const Messages messages(Language::English, &*catalogue);
    QCOMPARE(messages.language(), Language::English);
    std::string_view found;
    // call chooses which of the three lookups runs; any value but tr and trc means trn.
    if (call == "tr")
        found = messages.tr(view(first));
    else if (call == "trc")
        found = messages.trc(view(first), view(second));
    else
        found = messages.trn(view(first), view(second), static_cast<unsigned long>(count));
    QCOMPARE(text(found), expected);
}

void TestI18n::englishHasNoCatalogue()
{
    // English has no built-in catalogue.
    QCOMPARE(i18n::builtInCatalogue(Language::English), nullptr);
    const Messages messages(Language::English);
    QCOMPARE(messages.language(), Language::English);
    const std::string_view message = "Brown";
    // The very text the code holds, not a copy of it.
    QCOMPARE(messages.tr(message).data(), message.data());
    QCOMPARE(text(messages.trc("band", "Brown")), QByteArray("Brown"));
    // Without a catalogue, trn() counts as English: 0 and 21 take the plural, 1 the singular.
    QCOMPARE(text(messages.trn("%s band", "%s bands", 0)), QByteArray("%s bands"));
    QCOMPARE(text(messages.trn("%s band", "%s bands", 1)), QByteArray("%s band"));
    QCOMPARE(text(messages.trn("%s band", "%s bands", 21)), QByteArray("%s bands"));
}

void TestI18n::builtInCatalogues()
{
    const Catalogue *const hungarian = i18n::builtInCatalogue(Language::Hungarian);
    QVERIFY(hungarian != nullptr);
    // A second call gives the same catalogue object, not a new one.
    QCOMPARE(i18n::builtInCatalogue(Language::Hungarian), hungarian);
    QVERIFY(hungarian->header().find("\nLanguage: hu\n") != std::string_view::npos);
    QCOMPARE(hungarian->pluralForms().count(), 2ul);
    // The Hungarian rule has two forms: 1 takes the first, 2 the second.
    QCOMPARE(hungarian->pluralForms().index(1), 0ul);
    QCOMPARE(hungarian->pluralForms().index(2), 1ul);
    // Messages built with no catalogue argument still report their language.
    QCOMPARE(Messages(Language::Hungarian).language(), Language::Hungarian);
}

void TestI18n::formatFillsDirectives_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("expected");

    // Adds one row: a pattern, its arguments and the text expected.
    const auto row
        = [](const char *name, const char *pattern, QByteArrayList arguments, const char *expected) {
              QTest::newRow(name) << QByteArray(pattern) << arguments << QByteArray(expected);
          };
    row("no directive", "plain text", {}, "plain text");
    row("empty", "", {"a"}, "");
    row("%s", "%s", {"x"}, "x");
    row("%s in order", "%s and %s", {"a", "b"}, "a and b");
    row("%s at both ends", "%s-%s", {"4", "7"}, "4-7");
    row("%N$s in another order", "%2$s before %1$s", {"a", "b"}, "b before a");
    row("%N$s twice", "%1$s and %1$s", {"a"}, "a and a");
    // The positional number is read in full, so %10$s takes the tenth argument rather than the
    // first followed by a 0.
    row("%N$s past 9", "%10$s", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten");
    row("%%", "100%%", {}, "100%");
    row("%% before s", "%%s", {"a"}, "%s");
    row("%s then %%", "%s%%", {"5"}, "5%");
    row("%% between", "%s %% %s", {"a", "b"}, "a % b");
    // A directive without its argument gives nothing.
    row("too few arguments", "%s and %s", {"a"}, "a and ");
    row("none at all", "[%s]", {}, "[]");
    row("%N$s past the arguments", "[%3$s]", {"a", "b"}, "[]");
    // A position past any argument list also gives nothing, however large its number.
    row("%N$s past any call's", "[%123456789012345678901234567890$s]", {"a"}, "[]");
    row("%0$s", "[%0$s]", {"a"}, "[]");
    row("more arguments than directives", "%s", {"a", "b"}, "a");
    // Directives other than %s, %N$s and %% are copied as they stand.
    row("a directive not ours", "%d and %s", {"a"}, "%d and a");
    row("a lone % at the end", "50%", {}, "50%");
    row("%N$ without s", "%1$d", {"a"}, "%1$d");
    // Argument text is inserted as it is, never scanned for directives.
    row("an argument is not read again", "%s %s", {"%2$s", "b"}, "%2$s b");
    row("UTF-8 around", "%s Ω – %s", {"4,7", "5 %"}, "4,7 Ω – 5 %");
}

void TestI18n::formatFillsDirectives()
{
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, expected);

    std::vector<std::string_view> values;
    for (const QByteArray &argument : std::as_const(arguments))
        values.push_back(view(argument));
    // Padding to ten keeps a[0] to a[9] valid whatever the row's count; the padding is never
    // passed, since each call takes only as many as the row has.
    values.resize(10);
    const auto &a = values;
    std::string result;
    // The arguments are written in braces at each call, so each count the rows use has its own
    // call; any other count fails the row.
    switch (arguments.size()) {
    case 0:
        result = i18n::format(view(pattern), {});
        break;
    case 1:
        result = i18n::format(view(pattern), {a[0]});
        break;
    case 2:
        result = i18n::format(view(pattern), {a[0], a[1]});
        break;
    case 10:
        result = i18n::format(view(pattern), {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]});
        break;
    default:
        QFAIL("no call with this many arguments");
    }
    QCOMPARE(QByteArray::fromStdString(result), expected);
}

void TestI18n::pseudoLanguageWrapsEveryLine_data()
{
    QTest::addColumn<bool>("inContext");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("a line") << false << QByteArray() << QByteArray("Value") << QByteArray("⟦Value⟧");
    // Each non-empty line is wrapped on its own, leading spaces inside; empty lines and the line
    // breaks stay as they are.
    QTest::newRow("lines, an empty one and leading spaces")
        << false << QByteArray() << QByteArray("Usage: %s BANDS\n\n  -h  help\n")
        << QByteArray("⟦Usage: %s BANDS⟧\n\n⟦  -h  help⟧\n");
    QTest::newRow("the last line unended")
        << false << QByteArray() << QByteArray("first line\nlast line, unended")
        << QByteArray("⟦first line⟧\n⟦last line, unended⟧");
    QTest::newRow("in a context") << true << QByteArray("band") << QByteArray("Brown")
                                  << QByteArray("⟦Brown⟧");
    // Directives stay unchanged inside the marks, so format() can still fill them.
    QTest::newRow("directives as they were")
        << false << QByteArray() << QByteArray("100%% of %2$s") << QByteArray("⟦100%% of %2$s⟧");
}

void TestI18n::pseudoLanguageWrapsEveryLine()
{
    QFETCH(bool, inContext);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, expected);

    const std::optional<Catalogue> catalogue = Catalogue::read(samplePseudoImage());
    QVERIFY(catalogue);
    // English with the pseudo catalogue, so each translation is the marked source text.
    const Messages messages(Language::English, &*catalogue);
    QCOMPARE(
        text(inContext ? messages.trc(view(context), view(message)) : messages.tr(view(message))), expected);
    // Both plural forms are wrapped, and the English count picks between them.
    QCOMPARE(text(messages.trn("%s band", "%s bands", 1)), QByteArray("⟦%s band⟧"));
    QCOMPARE(text(messages.trn("%s band", "%s bands", 2)), QByteArray("⟦%s bands⟧"));
}

void TestI18n::pseudoCatalogueOfTheSources()
{
    const Catalogue &catalogue = pseudoCatalogue();
    // The pseudo catalogue describes itself as English with two plural forms.
    QVERIFY(catalogue.header().find("\nLanguage: en\n") != std::string_view::npos);
    QCOMPARE(catalogue.pluralForms().count(), 2ul);
    // Every call returns the same object.
    QCOMPARE(&pseudoCatalogue(), &catalogue);
}

void TestI18n::numbersAreWrittenInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("decimal");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("English, a whole number") << "English" << QByteArray("4700") << QByteArray("4700");
    QTest::newRow("English, a fraction") << "English" << QByteArray("0.25") << QByteArray("0.25");
    QTest::newRow("Hungarian, a whole number") << "Hungarian" << QByteArray("4700") << QByteArray("4700");
    QTest::newRow("Hungarian, a fraction") << "Hungarian" << QByteArray("0.25") << QByteArray("0,25");
    QTest::newRow("Hungarian, negative") << "Hungarian" << QByteArray("-1.5") << QByteArray("-1,5");
    QTest::newRow("Hungarian, empty") << "Hungarian" << QByteArray("") << QByteArray("");
}

void TestI18n::numbersAreWrittenInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, decimal);
    QFETCH(QByteArray, expected);

    // number() takes a decimal text with a point and writes the language's decimal mark: Hungarian
    // gets a comma, while whole numbers and the empty text stay as they are.
    QCOMPARE(QByteArray::fromStdString(Messages(languageNamed(language)).number(view(decimal))), expected);
    // The typography is the language's, whatever catalogue speaks.
    QCOMPARE(QByteArray::fromStdString(
                 Messages(languageNamed(language), &pseudoCatalogue()).number(view(decimal))),
        expected);
}

void TestI18n::countsSetTheirThousandsApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qulonglong>("count");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("English, none") << "English" << 0ull << QByteArray("0");
    QTest::newRow("English, three digits") << "English" << 999ull << QByteArray("999");
    // English groups thousands with commas from four digits on.
    QTest::newRow("English, four digits") << "English" << 1170ull << QByteArray("1,170");
    QTest::newRow("English, seven digits") << "English" << 1053000ull << QByteArray("1,053,000");
    // Hungarian leaves four digits whole and groups from five on, with the separator bytes the
    // expected texts show.
    QTest::newRow("Hungarian, four digits") << "Hungarian" << 2340ull << QByteArray("2340");
    QTest::newRow("Hungarian, five digits") << "Hungarian" << 11700ull
                                            << QByteArray("11\xc2\xa0"
                                                          "700");
    QTest::newRow("Hungarian, seven digits") << "Hungarian" << 1053000ull
                                             << QByteArray("1\xc2\xa0"
                                                           "053\xc2\xa0"
                                                           "000");
}

void TestI18n::countsSetTheirThousandsApart()
{
    QFETCH(QString, language);
    QFETCH(qulonglong, count);
    QFETCH(QByteArray, expected);
    // count() sets a whole number's thousands apart as the language does.
    QCOMPARE(QByteArray::fromStdString(Messages(languageNamed(language)).count(count)), expected);
}

void TestI18n::languageOfTag_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("expected");

    // The rows show that case, a territory, a codeset or a modifier after the two-letter code do
    // not matter, while C, POSIX, other languages and codes such as hun, h or an empty one before
    // _HU give no language.
    const std::pair<const char *, const char *> cases[] = {
        {"hu", "Hungarian"},
        {"hu_HU", "Hungarian"},
        {"hu_HU.UTF-8", "Hungarian"},
        {"hu_HU.ISO-8859-2@euro", "Hungarian"},
        {"hu@euro", "Hungarian"},
        {"hu-HU", "Hungarian"},
        {"HU", "Hungarian"},
        {"en", "English"},
        {"en_GB", "English"},
        {"en-US", "English"},
        {"en_US.UTF-8", "English"},
        {"C", "none"},
        {"POSIX", "none"},
        {"C.UTF-8", "none"},
        {"de_DE.UTF-8", "none"},
        {"", "none"},
        {"hun", "none"},
        {"h", "none"},
        {"_HU", "none"},
    };
    // An empty tag gets the row name "empty" so its row has a readable name.
    for (const auto &[tag, expected] : cases)
        QTest::newRow(*tag ? tag : "empty") << QByteArray(tag) << QString(expected);
}

void TestI18n::languageOfTag()
{
    QFETCH(QByteArray, tag);
    QFETCH(QString, expected);

    QCOMPARE(name(i18n::languageOfTag(view(tag))), expected);
}

void TestI18n::languageOfLocaleFollowsGnuGettext_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("expected");

    // Each case gives LC_ALL, LC_MESSAGES, LANG and LANGUAGE, an empty string standing for unset.
    const struct {
        const char *row, *lcAll, *lcMessages, *lang, *language, *expected;
    } cases[] = {
        {"nothing set", "", "", "", "", "none"},
        {"LANGUAGE alone, under no locale", "", "", "", "hu", "none"},
        {"LANG Hungarian", "", "", "hu_HU.UTF-8", "", "Hungarian"},
        {"LANG English", "", "", "en_US.UTF-8", "", "English"},
        {"LANG of another language", "", "", "de_DE.UTF-8", "", "English"},
        {"LANG C", "", "", "C", "", "English"},
        {"LANG C.UTF-8", "", "", "C.UTF-8", "", "English"},
        {"LC_ALL C ignores LANGUAGE", "C", "", "", "hu", "English"},
        {"LC_ALL C over LANG and LANGUAGE", "C", "", "hu_HU.UTF-8", "hu", "English"},
        {"LANG POSIX ignores LANGUAGE", "", "", "POSIX", "hu", "English"},
        {"LC_MESSAGES C ignores LANGUAGE", "", "C", "hu_HU.UTF-8", "hu", "English"},
        {"C.UTF-8 is no C: LANGUAGE counts", "", "", "C.UTF-8", "hu", "Hungarian"},
        {"LANGUAGE before LANG", "", "", "de_DE.UTF-8", "hu", "Hungarian"},
        {"LANGUAGE en before LANG hu", "", "", "hu_HU", "en:hu", "English"},
        {"LANGUAGE's first language of ours", "", "", "en_US", "de:hu:en", "Hungarian"},
        {"LANGUAGE with a territory", "", "", "en_US", "hu_HU", "Hungarian"},
        {"LANGUAGE with empty entries", "", "", "en_US", "::hu:", "Hungarian"},
        {"LANGUAGE of other languages: the locale's", "", "", "hu_HU", "de:fr", "Hungarian"},
        {"LANGUAGE of other languages, an English locale", "", "", "de_DE", "de:fr", "English"},
        {"LANGUAGE's C stops the list", "", "", "hu_HU", "C:hu", "English"},
        {"LC_MESSAGES before LANG", "", "en_US", "hu_HU", "", "English"},
        {"LC_MESSAGES Hungarian before LANG", "", "hu_HU.UTF-8", "en_US.UTF-8", "", "Hungarian"},
        {"LC_ALL before LC_MESSAGES", "hu_HU.UTF-8", "en", "", "", "Hungarian"},
        {"LC_ALL before LANG", "en_US", "", "hu_HU", "", "English"},
        {"LC_ALL of another language", "de_DE", "hu_HU", "hu_HU", "", "English"},
    };
    // The rows show the order: LC_ALL, then LC_MESSAGES, then LANG choose the locale; LANGUAGE
    // counts only under a locale other than C or POSIX, C.UTF-8 included, its first entry of ours
    // wins and a C entry stops it; a locale of another language gives English, and no locale at
    // all gives none.
    for (const auto &row : cases) {
        QTest::newRow(row.row) << QByteArray(row.lcAll) << QByteArray(row.lcMessages) << QByteArray(row.lang)
                               << QByteArray(row.language) << QString(row.expected);
    }
}

void TestI18n::languageOfLocaleFollowsGnuGettext()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, language);
    QFETCH(QString, expected);

    // The four values go in the order LC_ALL, LC_MESSAGES, LANG, LANGUAGE.
    QCOMPARE(
        name(i18n::languageOfLocale({view(lcAll), view(lcMessages), view(lang), view(language)})), expected);
}

void TestI18n::userLanguageReadsTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("LANG Hungarian") << QByteArray() << QByteArray("hu_HU.UTF-8") << QByteArray()
                                    << "Hungarian";
    // LC_ALL C outranks both the Hungarian LANG and LANGUAGE.
    QTest::newRow("LC_ALL C") << QByteArray("C") << QByteArray("hu_HU.UTF-8") << QByteArray("hu")
                              << "English";
    // LANGUAGE outranks an English LANG.
    QTest::newRow("LANGUAGE") << QByteArray() << QByteArray("en_GB.UTF-8") << QByteArray("hu") << "Hungarian";
#ifndef Q_OS_WIN
    // On Windows the user's interface language speaks here.
    QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << "English";
#endif
}

void TestI18n::userLanguageReadsTheEnvironment()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, language);
    QFETCH(QString, expected);

    const char *const names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    // LC_MESSAGES is always unset, so it cannot override the LANG a row gives.
    const QByteArray values[] = {lcAll, QByteArray(), lang, language};
    // The earlier values, with unset kept apart from set to empty, so each variable is put back as
    // it was.
    std::vector<std::pair<const char *, std::optional<QByteArray>>> saved;
    for (std::size_t index = 0; index < std::size(names); ++index) {
        saved.emplace_back(names[index],
            qEnvironmentVariableIsSet(names[index]) ? std::optional<QByteArray>(qgetenv(names[index]))
                                                    : std::nullopt);
        // An empty value means unset rather than set to the empty string.
        if (values[index].isEmpty())
            qunsetenv(names[index]);
        else
            qputenv(names[index], values[index]);
    }
    // The language is read before the variables are restored, and they are restored before the
    // check, since a failing QCOMPARE returns at once.
    const Language found = i18n::userLanguage();
    for (const auto &[variable, value] : saved) {
        if (value)
            qputenv(variable, *value);
        else
            qunsetenv(variable);
    }
    QCOMPARE(name(found), expected);
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestI18n)
#include "tst_i18n.moc"
