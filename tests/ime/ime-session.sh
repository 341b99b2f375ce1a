#!/usr/bin/env bash
# Runs as the check's user inside its own session bus (started by run-ime-check.sh): fcitx5, the edit
# dialog, then the typing, with fcitx5's own state after each step; then what the dialog saw.
set -u
work="$1"
cd "$work"
fcitx5 --disable=wayland,waylandim,kimpanel,notificationitem >"$work/fcitx5.log" 2>&1 &
fcitx=$!
ctl() { gdbus call --session -d org.fcitx.Fcitx5 -o /controller -m "org.fcitx.Fcitx.Controller1.$1" | tr -d "(),'"; }
state() { case "$(ctl State)" in 1) echo off ;; 2) echo on ;; *) echo none ;; esac; }
step() { echo "  $1: fcitx5 $(state)"; }
key() { xdotool key --delay 100 "$@"; sleep 0.4; }
type_text() { xdotool type --delay 150 "$1"; sleep 0.5; }

timeout 20 gdbus wait --session org.fcitx.Fcitx5 || { echo "fcitx5 did not come onto the bus"; kill "$fcitx"; exit 1; }
for _ in $(seq 50); do [ "$(ctl CurrentInputMethod)" = mozc ] && break; sleep 0.1; done
QT_IM_MODULE=fcitx ./ime_check >"$work/app.out" 2>"$work/app.err" &
app=$!
window="$(timeout 20 xdotool search --sync --onlyvisible --class ime_check | head -1)"
xdotool windowfocus --sync "$window"
for _ in $(seq 50); do [ "$(ctl State)" != 0 ] && break; sleep 0.1; done
# The dialog applies the name field's state again while the new window's input context comes up.
sleep 0.8
echo "typing into the dialog (window $window), input method $(ctl CurrentInputMethod):"
step "name field at start"
type_text nihon; key space; key Return; step "name field after nihon, space, Return"
key Tab; step "number field"
type_text 0312; step "number field after 0312"
key Zenkaku_Hankaku; step "number field after Zenkaku_Hankaku"
key Zenkaku_Hankaku; step "number field after Zenkaku_Hankaku again"
key shift+Tab; step "back in the name field"
key Zenkaku_Hankaku; step "name field after Zenkaku_Hankaku"
key Tab; key shift+Tab; step "name field after leaving it and coming back"
key Zenkaku_Hankaku; step "name field after Zenkaku_Hankaku again"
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
if grep -qxF "$expected" "$work/app.out"; then
  echo "PASS: the name field composed 日本 and the number field took 0312 as typed"
  exit 0
fi
echo "FAIL: expected the line: $expected"
exit 1
