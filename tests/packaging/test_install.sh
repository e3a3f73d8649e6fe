#!/usr/bin/env bash
# Installs the client into a temporary DESTDIR and uses it as a desktop would: the entry passes
# desktop-file-validate, every file the client loads from beside its executable is there, and xdg-open of
# a launch link starts the installed client cold, then hands a second link to the running instance.
# Arguments: build folder, package name, application folder below the prefix, the link schemes.
set -uo pipefail
build=$1 name=$2 appdir_rel=$3
read -r -a schemes <<<"$4"
source "$(dirname "$0")/desktop_session.sh"

new_session
root="$work/root"
DESTDIR="$root" cmake --install "$build" >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
installed="$root$prefix"
entry="$installed/share/applications/$name.desktop"
appdir="$installed/$appdir_rel"

# The desktop entry.
[ -f "$entry" ] || fail "no desktop entry at $entry"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key MimeType)" = "$(printf 'x-scheme-handler/%s;' "${schemes[@]}")" ] || fail "MimeType is $(key MimeType)"
[ "$(key NoDisplay)" = true ] || fail "the entry is shown in menus"
case "$(key Exec)" in *' %u') ;; *) fail "Exec does not pass the link: $(key Exec)" ;; esac
for lang in zh_CN zh_TW; do grep -q "^Name\[$lang\]=." "$entry" || fail "no name in $lang"; done
icon=$(key Icon)
[ -f "$installed/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
    png="$installed/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || fail "no ${size}px icon"
    file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a ${size}x${size} PNG"
done

# What the client looks for beside its executable.
for f in Velmora libRookSDK.so buildnumber.txt userDefineVersion.txt ring.wav enter.wav \
    OvMeetingkit.rcc OvPlayer.rcc OvFECC.rcc OvVirtualBackground.rcc; do
    [ -s "$appdir/$f" ] || fail "$appdir_rel/$f is missing"
done
for sound in ring enter; do
    [ "$(head -c 4 "$appdir/$sound.wav")$(tail -c +9 "$appdir/$sound.wav" | head -c 4)" = RIFFWAVE ] ||
        fail "$sound.wav is no WAV file"
done
grep -Eq '^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$' "$appdir/buildnumber.txt" || fail "buildnumber.txt: $(cat "$appdir/buildnumber.txt")"
[ -x "$installed/bin/$(key Exec | cut -d' ' -f1)" ] || fail "no launcher for $(key Exec)"

open_links_with_xdg_open "$installed" "$name" "${schemes[@]}"

# The client ends with its desktop session.
kill -TERM -- "-$first_group"
wait_until_ended "$client_pid" || fail "the client did not end on TERM"
echo "PASS"
