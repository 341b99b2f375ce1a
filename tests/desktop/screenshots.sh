#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of the editor and every window it shows, on a virtual X server, for looking over by
# eye (not part of make test): the main window, the five dialogs, the save-changes question, the
# save-file dialog of an untitled phone book, a file error, the font dialog and the help window.
#   tests/desktop/screenshots.sh [program] [output directory]
# Set QT_SCALE_FACTOR=2 (and SCREEN=2560x1600x24) to see the same on a high-density screen. Where
# openbox is installed it frames the windows, so that their captions show too.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
exe="$(realpath "${1:-$top/build/app/kolvar}")"
out="$(realpath -m "${2:-$top/build/screenshots}")"
mkdir -p "$out"

work="$(mktemp -d /tmp/kolvar-shots.XXXXXX)"
books="$work/books"
mkdir -p "$books" "$work/config/Morvel"
cp "$top"/res/samples/*.tel "$books/"
printf '[Settings]\nDirectory=%s\n' "$books" > "$work/config/Morvel/ポルメナ.conf"
export XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM

xvfb=""
app=""
wm=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
. "$top/scripts/xvfb.sh"
start_xvfb "${SCREEN:-1280x800x24}" "$work/display"
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
fi

# Waits until a window whose name matches is mapped, gives it the keyboard (there is no window
# manager to do so) and a moment to paint.
wait_for() {
  local id
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)"
    if [ -n "$id" ]; then
      xdotool windowfocus --sync "$id"
      sleep 1
      echo "window: $(xdotool getwindowname "$id")"
      return 0
    fi
    sleep 0.1
  done
  echo "no window named '$1'" >&2
  return 1
}
# xwd leaves a dialog's window black on this X server; ImageMagick's import reads it as shown.
shot() { import -window root "$out/$1.png"; echo "$out/$1.png"; }
# Back to the main window once a dialog is gone (without a window manager nobody else does it).
back() { sleep 0.5; wait_for ' - ポルメナ$' >/dev/null; }
keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
start() {
  (cd "$books" && exec "$exe" "$@") &
  app=$!
}
stop() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
}

start R4.tel
wait_for 'ポルメナ'
shot main
keys alt+h a;  wait_for 'ﾊﾞｰｼﾞｮﾝ情報';     shot about;     keys Escape; back
keys alt+e i;  wait_for '電話番号の編集';   shot edit;      keys Escape; back
keys ctrl+o;   wait_for '電話帳の選択';     shot select
keys alt+d;    wait_for 'ﾃﾞｨﾚｸﾄﾘの指定';    shot directory; keys Escape
wait_for '電話帳の選択' >/dev/null;                         keys Escape; back
keys alt+e s;  wait_for 'ｱｸｾｽﾎﾟｲﾝﾄの検索';  shot find;      keys Escape; back
keys alt+s f;  wait_for 'フォント';         shot font;      keys Escape; back
# A change to an untitled phone book, then New: the save-changes question, and Yes asks for a name.
keys ctrl+n;   wait_for '無題 - ポルメナ' >/dev/null
keys alt+e i;  wait_for '電話番号の編集' >/dev/null
xdotool type --delay 50 'NEW'; keys Tab; xdotool type --delay 50 '0312345678'; keys Return; back
keys ctrl+n;   wait_for '^ポルメナ$';        shot save-changes
keys Return;   wait_for '保存';             shot save-file; keys Escape; back
keys alt+h h;  wait_for 'ヘルプ';           shot help
stop

# A phone book that cannot be read: a directory of that name.
mkdir "$books/R7.tel"
start R7.tel
wait_for 'ポルメナ'
shot file-error
stop
