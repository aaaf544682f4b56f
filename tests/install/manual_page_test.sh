#!/usr/bin/env bash
# The installed manual page: man finds it in section 6, groff formats it without a warning,
# and it lists the same options as the game's --help, each also in its synopsis.
# Usage: manual_page_test.sh BUILD_DIR GAME
set -u
build=$1 game=$2
. "$(dirname "$0")/install_support.sh"
install_into "$work/stage" /usr
man=$work/stage/usr/share/man
page=$(MANPATH=$man man -w 6 marrowgate) || fail "man finds no marrowgate in section 6 under $man"
[ "$page" = "$man/man6/marrowgate.6.gz" ] || fail "man found $page"
zcat "$page" >"$work/page.6" || fail "$page is not gzip"
groff -ww -z -man "$work/page.6" 2>"$work/groff.log" && [ ! -s "$work/groff.log" ] ||
  fail "groff -ww warns about the page: $(cat "$work/groff.log")"
MANWIDTH=80 man --warnings -l "$page" >"$work/page.txt" 2>"$work/man.log" && [ ! -s "$work/man.log" ] ||
  fail "man -l warns about the page: $(cat "$work/man.log")"
grep -q "Config.ini.bak" "$work/page.txt" || fail "the rendered page does not tell how keys are reset"

# The options: the --help lines that start with two blanks and "--", and the page's tagged
# paragraphs in OPTIONS whose tag is one bold option.
"$game" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p' | sort >"$work/help.txt"
sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$work/page.6" | sed -n '/^\.TP/{n;s/^\.B \(\\-\\-[a-z\\-]*\)$/\1/p}' |
  sed 's/\\-/-/g' | sort >"$work/page-options.txt"
[ -s "$work/help.txt" ] || fail "--help lists no options"
diff "$work/help.txt" "$work/page-options.txt" || fail "--help (<) and the page's OPTIONS (>) differ"
synopsis=$(sed -n '/^\.SH SYNOPSIS/,/^\.SH /p' "$work/page.6" | sed 's/\\-/-/g')
while read -r option; do
  grep -qe "$option\b" <<<"$synopsis" || fail "the page's SYNOPSIS does not show $option"
done <"$work/help.txt"
echo "manual page: found by man, clean under groff -ww, options as in --help: $(tr '\n' ' ' <"$work/help.txt")"
