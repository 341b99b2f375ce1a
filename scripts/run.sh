#!/usr/bin/env bash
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
# Xvfb picks a display number nobody uses and writes it to the file given.
number="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$number"' EXIT
for _ in $(seq 50); do [ -s "$number" ] && break; sleep 0.1; done
[ -s "$number" ] || { echo "Xvfb did not start." >&2; exit 1; }
display=":$(head -n 1 "$number")"
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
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
echo "The editor runs on $display; close it or press Ctrl+C to end."
wait "$app" || true
