// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the page's markings view shows of band words, a printed code or a value to encode, as
// texts in one language: the page lays them out and draws the colours, and words nothing of
// its own. Free of the browser, so that it is built and tested natively too.

#include "i18n/language.h"
#include "i18n/messages.h"
#include "markings/encoding.h"
#include "markings/fullcode.h"
#include "markings/reading.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace page {

// A band as drawn: the captions of the colours it may be, in the order named; none for a band
// left unpicked, and anyColour alone for a band of any colour.
using DrawnBand = std::vector<std::string>;
inline constexpr std::string_view anyColour = "?";

struct LegendEntry {
    std::string place; // "Band 1 (digit 1):"
    std::string name;  // "Barna or Vörös"
};

struct Drawing {
    std::vector<DrawnBand> bands;
    std::string title; // the picture's name, for those who cannot see it
    std::vector<LegendEntry> legend;
    std::string note; // how the bands were come by, where there is more to it than reading them
};

struct Fact {
    std::string term, text;
    bool windowTexts = false; // the window's boxes' texts, their spaces kept
    // For the window's texts, the text in pieces: each box's text, to be kept whole, and
    // between two of them what parts them, where a narrow screen may break the line.
    std::vector<std::string> pieces{};
};
using Facts = std::vector<Fact>;

// One reading of a listing.
struct Candidate {
    std::vector<std::optional<std::string>> colours; // captions, band 1 first; none for unpicked
    std::string bands;                               // the colours in words, and from which end
    std::string value;                               // code, value, tolerance, range, series
    bool standard = false;
    std::string verdict; // "standard", "not standard"
};

// A listing is shown a page at a time, listedByDefault readings a page, so that a million of
// them (? in six bands) are each reachable without reading them all in full.
struct ListingPages {
    std::size_t page = 1; // this page's number, 1 for the first
    std::size_t count = 1;
    std::size_t firstReading = 1; // the number of the page's first reading among all, 1 for the first
    std::optional<std::size_t> previous, next; // their numbers, where there are such pages
    std::string range;                         // "Readings 51–100 of 1,053,000"
    std::string label;                         // the name of the pages' controls
    std::string first, before, after, last;    // the controls' texts: "First", "Previous", ...
    std::string pageField;                     // "Page", the name of the page number's field
    std::string ofPages;                       // "of 21,060", after that field
    std::string go;                            // "Show", the button that shows the page typed
};

struct ListingTexts {
    std::string count; // "5 bands."
    std::string label; // the list's name
    std::vector<Candidate> candidates;
    // Where the readings take more than one page; none where this one holds them all.
    std::optional<ListingPages> pages;
};

enum class AnswerKind {
    Nothing, // nothing to read
    Prompt,  // picks still to make
    Reading, // one marking
    Listing, // every reading of look-alike colours
    Code,    // a printed code, one section a way it reads
    Marking, // the colours of a value
    Refusal, // no reading, or no marking
};

struct Answer {
    AnswerKind kind = AnswerKind::Nothing;
    std::string summary; // one line, which a screen reader says as it changes
    Drawing drawing;
    std::vector<Facts> sections;
    std::optional<ListingTexts> listing;
    // What the window's boxes show after the same picks and OK: five and six bands whose colours
    // the window's grid has.
    std::optional<markings::WindowTexts> window;
};

// A band of a marking as the pickers name it.
struct BandTexts {
    markings::Role role;
    std::string place;   // "Band 1"
    std::string meaning; // "digit 1", "multiplier"
    std::string title;   // "Band 1: digit 1"
    std::string several; // the name of its switch to several colours
};

// The colour chart: each marking colour with what it marks in every band it can stand in.
struct ChartRow {
    std::string caption;            // the colour's caption, its band word
    std::vector<std::string> cells; // under the headings after the colour's
};

struct ColourChart {
    std::string title;
    std::vector<std::string> headings; // the colour's first
    std::vector<ChartRow> rows;        // the marking colours in the core's order
    std::string note;                  // what the table leaves unsaid: three bands' tolerance
};

// The page's words in one language.
class Presenter {
public:
    explicit Presenter(i18n::Language language);

    const i18n::Messages &messages() const { return messages_; }
    // The language's tag, as <html lang> takes it: "hu".
    std::string_view languageTag() const;

    // Band words, band 1 first, or one printed code; a listing at its page `page` (1 for the
    // first; one past the last is the last).
    Answer read(std::span<const std::string> words, std::size_t page = 1) const;
    // The pickers' bands, each the captions picked in it, ? for any colour: a prompt while a
    // band has none, else the reading of their words.
    Answer readPicks(std::span<const DrawnBand> picks, std::size_t page = 1) const;
    // The colours of a value, or a prompt for a tolerance or temperature coefficient that the
    // marking has a band for and the request lacks.
    Answer encode(const markings::EncodingRequest &request) const;
    ColourChart colourChart() const;

    Drawing drawing(std::span<const DrawnBand> bands, std::string note = {}) const;
    std::vector<BandTexts> bandTexts(std::size_t bandCount) const;

private:
    i18n::Messages messages_;
};

} // namespace page
