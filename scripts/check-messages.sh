#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds po/ to the sources. po/messages.pot must be what xgettext extracts now from the C++
# (tr, trc, trn) and from the page's scripts (t, tc, tn), its creation date aside; every
# po/<language>.po must be listed in po/LINGUAS and the other way round, translate every
# message of the sources, have nothing fuzzy, untranslated or obsolete, and pass msgfmt's
# checks, formats included.
#
# Usage: scripts/check-messages.sh [--update]
#   --update  writes po/messages.pot as extracted (where more than its date changed) and
#             merges it into each po file, whose new and changed messages a translator then
#             finishes; the checks follow.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/lib/identity.sh
source scripts/lib/identity.sh

update=false
case "${1:-}" in
    "") ;;
    --update) update=true ;;
    *) fail "usage: scripts/check-messages.sh [--update]" ;;
esac
for tool in xgettext msgmerge msgcmp msgattrib msgfmt; do
    command -v "$tool" >/dev/null 2>&1 || fail "needs $tool (Debian's package gettext)"
done

work=$(mktemp -d)
at_exit rm -rf "$work"
pot=$work/messages.pot

# Locations name the file alone, so that a message that only moves within its file leaves the
# template as it was.
package=$(identity command)
extract=(xgettext --force-po --from-code=UTF-8 --add-comments=TRANSLATORS: --sort-by-file
    --add-location=file --package-name="$package" --output="$pot")
mapfile -t cpp_files < <(
    {
        find colourcode markings wording cli i18n -type f \( -name '*.cpp' -o -name '*.h' \)
        find web -maxdepth 1 -type f -name '*.cpp'
    } | LC_ALL=C sort
)
mapfile -t js_files < <(find web/site -maxdepth 1 -type f -name '*.js' | LC_ALL=C sort)
# -k alone drops xgettext's own keywords (gettext, _ and the like), which are not ours. A
# message handed to format() is a C format, and so is one that tr(), trc() or trn() returns.
"${extract[@]}" --language=C++ -k -ktr -ktrc:1c,2 -ktrn:1,2 \
    --flag=tr:1:pass-c-format --flag=trc:2:pass-c-format \
    --flag=trn:1:pass-c-format --flag=trn:2:pass-c-format --flag=format:1:c-format \
    "${cpp_files[@]}"
if [ ${#js_files[@]} -gt 0 ]; then
    "${extract[@]}" --join-existing --language=JavaScript -k -kt -ktc:1c,2 -ktn:1,2 "${js_files[@]}"
fi

without_date() {
    grep -v '^"POT-Creation-Date: ' "$1"
}
if [ ! -f po/messages.pot ] || ! diff -u --label po/messages.pot --label extracted \
    <(without_date po/messages.pot) <(without_date "$pot") >"$work/pot.diff"; then
    if $update; then
        cp "$pot" po/messages.pot
        echo "$script_name: wrote po/messages.pot"
    else
        record_failure "po/messages.pot is not what the sources hold (scripts/check-messages.sh --update writes it):"
        [ ! -f po/messages.pot ] || cat "$work/pot.diff" >&2
    fi
fi

mapfile -t languages < <(sed 's/#.*//' po/LINGUAS | tr -s ' \t' '\n' | sed '/^$/d')
for language in "${languages[@]}"; do
    [ -f "po/$language.po" ] || record_failure "po/LINGUAS lists $language, but there is no po/$language.po (msginit makes one)"
done

# How many entries msgattrib selects: it writes them after the header, or nothing at all.
count() {
    msgattrib "$@" | awk '/^msgid / { n++ } END { print (n > 0 ? n - 1 : 0) }'
}
for po in po/*.po; do
    [ -f "$po" ] || continue
    language=$(basename "$po" .po)
    if [[ " ${languages[*]} " != *" $language "* ]]; then
        record_failure "$po is not in po/LINGUAS, so no program has it"
    fi
    if $update; then
        # The messages the sources dropped go, instead of lingering as obsolete entries: the
        # merge has already offered each as a fuzzy guess for a message like it.
        msgmerge --quiet --update --backup=none --previous "$po" "$pot"
        msgattrib --no-obsolete --output-file="$po" "$po"
    fi
    msgfmt --check --check-format --output-file=/dev/null "$po" ||
        record_failure "msgfmt --check --check-format finds faults in $po"
    for kind in untranslated only-fuzzy; do
        found=$(count "--$kind" --no-obsolete "$po")
        [ "$found" -eq 0 ] ||
            record_failure "$po has $found ${kind#only-} message(s) (msgattrib --$kind $po lists them)"
    done
    if grep -q '^#~' "$po"; then
        record_failure "$po has obsolete (#~) entries; scripts/check-messages.sh --update drops them"
    fi
    # msgcmp names each message one finds in the first file and not in the second.
    msgcmp --use-untranslated --use-fuzzy "$po" "$pot" 2>"$work/missing" ||
        record_failure "$po lacks $(grep -c 'used but not defined' "$work/missing") message(s) of the sources" \
            "(scripts/check-messages.sh --update merges them in), as:"$'\n'"$(head -n 3 "$work/missing")"
    msgcmp --use-untranslated --use-fuzzy "$pot" "$po" 2>"$work/extra" ||
        record_failure "$po has messages the sources no longer have:"$'\n'"$(head -n 3 "$work/extra")"
done

finish_checks "po/messages.pot is the sources' messages, and ${#languages[@]} catalogue(s) translate all of them"
