#!/usr/bin/env bash
# Refreshes the translation sources from the code; the translated texts are kept.
set -euo pipefail
cd "$(dirname "$0")/.."
folders=(core sysinfo webengine engine services toolkit login sharing features meetingkit othersource mediaplayer
    meetingbars dialogs aivideowindow settings meeting home legacysettings legacy application app)
existing=()
for f in "${folders[@]}"; do [ -d "$f" ] && existing+=("$f"); done
for code in zh_CN en_US zh_TW; do
    lupdate -locations none -no-obsolete "${existing[@]}" -ts "resources/translations/${code}.ts"
done
