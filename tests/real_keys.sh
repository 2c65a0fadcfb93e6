#!/usr/bin/env bash
# real_keys.sh HOME: works the program installed in HOME with real key strokes, through the X
# server of $DISPLAY (run it under xvfb-run). The scripted user cannot show that the window system
# lets the keys through: a toolkit or a desktop may keep F10 or Alt+letter for itself.
set -euo pipefail

home=$1
unset WAYLAND_DISPLAY
"$home/zqa12" "$home/SAMPDATA" &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT

fail() {
  echo "real_keys: $1" >&2
  exit 1
}

# eventually WHAT COMMAND...
eventually() {
  local what=$1 try
  shift
  for try in {1..300}; do
    if "$@"; then return; fi
    sleep 0.1
  done
  fail "gave up waiting for $what"
}

window() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
shown() { window "$1" >/dev/null; }
gone() { ! shown "$1"; }
ended() { ! kill -0 $program 2>/dev/null; }

# Without a window manager nobody else gives a new window the focus.
enter() {
  eventually "the window \"$1\"" shown "$1"
  xdotool windowfocus --sync "$(window "$1" | tail -n 1)"
}

main=' - Quillet Accounting$'
form='Shipping'
box='^Quillet Accounting$'

enter "$main"
xdotool key alt+e t s
enter "$form"

xdotool key F1
enter '^Help: '
xdotool key Escape
eventually "Esc to close the help" gone '^Help: '
enter "$form"

xdotool type 'barge'
xdotool key Return
xdotool type 'Typed through X'
xdotool key F10
eventually "F10 to save the record" grep -rqaF 'Typed through X' "$home/SAMPDATA"

xdotool key Escape
eventually "Esc to close the form" gone "$form"
enter "$main"
xdotool key Escape
enter "$box"
xdotool key y
eventually "the program to end" ended
wait $program || fail "the program ended with status $?"
echo "Real key strokes reach the menus and the forms."
