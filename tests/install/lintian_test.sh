#!/usr/bin/env bash
# The Debian package from CPack as Debian's own package checker sees it: no error and no
# warning, but for those named with their reason in the package's override file.
# Usage: lintian_test.sh BUILD_DIR
set -u
build=$1
. "$(dirname "$0")/install_support.sh"
deb=$(build_package) || exit 1
# lintian warns on stderr when it runs as root, which says nothing about the package.
# (--show-overrides would make the overridden tags count towards the exit code.)
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>"$work/lintian.err"
code=$?
cat "$work/lintian.log"
grep -v "running with root privileges" "$work/lintian.err" >&2
[ "$code" -eq 0 ] || fail "lintian finds errors or warnings in $(basename "$deb")"
grep -E "^[EW]: " "$work/lintian.log" && fail "lintian reports the tags above"
echo "lintian: $(basename "$deb") ($(stat -c %s "$deb") bytes) has no error or warning without an override"
