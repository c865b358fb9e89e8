// SPDX-License-Identifier: GPL-3.0-or-later
#include "help.h"

#include <array>

namespace szinkod {

std::string helpText(const i18n::Messages &messages)
{
    // TRANSLATORS: szinkod --help, a paragraph a message; its manual page is made from it, so
    // the headings end with a colon and the lines stay within 92 columns.
    const std::array paragraphs = {
        messages.trc("help",
            "szinkod - read a resistor's colour bands (3 to 6) or printed code, or find a value's colours\n"),
        messages.trc("help",
            "Usage: szinkod [--json] [--all] [--] BAND BAND BAND [BAND [BAND [BAND]]]\n"
            "  or:  szinkod [--json] CODE\n"
            "  or:  szinkod [--json] [--bands N] --encode VALUE [TOLERANCE [TEMPCO]]\n"
            "  or:  szinkod --help | --version\n"),
        messages.trc("help",
            "Band words are given band 1 first; five bands are read exactly as the window reads them.\n"
            "Band 1 is the band nearest an end of the body; the tolerance band at the other end is\n"
            "often set apart from the others or wider, and gold or silver is never band 1. Where the\n"
            "bands as given are no valid reading but are one from the other end, szinkod reads them\n"
            "from there and says so. One black band alone is a zero-ohm link. One word that is not a\n"
            "colour is read as the code printed on a part. With --encode it gives the colours that mark\n"
            "a value.\n"),
        messages.trc("help",
            "Options:\n"
            "  --json       write JSON instead of text (see JSON below)\n"
            "  --all        list every reading of alternatives, not only the first 50\n"
            "  --encode     give the colours of VALUE instead of reading colours\n"
            "  --bands N    with --encode: mark 3, 4, 5 (the default) or 6 bands\n"
            "  --           end of the options; every later word is a band or a value\n"
            "  -h, --help   show this help and exit\n"
            "  --version    show the version and exit\n"),
        messages.trc("help",
            "Bands:\n"
            "  The number of band words decides the marking:\n"),
        messages.trc("help",
            "  3 bands      two digits and a multiplier; 20 %, as there is no tolerance band\n"
            "  4 bands      two digits, a multiplier and the tolerance\n"
            "  5 bands      three digits, a multiplier and the tolerance, read as the window reads them\n"
            "  6 bands      as five, then the temperature coefficient\n"),
        messages.trc("help",
            "  A band word is a colour: the window's captions in any case, with or without accents,\n"
            "  composed or decomposed (Vörös, voros, VÖRÖS), Rózsaszín (rozsaszin) for pink, piros for\n"
            "  red, lila for violet, narancssárga for orange, or the English names black, brown, red,\n"
            "  orange, yellow, green, blue, violet (purple), grey (gray), white, gold, silver and pink.\n"
            "  In bands 1 to 5 of five or six bands, - is a band not picked, as in the window; such a\n"
            "  reading is incomplete: it shows the window's texts, but no value, range, letter code or\n"
            "  series. Five and six bands show the window's texts where its grid has every pick; gold,\n"
            "  silver, orange, yellow or grey as the tolerance and pink as the multiplier it has not.\n"),
        messages.trc("help",
            "  The colours follow IEC 60062:2016; older charts give grey 0.05 % and no tolerance for\n"
            "  orange and yellow, and have no pink.\n"),
        messages.trc("help",
            "  digits       black 0 to white 9; band 1 takes no black\n"
            "  multipliers  pink 10^-3, silver 10^-2, gold 10^-1, black 10^0 to white 10^9; the\n"
            "               window's grid has no pink\n"
            "  tolerances   any tolerance band: brown 1, red 2, orange 0.05, yellow 0.02, green 0.5,\n"
            "               blue 0.25, violet 0.1, grey 0.01, gold 5, silver 10 %; the window's grid\n"
            "               has brown, red, green, blue and violet\n"
            "  band 6       the temperature coefficient in ppm/K: black 250, brown 100, red 50,\n"
            "               orange 15, yellow 25, green 20, blue 10, violet 5, grey 1\n"),
        messages.trc("help",
            "Look-alike colours:\n"
            "  A band word may list alternatives with / (barna/vörös), or be ? for any colour at that\n"
            "  place, as written and from the other end (quote it, '?', so that the shell does not\n"
            "  match file names with it). Then every valid reading is listed, from both ends: those\n"
            "  that are a standard value of their series first, then the others, each group in the\n"
            "  order the alternatives are written (? in the window's colour order). A reading from the\n"
            "  other end that is also a reading as written is listed once, as written. A reading with a\n"
            "  band not picked is never listed. A first line counts them all; without --all the first\n"
            "  50 are listed.\n"),
        messages.trc("help",
            "Printed codes:\n"
            "  472          three digits: two figures and the number of zeros (4700 ohm)\n"
            "  4702         four digits: three figures and the number of zeros (47000 ohm)\n"
            "  01C          EIA-96: 01 to 96 number the E96 values, the letter is the multiplier:\n"
            "               Z 10^-3, Y or R 10^-2, X or S 10^-1, A 1, B or H 10, C 100, D 10^3,\n"
            "               E 10^4, F 10^5\n"
            "  4R7, R47     the letter code: R, K, M, G or T is the decimal point (L for milliohms:\n"
            "  4K7J, 1L5    1L5 is 1.5 mOhm), then optionally the tolerance letter (see iec below)\n"
            "  0, 000       a zero-ohm link\n"),
        messages.trc("help",
            "  Letters may be in either case. A word that reads two ways (10R: 10 ohm as a letter code,\n"
            "  1.24 ohm as EIA-96) prints \"ambiguous\" and each reading. Where the code prints no\n"
            "  tolerance, szinkod says so and assumes the usual one for the series check and the bands:\n"
            "  5 % for three digits and letter codes of two figures, 1 % for the others.\n"),
        messages.trc("help",
            "Output:\n"
            "  A reading prints one field a line:\n"),
        messages.trc("help",
            "  read         where it is read from the other end: the colours, band 1 first\n"
            "  value        five and six bands: the window's value box, in quotes\n"
            "  unit         five and six bands: the window's unit box, in quotes\n"
            "  tolerance    five and six bands: the window's tolerance box, in quotes (empty without\n"
            "               a tolerance band); three and four bands, and picks the window's grid\n"
            "               lacks: the tolerance in percent\n"
            "  window       five and six bands the window cannot show: the colour its grid lacks\n"
            "  reading      an incomplete reading: which bands are not picked, in place of the\n"
            "               ohms, range, iec and series; a zero-ohm link\n"
            "  ohms         the value in ohms, exactly\n"
            "  range        the lowest and highest value the tolerance allows, in ohms, exactly\n"
            "  iec          the letter code: R, K, M, G or T for the decimal point, at least two\n"
            "               figures (R47, 4K7, 1K0), then the tolerance letter: L 0.01, P 0.02,\n"
            "               W 0.05, B 0.1, C 0.25, D 0.5, F 1, G 2, J 5, K 10, M 20 %\n"
            "  series       the E series the tolerance calls for (E6 20 %, E12 10 %, E24 5 %, E48 2 %,\n"
            "               E96 1 %, E192 0.5 % and closer): a standard value, or the nearest below\n"
            "               and above\n"
            "  tempco       six bands: the temperature coefficient in ppm/K\n"
            "  reversed     the reading from the other end, or why there is none: every band must be\n"
            "               picked and each colour offered in its new place\n"
            "  standard     which readings are standard values: both, this, the reversed or neither\n"),
        messages.trc("help",
            "  A listing prints a first line with the counts, then a line a reading: standard or other,\n"
            "  the colours (\"(reversed)\" where read from the other end), the ohms, the tolerance with\n"
            "  its range, the series and, for six bands, the temperature coefficient.\n"),
        messages.trc("help",
            "  A printed code prints code (the word and its kind), ohms, tolerance, range (where the\n"
            "  code prints a tolerance), iec, series, and four-band and five-band: the colours of the\n"
            "  same value, or why there are none.\n"),
        messages.trc(
            "help", "  Encoding prints the colours, band 1 first, and - for a band left unpicked.\n"),
        messages.trc("help",
            "JSON:\n"
            "  One object a run, the same in every language. A reading has \"colours\" (the captions,\n"
            "  null for a band not picked), \"complete\" (false with a band not picked), \"value\", "
            "\"unit\"\n"
            "  and \"tolerance\" (the window's texts, null where the window cannot show the picks),\n"
            "  \"tolerancePercent\" and \"ohms\" (numbers), \"range\" (\"min\" and \"max\"), \"iec\", "
            "\"series\"\n"
            "  (with \"name\", \"standard\", and \"below\" and \"above\" where not standard), "
            "\"ppmPerKelvin\"\n"
            "  (a number), \"fromOtherEnd\" (true or false) and \"reversed\" (\"valid\", \"reason\" in\n"
            "  English, \"refusal\" with its \"kind\" (reversedUnpicked or reversedColourNotOffered, then\n"
            "  \"band\" and \"colour\"), and the same fields as a reading). Every field is always there,\n"
            "  null where it has no value. One black band is a reading with one colour and 0 ohms.\n"),
        messages.trc("help",
            "  A listing has \"bands\", \"count\", \"standardCount\", \"listed\" and \"readings\", each a "
            "reading\n"
            "  with \"reversed\" and \"standard\" (true or false) in place of the reversed reading.\n"
            "  A printed code has \"code\", \"ambiguous\" and \"readings\", each with \"kind\", \"ohms\",\n"
            "  \"tolerancePercent\" (printed), \"usualTolerancePercent\" (assumed), \"range\", \"iec\",\n"
            "  \"series\", \"fourBands\" and \"fiveBands\". Encoding writes {\"colours\":[...]}.\n"),
        messages.trc("help",
            "Values:\n"
            "  VALUE is in ohms, as 4700, 4.7k, 4k7, 4K7, 2R2, 2.2M or 1G (k and K, g and G alike; a\n"
            "  comma serves as a decimal point), with any number of digits, optionally a space before\n"
            "  the prefix ('4.7 k') and Ω or ohm after it (4k7Ω, 4700ohm); a value is never negative.\n"
            "  Three and four bands mark two significant figures, from 0.01 to 99G ohm (multipliers\n"
            "  10^-3 to 10^9); five and six bands three, from 0.1 to 999G ohm. 0 is a zero-ohm link,\n"
            "  one black band, with no tolerance.\n"),
        messages.trc("help",
            "  TOLERANCE is in percent (1, 0.25, 5%, ±5%). Three bands mark only 20; four bands need\n"
            "  one; five without one leave band 5 unpicked. Six bands take VALUE, TOLERANCE and TEMPCO,\n"
            "  the temperature coefficient in ppm/K (25, 25ppm or 25ppm/K).\n"),
        messages.trc("help",
            "Language:\n"
            "  szinkod writes Hungarian where the locale (LC_ALL, LC_MESSAGES or LANG, or GNU's\n"
            "  LANGUAGE list under a locale other than C) asks for it, and on Windows also where the\n"
            "  user's display language is Hungarian; English otherwise. JSON is the same in every\n"
            "  language; band words are taken in either language.\n"),
        messages.trc("help",
            "Exit status:\n"
            "  0            success; for alternatives, at least one valid reading\n"
            "  1            the output could not be written (a full disc; a closed pipe where\n"
            "               SIGPIPE is ignored)\n"
            "  2            bad input, or no valid reading: one line on standard error, nothing on\n"
            "               standard output\n"),
        messages.trc("help",
            "  With SIGPIPE at its default, a closed pipe ends szinkod silently with status 141\n"
            "  (128 + SIGPIPE), as it ends other Unix tools.\n"),
        messages.trc("help",
            "Examples:\n"
            "  szinkod sárga ibolya fekete barna barna\n"
            "      five bands: 4.7 kOhm, 1 %, as the window shows it\n"
            "  szinkod barna fekete vörös arany\n"
            "      four bands: 1 kOhm, 5 %\n"
            "  szinkod arany vörös ibolya sárga\n"
            "      four bands given from the other end: read as 4.7 kOhm, 5 %\n"
            "  szinkod 4K7J\n"
            "      a printed letter code: 4.7 kOhm, 5 %, 4465 to 4935 ohm\n"
            "  szinkod 01C\n"
            "      an EIA-96 code: 10 kOhm\n"
            "  szinkod --json barna fekete fekete barna barna barna\n"
            "      six bands as JSON: 1000 ohm, 1 %, 100 ppm/K\n"
            "  szinkod barna/vörös fekete fekete barna barna\n"
            "      every reading if band 1 is brown or red, from either end\n"
            "  szinkod sárga ibolya '?' arany\n"
            "      47 times each multiplier, 5 %\n"
            "  szinkod --encode 4K7 1\n"
            "      the five bands of 4.7 kOhm, 1 %\n"
            "  szinkod --bands 4 --encode R47 5\n"
            "      the four bands of 0.47 ohm, 5 %\n"
            "  szinkod --bands 6 --encode 10k 0.1 25\n"
            "      the six bands of 10 kOhm, 0.1 %, 25 ppm/K\n"),
    };
    std::string text;
    for (const std::string_view paragraph : paragraphs)
        text += (text.empty() ? "" : "\n") + std::string(paragraph);
    return text;
}

} // namespace szinkod
