#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs as the check's user inside its own session bus (started by run-ime-check.sh): ibus-daemon with
# mozc, the edit dialog through Qt's IBus input context, then the typing. IBus has no on/off state of
# its own that a program can read or set for its input context, so what is measured is what reached
# the fields: composed or plain text. It also lists what IBus offers an input context over its bus,
# and tries mozc's input mode through the dialog's context from a connection other than Qt's.
set -u
work="$1"
cd "$work"
ibus-daemon --panel=disable --emoji-extension=disable --cache=none >"$work/ibus.log" 2>&1 &
ibus=$!
for _ in $(seq 100); do ibus engine >/dev/null 2>&1 && break; sleep 0.1; done
ibus engine mozc-jp
echo "IBus $(ibus version), engine $(ibus engine)"
key() { xdotool key --delay 100 "$@"; sleep 0.4; }
type_text() { xdotool type --delay 150 "$1"; sleep 0.5; }

QT_IM_MODULE=ibus ./ime_check >"$work/ibus-app.out" 2>"$work/ibus-app.err" &
app=$!
window="$(timeout 20 xdotool search --sync --onlyvisible --class ime_check | head -1)"
xdotool windowfocus --sync "$window"
sleep 0.5
address="$(ibus address)"
context="$(gdbus call --address "$address" -d org.freedesktop.IBus -o /org/freedesktop/IBus -m org.freedesktop.IBus.CurrentInputContext 2>/dev/null | tr -d "(),'" | awk '{print $NF}')"
echo "the dialog's input context: $context"
if [ -n "$context" ]; then
  echo "what it offers:"
  gdbus introspect --address "$address" -d org.freedesktop.IBus -o "$context" |
    sed -n '/interface org.freedesktop.IBus.InputContext/,/^  };/p' | grep -E '^\s+(\w+\(|signals:|properties:|readonly|readwrite|\w+ \w+;)' | sed 's/^ */    /'
fi
echo "typing into the dialog:"
type_text nihon; echo "  name field at first: typed nihon"
gdbus call --timeout 3 --address "$address" -d org.freedesktop.IBus -o "$context" \
  -m org.freedesktop.IBus.InputContext.PropertyActivate InputMode.Hiragana 1 >/dev/null 2>&1 ||
  echo "  PropertyActivate on the dialog's context from another connection: no answer"
type_text ka; key Return; echo "  name field after mozc's InputMode.Hiragana was activated through the dialog's context: typed ka, Return"
key Tab; type_text 0312; echo "  number field: typed 0312"
key Zenkaku_Hankaku; type_text ni; key BackSpace; key BackSpace; echo "  number field after Zenkaku_Hankaku: typed ni, two BackSpaces"
key shift+Tab; type_text ta; key Return; echo "  back in the name field: typed ta, Return"
key Escape
# The engine and mozc_server are started by ibus-daemon and may outlive it for a moment.
helpers="$(pgrep -P "$ibus" | tr '\n' ' ')"
for pid in $helpers; do helpers="$helpers $(pgrep -P "$pid" | tr '\n' ' ')"; done
for _ in $(seq 30); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && kill "$app"
wait "$app"
ibus exit >/dev/null 2>&1
for _ in $(seq 30); do kill -0 "$ibus" 2>/dev/null || break; sleep 0.1; done
kill -0 "$ibus" 2>/dev/null && kill "$ibus"
wait "$ibus" 2>/dev/null
for pid in $helpers; do
  kill -0 "$pid" 2>/dev/null && kill "$pid"
done
echo "ended ime_check $app, ibus-daemon $ibus${helpers:+, its helpers $helpers}"
echo "what the dialog saw:"
grep -E "focus-in|input method to|text of|dialog" "$work/ibus-app.out" | sed 's/^/  /'
[ -s "$work/ibus-app.err" ] && { echo "its errors:"; sed 's/^/  /' "$work/ibus-app.err"; }
exit 0
