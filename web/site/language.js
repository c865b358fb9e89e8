// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language, chosen before its first paint (a classic script in <head>), so that no
// text changes when the module arrives: ?lang= where it names one of the page's languages, else
// the first of the browser's languages that is one of them, else the page's first. A tag names
// its language by the code before any territory ("en-GB": en), as the core's languageOfTag()
// reads it. The texts of the other languages are in the page too, hidden by page.css.
(() => {
    const page = document.documentElement;
    const languages = (page.dataset.languages ?? '').split(' ');
    const asked = new URLSearchParams(location.search).get('lang');
    /** @param {string} tag */
    const codeOf = (tag) => tag.split(/[-_.@]/)[0].toLowerCase();
    const tags = [...(asked === null ? [] : [asked]), ...navigator.languages];
    page.lang = tags.map(codeOf).find((code) => languages.includes(code)) ?? languages[0];
    // What only a page with its script can do is shown from here on (window.css).
    page.dataset.script = 'on';
})();
