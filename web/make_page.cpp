// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's first HTML at build time: the template (site/index.html.in) with the window
// view's markup, the page's title, its own texts once per page language, the note shown without
// JavaScript; and the stylesheet that places the window's controls and shows the texts of the
// page's language alone, after the window's own rules (site/window.css), so that the first
// paint waits for one stylesheet. Run by node (built with -sNODERAWFS) as
//     make_page TEMPLATE WINDOW_STYLESHEET INDEX_HTML STYLESHEET

#include "FormDescription.h"
#include "page_texts.h"
#include "presentation.h"
#include "window_page.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

std::string languageTag(i18n::Language language)
{
    return std::string(page::Presenter(language).languageTag());
}

// Each placeholder's replacement: @NAME@ for the page's parts, @own:ID@ for the own text of the
// element ID (its content in every page language, or an attribute's in the default one).
std::map<std::string, std::string> replacements()
{
    std::map<std::string, std::string> parts;
    const i18n::Language defaultLanguage = page::pageLanguages.front();
    const i18n::Messages defaultMessages(defaultLanguage);
    std::string tags;
    for (const i18n::Language language : page::pageLanguages)
        tags += (tags.empty() ? "" : " ") + languageTag(language);
    parts["LANGUAGES"] = tags;
    parts["DEFAULT_LANGUAGE"] = languageTag(defaultLanguage);
    parts["TITLE"] = page::escaped(form::title);
    parts["WINDOW"] = page::windowMarkup();
    parts["NO_SCRIPT_NOTE"] = page::escaped(page::noScriptNote(defaultMessages));
    for (const page::OwnText &text : page::ownTexts(defaultMessages))
        if (!text.attribute.empty())
            parts["own:" + std::string(text.id)] = page::escaped(text.text);
    for (const i18n::Language language : page::pageLanguages) {
        const i18n::Messages messages(language);
        for (const page::OwnText &text : page::ownTexts(messages))
            if (text.attribute.empty())
                parts["own:" + std::string(text.id)] += "<span class=\"own\" lang=\"" + languageTag(language)
                    + "\">" + page::escaped(text.text) + "</span>";
    }
    return parts;
}

// Every text of the page's language is shown, the others' are not.
std::string languageStyles()
{
    std::string css = "/* Only the page's language's own texts show. */\n";
    for (const i18n::Language language : page::pageLanguages) {
        const std::string tag = languageTag(language);
        css += "html:not([lang=\"" + tag + "\"]) .own[lang=\"" + tag + "\"]{display:none;}\n";
    }
    return css;
}

bool fill(const std::string &pattern, std::string &text)
{
    const std::map<std::string, std::string> parts = replacements();
    std::string filled;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = pattern.find('@', at);
        if (open == std::string::npos)
            break;
        const std::size_t close = pattern.find('@', open + 1);
        if (close == std::string::npos)
            break;
        const auto found = parts.find(pattern.substr(open + 1, close - open - 1));
        if (found == parts.end()) {
            std::cerr << "make_page: nothing for " << pattern.substr(open, close - open + 1) << "\n";
            return false;
        }
        filled += pattern.substr(at, open - at) + found->second;
        at = close + 1;
    }
    text = filled + pattern.substr(at);
    return true;
}

bool write(const char *path, const std::string &text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "make_page: cannot write " << path << "\n";
        return false;
    }
    return true;
}

std::optional<std::string> read(const char *path)
{
    std::ifstream input(path, std::ios::binary);
    if (!input) {
        std::cerr << "make_page: cannot read " << path << "\n";
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::cerr << "usage: make_page TEMPLATE WINDOW_STYLESHEET INDEX_HTML STYLESHEET\n";
        return 2;
    }
    const std::optional<std::string> pattern = read(argv[1]);
    const std::optional<std::string> windowRules = read(argv[2]);
    if (!pattern || !windowRules)
        return 1;
    std::string page;
    if (!fill(*pattern, page))
        return 1;
    const std::string stylesheet = *windowRules + page::windowStyles() + languageStyles();
    return write(argv[3], page) && write(argv[4], stylesheet) ? 0 : 1;
}
