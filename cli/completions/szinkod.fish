# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for szinkod: its options, the counts --bands takes, and band words: colour
# names in either language, - and ?, each alternative after a / too.

# szinkod's colour names as written (tests/completions holds them to the program's table).
set -g __szinkod_colours \
    ezüst arany fekete barna vörös narancs sárga zöld kék ibolya szürke fehér rózsaszín \
    silver gold black brown red orange yellow green blue violet grey gray white pink \
    purple piros lila narancssárga

# Lower case without accents, as szinkod compares names.
function __szinkod_folded
    string lower -- $argv | string replace -ar '[áÁ]' a | string replace -ar '[éÉ]' e \
        | string replace -ar '[íÍ]' i | string replace -ar '[óÓöÖőŐ]' o | string replace -ar '[úÚüÜűŰ]' u
end

# Whether the line so far leaves room for a band word: no --encode (its value and percentages
# have no list), no --help or --version, and fewer than six bands.
function __szinkod_takes_band
    set -l bands 0
    set -l ended
    set -l skip
    for word in (commandline -opc)[2..-1]
        if set -q skip[1]
            set -e skip
        else if set -q ended[1]
            set bands (math $bands + 1)
        else
            switch $word
                case --
                    set ended 1
                case --encode --help -h --version
                    return 1
                case --bands
                    set skip 1
                case '*'
                    # A band word, or a value like -100 (which is no option), or an option.
                    string match -qr -- '^(-|[^-].*|-[0-9.,].*)$' $word
                    and set bands (math $bands + 1)
            end
        end
    end
    test $bands -lt 6
end

# The band words for the current token's last alternative, the ones before it kept. fish
# keeps only what matches the token as typed, so a name is offered as the token spells it:
# with its accents where the token has them or stops short of them (sá, s), else without
# (sa, sar), which szinkod reads as well.
function __szinkod_band_words
    set -l token (commandline -ct)
    set -l head (string match -r '^.*/' -- $token)
    set -l tail (string replace -r '^.*/' '' -- $token)
    set -l typed (__szinkod_folded $tail)
    set -l length (string length -- $typed)
    for colour in $__szinkod_colours
        set -l folded (__szinkod_folded $colour)
        test (string sub -l $length -- $folded) = "$typed"; or continue
        set -l lower (string lower -- $colour)
        if test (string sub -l (string length -- $tail) -- $lower) = (string lower -- $tail)
            printf '%s\n' "$head$colour"
        else
            printf '%s\n' "$head$folded"
        end
    end
    # - is a band not picked and ? any colour; fish escapes the ? as it inserts it.
    printf '%s\n' "$head-" "$head?"
end

complete -c szinkod -f
complete -c szinkod -l json
complete -c szinkod -l all
complete -c szinkod -l encode
complete -c szinkod -l bands -x -a '3 4 5 6'
complete -c szinkod -s h -l help
complete -c szinkod -l version
complete -c szinkod -n __szinkod_takes_band -a '(__szinkod_band_words)'
