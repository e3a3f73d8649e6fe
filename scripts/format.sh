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

drift=0
for file in "${files[@]}"; do
    [[ -f "$file" ]] || continue
    if [[ $check -eq 1 ]]; then
        if ! clang-format --style=file "$file" | cmp -s - "$file"; then
            echo "$file"
            drift=1
        fi
    else
        clang-format --style=file -i "$file"
    fi
done
exit $drift
