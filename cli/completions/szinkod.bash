# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for szinkod: its options, the counts --bands takes, and band words: colour
# names in either language, - and ?, each alternative after a / too. Plain bash, without
# bash-completion's helpers, so that it works wherever it is sourced.

# szinkod's colour names as written (tests/completions holds them to the program's table).
_szinkod_colours=(
    ezüst arany fekete barna vörös narancs sárga zöld kék ibolya szürke fehér rózsaszín
    silver gold black brown red orange yellow green blue violet grey gray white pink
    purple piros lila narancssárga
)
_szinkod_options=(--json --all --encode --bands -- --help -h --version)

# Lower case without accents, into _szinkod_fold, as szinkod compares names. Each pair is spelt
# out so that it folds under any locale, C included.
_szinkod_folded() {
    local word=${1,,} pair
    for pair in áa Áa ée Ée íi Íi óo Óo öo Öo őo Őo úu Úu üu Üu űu Űu; do
        word=${word//"${pair%?}"/"${pair: -1}"}
    done
    _szinkod_fold=$word
}

_szinkod() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    # After --bands its count; bash breaks --bands=N into three words, --bands, = and N.
    if [[ $cur == = && $prev == --bands ]]; then
        cur=
        prev=--bands
    elif [[ $prev == = && ${COMP_WORDS[COMP_CWORD - 2]} == --bands ]]; then
        prev=--bands
    fi
    local count
    if [[ $prev == --bands ]]; then
        for count in 3 4 5 6; do
            [[ $count == "$cur"* ]] && COMPREPLY+=("$count")
        done
        return 0
    fi
    # Where COMP_WORDBREAKS holds no =, --bands=N is one word.
    if [[ $cur == --bands=* ]]; then
        for count in 3 4 5 6; do
            [[ --bands=$count == "$cur"* ]] && COMPREPLY+=("--bands=$count")
        done
        return 0
    fi

    # What the other words on the line already say: options, and how many bands.
    local i word ended='' encoding='' finished='' bands=0 given=' '
    for ((i = 1; i < ${#COMP_WORDS[@]}; i++)); do
        ((i == COMP_CWORD)) && continue
        word=${COMP_WORDS[i]}
        if [[ -n $ended ]]; then
            ((bands += 1))
            continue
        fi
        case $word in
        --) ended=1 ;;
        --encode) encoding=1 ;;
        --help | -h | --version) finished=1 ;;
        --bands)
            # Its count is no band: the next word, or the one after an =.
            [[ ${COMP_WORDS[i + 1]-} == = ]] && ((i += 1))
            ((i + 1 != COMP_CWORD)) && ((i += 1))
            ;;
        - | [^-]* | -[0-9.,]*) ((bands += 1)) ;;
        esac
        given+="$word "
    done
    [[ -n $finished ]] && return 0

    if [[ -z $ended && $cur == -* ]]; then
        local option
        for option in "${_szinkod_options[@]}"; do
            [[ $option == "$cur"* && $given != *" $option "* ]] && COMPREPLY+=("$option")
        done
        # --help and --version stand alone.
        if [[ $given != ' ' ]]; then
            local kept=()
            for option in "${COMPREPLY[@]}"; do
                [[ $option == --help || $option == -h || $option == --version ]] || kept+=("$option")
            done
            COMPREPLY=("${kept[@]}")
        fi
    fi
    # --encode takes a value and percentages, which have no list; six bands are the most.
    [[ -n $encoding ]] || ((bands >= 6)) && return 0

    # The band word's last alternative is completed; the ones before it are kept.
    local head='' tail=$cur
    if [[ $cur == */* ]]; then
        head=${cur%/*}/
        tail=${cur##*/}
    fi
    _szinkod_folded "$tail"
    local typed=$_szinkod_fold colour
    for colour in "${_szinkod_colours[@]}"; do
        _szinkod_folded "$colour"
        [[ $_szinkod_fold == "$typed"* ]] && COMPREPLY+=("$head$colour")
    done
    # - is a band not picked and ? any colour, escaped so that the shell does not expand it.
    [[ -z $tail || $tail == - ]] && COMPREPLY+=("$head-")
    [[ -z $tail || $tail == '?' || $tail == \\ || $tail == '\?' ]] && COMPREPLY+=("$head\\?")
    return 0
}

complete -F _szinkod szinkod
