#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The edit dialog under a real Japanese input method, checked once by hand (not part of make test):
# fcitx5 with mozc, then IBus with mozc, on a virtual X server, each inside a session bus of its own,
# typed into with xdotool, run as a user who is not root (mozc refuses to run as root). The fcitx5
# part decides the result; the IBus part reports what reached the fields. Run it as root from anywhere:
#   tests/ime/run-ime-check.sh [build directory]
# It installs what is missing, builds ime_check, creates the user for the run and removes it again,
# and ends every process it started by its id.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath -m "${1:-$top/build}")"
user=kolvar-ime

[ "$(id -u)" -eq 0 ] || { echo "Run as root: it installs packages and creates a user." >&2; exit 2; }

packages=(fcitx5 fcitx5-mozc fcitx5-frontend-qt6 ibus ibus-mozc xdotool xvfb x11-utils dbus libglib2.0-bin)
"$top/scripts/install-packages.sh" "${packages[@]}"

[ -f "$build/CMakeCache.txt" ] || cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target ime_check -j4 >/dev/null

# A fresh home every run: mozc learns from what is typed.
work="$(mktemp -d /tmp/kolvar-ime.XXXXXX)"
home="$work/home"
created_user=no
if ! id "$user" >/dev/null 2>&1; then
  useradd -M -d "$home" -U -s /usr/sbin/nologin "$user"
  created_user=yes
fi
mkdir -p "$home/.config/fcitx5" "$home/run"
chmod 700 "$home/run"
cat > "$home/.config/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
PROFILE
cp "$build/tests/ime/ime_check" "$top/tests/ime/ime-session.sh" "$top/tests/ime/ibus-session.sh" "$work/"
chown -R "$user:$user" "$work"
chmod 755 "$work"

display=":$((100 + RANDOM % 100))"
# setpriv and env each replace themselves by the command, which thus keeps the id it started with.
user_env=(setpriv --reuid="$user" --regid="$user" --init-groups env -i HOME="$home" XDG_RUNTIME_DIR="$home/run"
  PATH=/usr/bin:/bin DISPLAY="$display" LANG=C.UTF-8)

xvfb=""
cleanup() {
  if [ -n "$xvfb" ] && kill -0 "$xvfb" 2>/dev/null; then
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    echo "ended Xvfb $xvfb"
  fi
  # dbus-run-session ends its bus daemon as it returns; the daemon takes a moment to go.
  left=""
  for _ in $(seq 30); do
    left="$(pgrep -u "$user" | tr '\n' ' ' || true)"
    [ -z "$left" ] && break
    sleep 0.1
  done
  [ -z "$left" ] && echo "no process of $user is left" || echo "still running as $user: $left"
  if [ "$created_user" = yes ] && [ -z "$left" ]; then
    userdel "$user"
  fi
  rm -rf "$work"
}
trap cleanup EXIT

"${user_env[@]}" Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do "${user_env[@]}" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

status=0
echo "== fcitx5 =="
"${user_env[@]}" dbus-run-session -- bash "$work/ime-session.sh" "$work" || status=$?
echo "== IBus =="
"${user_env[@]}" dbus-run-session -- bash "$work/ibus-session.sh" "$work"
exit "$status"
