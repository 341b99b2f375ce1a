#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The toolbar under a real X server, checked by hand (not part of make test): each sequence a person
# goes through with it (drag it off to float, dock it back, close it by its own close box and show
# it again from the View menu, restart with it closed and show it) repeated RUNS times, once without
# a window manager and once under openbox, on virtual X servers of their own; it counts the times
# the toolbar was not on screen although nothing had hidden it.
#   tests/desktop/toolbar-check.sh [program] [runs]     (runs: 50 unless given)
# WINDOW_MANAGERS="none" or "openbox" runs one series only.
# It installs what is missing (as root, or with sudo) and ends every process it started by its id.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
exe="$(realpath "${1:-$top/build/app/kolvar}")"
runs="${2:-50}"
build="$top/build"

packages=(openbox xdotool xvfb x11-utils imagemagick libx11-dev)
"$top/scripts/install-packages.sh" "${packages[@]}"
cmake --build "$build" --target close_request >/dev/null
close_request="$build/tests/desktop/close_request"

work="$(mktemp -d /tmp/kolvar-toolbar.XXXXXX)"
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM

# One series, without (none) or with (openbox) a window manager; prints its failures per sequence.
series() {
  # Searches that find nothing are answers here, not errors.
  set +e
  local wm_name="$1" dir="$work/$1"
  mkdir -p "$dir/books"
  cp "$top"/res/samples/*.tel "$dir/books/"
  local xvfb="" wm="" app=""
  end_series() {
    for pid in $app $wm $xvfb; do kill -0 "$pid" 2>/dev/null && kill "$pid"; done
    wait 2>/dev/null
  }
  trap end_series EXIT
  trap 'exit 1' TERM
  . "$top/scripts/xvfb.sh"
  start_xvfb 1024x768x24 "$dir/display"
  if [ "$wm_name" = openbox ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
  fi
  local -A failed=([start]=0 [drag-off]=0 [dock-back]=0 [close-box]=0 [toggle]=0 [restart]=0)

  mouse_drag() {
    xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1 sleep 0.2 mousemove $(($1 + 10)) $(($2 + 10)) sleep 0.1 \
      mousemove "$3" "$4" sleep 0.2 mousemove $(($3 + 1)) "$4" sleep 0.2 mouseup 1
    sleep 0.6
  }
  # The client area's upper-left corner and size of a window.
  geometry() { [ -n "$1" ] || { echo 0 0 0 0; return; }; xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}'; }
  main_window() { xdotool search --onlyvisible --name ' - ポルメナ$' 2>/dev/null | head -1; }
  floating() { xdotool search --onlyvisible --name '^ﾂｰﾙﾊﾞｰ$' 2>/dev/null | head -1; }
  # The toolbar's green button shows in the main window's top band only while it is docked there.
  docked() {
    local x y w h
    read -r x y w h < <(geometry "$(main_window)")
    [ "$(import -window root -crop "${w}x70+$x+$y" -depth 8 txt:- | grep -c "#008000 ")" -gt 20 ]
  }
  focus_main() {
    local id
    for _ in $(seq 100); do id="$(main_window)"; [ -n "$id" ] && break; sleep 0.1; done
    [ -n "$id" ] || return 1
    if [ -n "$wm" ]; then xdotool windowactivate --sync "$id" 2>/dev/null; else xdotool windowfocus --sync "$id"; fi
    sleep 0.2
  }
  start_app() {
    (cd "$dir/books" && exec env XDG_CONFIG_HOME="$dir/config" "$exe" R4.tel >>"$dir/app.log" 2>&1) &
    app=$!
    focus_main || return 1
    sleep 0.5
  }
  quit_app() {
    focus_main && xdotool key --delay 100 alt+f x
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && kill "$app"
    wait "$app" 2>/dev/null || true
    app=""
  }
  toggle() { focus_main; xdotool key --delay 100 alt+v t; sleep 0.8; }
  close_by_box() {
    local id x y w h
    id="$(floating)"
    [ -n "$id" ] || return 0
    if [ -n "$wm" ]; then
      read -r x y w h < <(geometry "$id")
      xdotool mousemove $((x + w - 10)) $((y - 10)) sleep 0.2 click 1
    else
      "$close_request" "$id"
    fi
    sleep 0.6
  }
  drag_off() {
    local x y w h
    read -r x y w h < <(geometry "$(main_window)")
    mouse_drag $((x + 6)) $((y + 34)) 500 450
  }
  dock_back() {
    local id x y w h mx my mw mh
    id="$(floating)"
    [ -n "$id" ] || return 0
    read -r x y w h < <(geometry "$id")
    read -r mx my mw mh < <(geometry "$(main_window)")
    mouse_drag $((x + 4)) $((y + h / 2)) $((mx + 60)) $((my + 30))
  }
  expect() { "$2" || failed[$1]=$((failed[$1] + 1)); }
  shown_floating() { [ -n "$(floating)" ]; }
  hidden() { [ -z "$(floating)" ] && ! docked; }

  for run in $(seq "$runs"); do
    rm -rf "$dir/config"
    mkdir -p "$dir/config/Morvel"
    printf '[Settings]\nDirectory=%s\n' "$dir/books" >"$dir/config/Morvel/ポルメナ.conf"
    # A start that never shows its window (the X server too slow to answer) is counted apart.
    start_app || { failed[start]=$((failed[start] + 1)); quit_app; continue; }
    drag_off;     expect drag-off shown_floating
    dock_back;    expect dock-back docked
    drag_off;     expect drag-off shown_floating
    close_by_box; expect close-box hidden
    toggle;       expect toggle shown_floating
    close_by_box; expect close-box hidden
    quit_app
    start_app || { failed[start]=$((failed[start] + 1)); quit_app; continue; }
    expect restart hidden
    toggle;       expect restart shown_floating
    toggle;       expect toggle hidden
    toggle;       expect toggle shown_floating
    quit_app
  done
  local total=0 line=""
  for sequence in drag-off dock-back close-box toggle restart; do
    total=$((total + failed[$sequence]))
    line="$line $sequence ${failed[$sequence]}"
  done
  echo "window manager $wm_name, $runs runs; failures per sequence:$line; in all $total; starts without a window ${failed[start]}"
  echo "ending Xvfb $xvfb${wm:+, openbox $wm}"
  [ "$total" -eq 0 ]
}

status=0
pids=()
for wm_name in ${WINDOW_MANAGERS:-none openbox}; do
  series "$wm_name" >"$work/$wm_name.out" 2>&1 &
  pids+=($!)
done
trap 'for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && kill "$pid"; done; rm -rf "$work"' EXIT
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for wm_name in ${WINDOW_MANAGERS:-none openbox}; do cat "$work/$wm_name.out"; done
[ "$status" -eq 0 ] && echo "PASS: the toolbar was on screen whenever View › Toolbar was checked" || echo "FAIL"
exit "$status"
