#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source and build file carries the licence's SPDX line in its first comment, at the top of the
# file (after a shebang, an XML declaration or a coding line). Prints the files that lack it.
#   tests/licence/check-spdx.sh SOURCE_DIRECTORY
set -euo pipefail
cd "${1:?source directory}"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files="$(git ls-files)"
else
  files="$(find . -type f -not -path './build*' | sed 's|^\./||')"
fi
missing=0
while IFS= read -r f; do
  case "$f" in
    *.cpp|*.h|*.sh|*.cmake|CMakeLists.txt|*/CMakeLists.txt|Makefile|.ci/run|*.1|*.xml|*.desktop|*.html|*.css) ;;
    *) continue ;;
  esac
  [ -f "$f" ] || continue
  top="$(head -n 3 "$f")"
  [[ "$top" == *"SPDX-License-Identifier: MIT"* ]] || { echo "no SPDX line: $f"; missing=1; }
done <<< "$files"
exit $missing
