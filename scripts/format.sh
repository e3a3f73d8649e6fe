#!/usr/bin/env bash
# Formats the C++ files changed against main (committed, staged, unstaged and new) with the root
# .clang-format, or the files given as arguments. With --check it changes nothing, lists the files that
# drift and exits non-zero when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [[ "${1:-}" == "--check" ]]; then
    check=1
    shift
fi

if [[ $# -gt 0 ]]; then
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
