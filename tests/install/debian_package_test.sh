#!/usr/bin/env bash
# The Debian package from CPack: its library dependencies come from dpkg-shlibdeps, and it
# unpacks to the same tree (files, modes, contents) as a stripped install under /usr.
# Usage: debian_package_test.sh BUILD_DIR
set -u
build=$1
. "$(dirname "$0")/install_support.sh"
deb=$(build_package) || exit 1
depends=$(dpkg-deb --info "$deb" | sed -n 's/^ Depends: //p')
for library in libc6 libsdl2-2.0-0 libepoxy0 libopenal1 libassimp5 libpng16-16 libjpeg62-turbo libstdc++6; do
  grep -Eq "(^|, )${library//+/\\+} \(>= [^)]+\)" <<<"$depends" || fail "Depends has no versioned $library: $depends"
done

dpkg-deb -x "$deb" "$work/unpacked"
install_into "$work/installed" /usr --strip
listing() { (cd "$1" && find . -mindepth 1 -printf '%p %y %m\n' | sort); }
diff <(listing "$work/unpacked") <(listing "$work/installed") || fail "the package's tree differs from the install"
diff -r "$work/unpacked" "$work/installed" || fail "the package's files differ from the install"
echo "package: Depends: $depends"
