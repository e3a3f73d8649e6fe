#!/usr/bin/env bash
# Refreshes the translation sources from the code; the translated texts are kept.
set -euo pipefail
cd "$(dirname "$0")/.."
folders=(app engine toolkit login meetingkit meeting meetingbars sharing features home settings dialogs legacy)
existing=()
for f in "${folders[@]}"; do [ -d "$f" ] && existing+=("$f"); done
for code in zh_CN en_US zh_TW; do
    lupdate -locations none -no-obsolete "${existing[@]}" -ts "resources/translations/${code}.ts"
done
