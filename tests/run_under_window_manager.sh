#!/usr/bin/env bash
# run_under_window_manager.sh TEST_PROGRAM ARGS...: runs the test program on the xcb platform of an
# Xvfb of its own (1024 x 768) with a window manager (openbox or xfwm4, whichever is installed).
# Without Xvfb or a window manager it says so and exits 77 (ctest counts the entry as skipped).
set -u
wm=$(command -v openbox || command -v xfwm4 || true)
if ! command -v Xvfb >/dev/null || [ -z "$wm" ]; then
  echo "no Xvfb or no window manager (openbox, xfwm4): the tests under a window manager are skipped"
  exit 77
fi
rt=$(mktemp -d); chmod 700 "$rt"
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$rt/display" 2>/dev/null & xvfb=$!
for _ in $(seq 100); do [ -s "$rt/display" ] && break; sleep 0.1; done
display=:$(head -n1 "$rt/display")
DISPLAY=$display "$wm" >/dev/null 2>&1 & manager=$!
sleep 1
DISPLAY=$display XDG_RUNTIME_DIR=$rt QT_QPA_PLATFORM=xcb CORVANE_TEST_WINDOW_MANAGER=1 "$@"
rc=$?
kill "$manager" "$xvfb" 2>/dev/null
wait "$manager" "$xvfb" 2>/dev/null
rm -rf "$rt"
exit $rc
