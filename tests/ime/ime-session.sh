#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs as the check's user inside its own session bus (started by run-ime-check.sh): fcitx5, the edit
# dialog, then the typing, with fcitx5's own state after each step; then what the dialog saw.
set -u
work="$1"
cd "$work"
fcitx5 --disable=wayland,waylandim,kimpanel,notificationitem >"$work/fcitx5.log" 2>&1 &
fcitx=$!
ctl() { gdbus call --session -d org.fcitx.Fcitx5 -o /controller -m "org.fcitx.Fcitx.Controller1.$1" | tr -d "(),'"; }
state() { case "$(ctl State)" in 1) echo off ;; 2) echo on ;; *) echo none ;; esac; }
failures=0
# A step and the state fcitx5 should be in after it.
step() {
  local now; now="$(state)"
  if [ "$now" = "$2" ]; then echo "  $1: fcitx5 $now"; else echo "  $1: fcitx5 $now, expected $2"; failures=$((failures + 1)); fi
}
key() { xdotool key --delay 100 "$@"; sleep 0.4; }
type_text() { xdotool type --delay 150 "$1"; sleep 0.5; }

timeout 20 gdbus wait --session org.fcitx.Fcitx5 || { echo "fcitx5 did not come onto the bus"; kill "$fcitx"; exit 1; }
for _ in $(seq 50); do [ "$(ctl CurrentInputMethod)" = mozc ] && break; sleep 0.1; done
QT_IM_MODULE=fcitx ./ime_check >"$work/app.out" 2>"$work/app.err" &
app=$!
window="$(timeout 20 xdotool search --sync --onlyvisible --class ime_check | head -1)"
xdotool windowfocus --sync "$window"
# Typed at once, as a person who presses Insert and types: the first key must compose already.
type_text nihon; key space; key Return
echo "typing into the dialog (window $window), input method $(ctl CurrentInputMethod):"
step "name field after nihon, space, Return typed at once" on
key ctrl+space; step "name field after Ctrl+Space" off
key Tab; step "number field" off
type_text 0312; step "number field after 0312" off
key ctrl+space; step "number field after Ctrl+Space" on
key shift+Tab; step "back in the name field, left off" off
key Tab; step "back in the number field, left on" on
key ctrl+space; step "number field after Ctrl+Space again" off
key shift+Tab; key ctrl+space; step "name field after Ctrl+Space again" on
key Tab; key shift+Tab; step "name field after leaving it and coming back" on
key Zenkaku_Hankaku; step "name field after Zenkaku_Hankaku" off
key Zenkaku_Hankaku; step "name field after Zenkaku_Hankaku again" on
key Return
for _ in $(seq 30); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
mozc="$(pgrep -P "$fcitx" || true)"
if kill -0 "$app" 2>/dev/null; then
  echo "the dialog did not end on Return; ending it"
  kill "$app"
fi
wait "$app"; app_status=$?
ctl Exit >/dev/null 2>&1
for _ in $(seq 30); do kill -0 "$fcitx" 2>/dev/null || break; sleep 0.1; done
kill -0 "$fcitx" 2>/dev/null && kill "$fcitx"
wait "$fcitx" 2>/dev/null
# mozc_server outlives fcitx5 for a while; it is no child of this script, so it is polled.
for pid in $mozc; do
  kill -0 "$pid" 2>/dev/null && kill "$pid"
  for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
done
echo "ended ime_check $app, fcitx5 $fcitx${mozc:+, mozc_server $mozc}"
echo "what the dialog saw:"
sed 's/^/  /' "$work/app.out"
[ -s "$work/app.err" ] && { echo "its errors:"; sed 's/^/  /' "$work/app.err"; }
expected="dialog ended with OK; record name [日本] (93 fa 96 7b), number [0312] (30 33 31 32)"
if ! grep -qxF "$expected" "$work/app.out"; then
  echo "FAIL: expected the line: $expected"
  exit 1
fi
if [ "$failures" -ne 0 ]; then
  echo "FAIL: $failures steps left fcitx5 in the wrong state"
  exit 1
fi
echo "PASS: the name field composed 日本 from the first key, the number field took 0312 as typed, and every state was as expected"
