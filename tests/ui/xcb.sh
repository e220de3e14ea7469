#!/bin/sh
# Runs one Qt Test program on the xcb platform in a virtual X server of its
# own, for faults that only show with a real X server and real X key events.
#   xcb.sh PROGRAMM [ARGUMENTE...]
# The run is bounded; the program's exit code is the script's.
set -eu

if [ "${1:-}" != "--im-xserver" ]; then
    [ $# -ge 1 ] || { echo "usage: $0 PROGRAMM [ARGUMENTE...]" >&2; exit 2; }
    for werkzeug in xvfb-run xdotool timeout; do
        command -v "$werkzeug" >/dev/null 2>&1 || {
            echo "FAIL: $werkzeug is missing (tools/deps.sh installs it)" >&2
            exit 1
        }
    done
    exec timeout -k 10 200 xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" --im-xserver "$@"
fi
shift

export QT_QPA_PLATFORM=xcb
# Qt's own theme for plain X: its key bindings are those of X11 (Ctrl+E is
# the end of a line), the ones a desktop's theme takes over as well.
unset QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS || true
exec "$@"
