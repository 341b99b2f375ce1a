#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the editor from the build directory. Without a display it says so and runs the editor on a
# virtual X server instead, saving a screenshot once the window is up.
set -euo pipefail
build="${1:-build}"
top="$(cd "$(dirname "$0")/.." && pwd)"
exe="$build/app/kolvar"

# A demo working directory and settings home under build/, so that a newcomer sees a phone book at
# once and the person's own settings stay untouched.
demo="$build/demo"
mkdir -p "$demo/books" "$demo/config"
if [ -d "$top/res/samples" ]; then
  cp -n "$top"/res/samples/*.tel "$demo/books/" 2>/dev/null || true
fi
export XDG_CONFIG_HOME="$(cd "$demo/config" && pwd)"
books="$(cd "$demo/books" && pwd)"
conf="$XDG_CONFIG_HOME/Morvel/ポルメナ.conf"
if [ ! -f "$conf" ]; then
  mkdir -p "$(dirname "$conf")"
  # Columns wide enough for the sample numbers; the program's own default is the header's width.
  printf '[Settings]\nDirectory=%s\nColumnWidth0=140\nColumnWidth1=170\n' "$books" > "$conf"
fi
args=()
[ -f "$books/R4.tel" ] && args=(R4.tel)

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "${args[@]}"
fi

echo "No display found: starting the editor on a virtual X server (Xvfb)."
. "$(dirname "$0")/xvfb.sh"
number="$(mktemp)"
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -f "$number"' EXIT
start_xvfb 1280x800x24 "$number" || exit 1
"$exe" "${args[@]}" &
app=$!
shot="$build/screenshot.png"
shown=no
for _ in $(seq 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q 'ポルメナ'; then
    shown=yes
    sleep 1
    xwd -root -silent | convert xwd:- "$shot" 2>/dev/null && echo "Screenshot of the running editor: $shot"
    break
  fi
  sleep 0.1
done
[ "$shown" = yes ] || echo "The editor's window did not appear within 10 seconds; no screenshot." >&2
echo "The editor runs on $DISPLAY; close it or press Ctrl+C to end."
wait "$app" || true
