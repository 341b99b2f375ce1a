#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Opening phone books from a desktop, checked once by hand (not part of make test): the installed
# desktop entry is launched with a phone book in a folder with a Japanese name, as a file manager
# launches it, and then a second one is dropped on the main window from another program, on a
# virtual X server, with screenshots of both. Needs gtk-launch (libgtk-3-bin), xdotool, Xvfb and
# ImageMagick; openbox, where installed, frames the windows.
#   tests/desktop/check-launch.sh [build directory] [output directory]
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath "${1:-$top/build}")"
out="$(realpath -m "${2:-$build/screenshots}")"
mkdir -p "$out"
cmake --build "$build" --target kolvar drag_source -j4 >/dev/null

work="$(mktemp -d /tmp/kolvar-launch.XXXXXX)"
prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
books="$work/電話帳"
mkdir -p "$books" "$work/config/Morvel" "$work/home"
cp "$top/res/samples/R4.tel" "$top/res/samples/R5.tel" "$books/"
printf '[Settings]\nDirectory=%s\n' "$work/home" > "$work/config/Morvel/ポルメナ.conf"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_DIRS="$prefix/share:/usr/share" PATH="$prefix/bin:$PATH"
unset QT_QPA_PLATFORM

xvfb=""
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
. "$top/scripts/xvfb.sh"
start_xvfb 1280x800x24 "$work/display"
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
fi

# The id of the first window whose name matches, once it is mapped.
window() {
  local id
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window named '$1'" >&2
  return 1
}
centre() { xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print int(x+w/2), int(y+h/2)}'; }

# The launch, the way a file manager does it: the entry's Exec line with the file for %f.
gtk-launch kolvar "$books/R4.tel"
main="$(window 'R4.tel - ポルメナ')"
pids+=("$(xdotool getwindowpid "$main")")
sleep 1
import -window root "$out/launch.png"
echo "launched: $(xdotool getwindowname "$main") -> $out/launch.png"

# A drop from another program: press in the drag source, move onto the list, let go.
"$build/tests/desktop/drag_source" "$books/R5.tel" &
pids+=($!)
source="$(window '^drag source$')"
sleep 0.5
read -r sx sy < <(centre "$source")
read -r tx ty < <(centre "$main")
xdotool mousemove "$sx" "$sy" sleep 0.3 mousedown 1
for i in $(seq 1 20); do
  xdotool mousemove $((sx + (tx - sx) * i / 20)) $((sy + (ty - sy) * i / 20)) sleep 0.05
done
xdotool sleep 0.3 mouseup 1
window 'R5.tel - ポルメナ' >/dev/null
sleep 1
import -window root "$out/drop.png"
echo "dropped: $(xdotool getwindowname "$main") -> $out/drop.png"
