#!/usr/bin/env bash
# Builds the Debian package from the build folder and reads it back: control fields, dependencies found
# by dpkg-shlibdeps, the desktop entry's link schemes, no file outside the install prefix, an optimised
# executable without the test build's assertions, and xdg-open of a launch link starting the unpacked client.
# Arguments: build folder, package name, application folder below the prefix, the link schemes, a source
# file whose path an assertion compiled in would leave in the executable.
set -uo pipefail
build=$1 name=$2 appdir_rel=$3 asserting_source=$5
read -r -a schemes <<<"$4"
source "$(dirname "$0")/desktop_session.sh"

new_session
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "Package is $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
[ -n "$(field Version)" ] || fail "no Version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
for lib in libc6 libqt5core5a libqt5widgets5 libx11-6 libsecret-1-0; do
    echo "$depends" | grep -Eq "(^|, )$lib( |,|$)" || fail "Depends lacks $lib: $depends"
done
# Desktop database and icon cache are Debian's triggers' business; CPack's ldconfig call is all a script does.
mkdir "$work/control"
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
    [ -f "$work/control/$script" ] || continue
    extra=$(grep -Ev '^(#!/bin/sh|set -e|if \[ "\$1" = "(configure|remove)" \]; then|fi|[[:space:]]*ldconfig|)$' \
        "$work/control/$script")
    [ -z "$extra" ] || fail "$script does more than ldconfig: $extra"
done

# Every file below the prefix; the application folder holds what the client loads beside itself.
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
outside=$(grep -v -e '^\./usr/' -e '^\./$' "$work/files")
[ -z "$outside" ] || fail "files outside /usr: $outside"
for f in "usr/$appdir_rel/Velmora" "usr/$appdir_rel/libRookSDK.so" "usr/bin/$name" \
    "usr/share/applications/$name.desktop" "usr/share/icons/hicolor/scalable/apps/$name.svg" \
    "usr/share/icons/hicolor/48x48/apps/$name.png"; do
    grep -qx "\./$f" "$work/files" || fail "the package lacks /$f"
done
grep -Eq '\.(a|h)$|/tst_|/bench_' "$work/files" && fail "the package carries build or test files"

# The entry as installed from the package.
dpkg-deb -x "$deb" "$work/root"
entry="$work/root/usr/share/applications/$name.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the packaged entry"
[ "$(sed -n 's/^MimeType=//p' "$entry")" = "$(printf 'x-scheme-handler/%s;' "${schemes[@]}")" ] ||
    fail "the packaged entry's MimeType is $(sed -n 's/^MimeType=//p' "$entry")"
executable="$work/root/usr/$appdir_rel/Velmora"
file "$executable" | grep -q 'not stripped' && fail "the packaged executable is not stripped"
strings -n 8 "$executable" | grep -qxF "$asserting_source" &&
    fail "the packaged executable carries the assertions of the test build ($asserting_source)"

# The packaged client opens the links as the installed one does.
open_links_with_xdg_open "$work/root/usr" "$name" "${schemes[@]}"
echo "PASS"
