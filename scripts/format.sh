#!/usr/bin/env bash
# Formats the C++ files changed against main (committed, staged, unstaged and new) with the root
# .clang-format, every tracked C++ file with --all, or the files given as arguments. With --check it changes
# nothing, lists the files that drift and exits non-zero when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
all=0
while [[ $# -gt 0 ]]; do
    case "$1" in
    --check) check=1 ;;
    --all) all=1 ;;
    *) break ;;
    esac
    shift
done

if [[ $all -eq 1 ]]; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
elif [[ $# -gt 0 ]]; then
    files=("$@")
else
    base="$(git merge-base main HEAD)"
    mapfile -t files < <({
        git diff --name-only --diff-filter=d "$base"
        git ls-files --others --exclude-standard
    } | grep -E '\.(cpp|h)$' | sort -u)
fi

existing=()
for file in "${files[@]}"; do
    [[ -f "$file" ]] && existing+=("$file")
done
[[ ${#existing[@]} -gt 0 ]] || exit 0
if [[ $check -eq 1 ]]; then
    # One clang-format for every batch of files, on every core; each drifting file is named in its errors.
    drifting=$(printf '%s\0' "${existing[@]}" |
        { xargs -0 -n 64 -P "$(nproc)" clang-format --style=file --dry-run -Werror 2>&1 || true; } |
        sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
    [[ -z "$drifting" ]] || { echo "$drifting"; exit 1; }
else
    printf '%s\0' "${existing[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format --style=file -i
fi
