# SPDX-License-Identifier: GPL-3.0-or-later
# Prints, one a line, the words zsh's completion offers for LINE, the cursor at its end, with
# the completion functions found in FOLDER (first in fpath): an interactive zsh on a
# pseudo-terminal completes LINE once and reports each word as the completion adds it.
# zsh, not bash: only zsh's own line editor runs a zsh completion.
#
# Usage: zsh -f tests/completions/zsh-offered.zsh FOLDER LINE
zmodload zsh/zpty
zpty completing zsh -f -i
zpty -w completing "fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w completing 'bindkey "^I" complete-word'
# The markers are written split in the commands, so that their echo does not match.
zpty -w completing '__done() { print -r -- "<""DONE>"; exit }; comppostfuncs=(__done)'
zpty -w completing 'compadd() { local -a __offered; builtin compadd -A __offered "$@";
    local word; for word in $__offered; print -r -- "<""OFFERED>$IPREFIX$word"; builtin compadd "$@"; }'
zpty -n -w completing "$2"$'\t'
local output line
zpty -r completing output '*<DONE>*'
for line in ${(f)output}; do
    [[ $line == *'<OFFERED>'* ]] && print -r -- ${${line##*<OFFERED>}%%$'\r'*}
done
zpty -d completing
