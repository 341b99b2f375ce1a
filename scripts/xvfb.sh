# SPDX-License-Identifier: MIT
# Sourced by the scripts that start the editor on a virtual X server.
# start_xvfb SCREEN FILE: starts Xvfb on a display number nobody uses (Xvfb writes it to FILE), waits
# until it answers, exports DISPLAY and sets xvfb to its process id.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$2" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$2" ] && break; sleep 0.1; done
  [ -s "$2" ] || { echo "Xvfb did not start." >&2; return 1; }
  export DISPLAY=":$(head -n 1 "$2")"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}
