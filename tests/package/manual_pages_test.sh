#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The English and the German manual page describe the same program: the same
# options, the same exit statuses, the same version and the same example.
# Usage: manual_pages_test.sh ENGLISH-PAGE GERMAN-PAGE VERSION
set -euo pipefail
en=$1 de=$2 version=$3
failures=0
same() {  # same WHAT COMMAND...: COMMAND gives the same lines for both pages
    local what=$1
    shift
    local a b
    a=$("$@" "$en")
    b=$("$@" "$de")
    if [[ -z $a || $a != "$b" ]]; then
        echo "FAIL: $what differ: $(diff <(echo "$a") <(echo "$b") | tr '\n' ' ')" >&2
        failures=$((failures + 1))
    else
        echo "ok: $what: $(echo "$a" | tr '\n' ' ')"
    fi
}
# Options stand after a blank, a bracket or a parenthesis: \-\-nettopreis,
# \-platform; words joined by a dash (qt6\-wayland) do not.
options() { grep -oE '(^|[][ (])\\-(\\-)?[a-z]+' "$1" | sed 's/^[][ (]//' | sort -u; }
statuses() { sed -n '/^\.SH EXIT/,/^\.SH/p' "$1" | grep -E '^\.B [0-9]+$'; }
example() { sed -n '/^\.EX$/,/^\.EE$/p' "$1"; }
title() { grep -E '^\.TH ' "$1" | grep -oE '"quotello [^"]*"'; }
same "options" options
same "exit statuses" statuses
same "examples" example
same "versions" title
grep -q "\"quotello $version\"" "$en" || { echo "FAIL: the pages are not for version $version" >&2; failures=$((failures + 1)); }
((failures == 0))
