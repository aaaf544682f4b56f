#!/usr/bin/env bash
# The installed menu entry, metainfo and icons, checked with the desktop's own validators
# (the metainfo strictly, as software centres read it).
# Usage: desktop_files_test.sh BUILD_DIR
set -u
build=$1
. "$(dirname "$0")/install_support.sh"
install_into "$work/stage" /usr
share=$work/stage/usr/share

desktop=$(ls "$share"/applications/*.desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx "Exec=marrowgate" "$desktop" || fail "the menu entry does not run marrowgate"
grep -qx "Icon=marrowgate" "$desktop" || fail "the menu entry does not name the icon marrowgate"
metainfo=$(ls "$share"/metainfo/*.metainfo.xml)
appstreamcli validate --strict --no-net "$metainfo" || fail "appstreamcli --strict rejects $metainfo"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $(basename "$desktop")"

for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/marrowgate.png
  [ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}" ] ||
    fail "no ${size}x${size} PNG icon at $icon"
done
echo "menu entry, metainfo and icons validate"
