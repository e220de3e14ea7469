#!/bin/sh
# End-to-end run of the real program in a virtual X server: it reopens a
# prepared data file named by "Kolibrax.dat", shows its entries, and quits
# on Ctrl+Q with exit code 0, saving nothing.
#   smoke.sh PROGRAMM HILFE
# Every wait is bounded; on a timeout the program is killed and the run fails.
set -eu

if [ "${1:-}" != "--im-xserver" ]; then
    [ $# -eq 2 ] || { echo "usage: $0 PROGRAMM HILFE" >&2; exit 2; }
    for werkzeug in xvfb-run xdotool timeout; do
        command -v "$werkzeug" >/dev/null 2>&1 || {
            echo "FAIL: $werkzeug is missing (tools/deps.sh installs it)" >&2
            exit 1
        }
    done
    # The screen is given, so that the grab's colours do not hang on the
    # default of one xvfb-run version or another.
    exec timeout -k 10 300 xvfb-run -a -s "-screen 0 1280x1024x24" \
        sh "$0" --im-xserver "$1" "$2"
fi

absolut() { (cd "$(dirname "$1")" && printf '%s/%s' "$(pwd)" "$(basename "$1")"); }
programm="$(absolut "$2")"
hilfe="$(absolut "$3")"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS || true

arbeit="$(mktemp -d "${TMPDIR:-/tmp}/kolibrax-smoke.XXXXXX")"
pid=""
aufraeumen() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid" 2>/dev/null || true
    fi
}
trap aufraeumen EXIT

scheitern() {
    echo "FAIL: $*" >&2
    if [ -s "$arbeit/programm.log" ]; then
        echo "--- program output" >&2
        cat "$arbeit/programm.log" >&2
    fi
    echo "(files kept in $arbeit)" >&2
    exit 1
}

cd "$arbeit"
# A private runtime directory of the run's own, whoever starts it: Qt wants
# one (0700) and warns without it.
mkdir -m 700 laufzeit
export XDG_RUNTIME_DIR="$arbeit/laufzeit"
datendatei="$arbeit/notizen.kbx"
zeilen="$("$hilfe" datei "$datendatei")" || scheitern "could not write the data file"
printf '%s' "$datendatei" > Kolibrax.dat
cp "$datendatei" vorher.kbx
cp Kolibrax.dat vorher.dat

"$programm" > programm.log 2>&1 &
pid=$!

# The caption carries the path only once the data file has been read.
erwartet="Ombra Co  Kolibrax 1.0   -$datendatei-"
fenster=""
titel=""
i=0
while [ $i -lt 120 ]; do
    kill -0 "$pid" 2>/dev/null || scheitern "the program ended before showing its window"
    for kandidat in $(timeout 10 xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
        name="$(timeout 10 xdotool getwindowname "$kandidat" 2>/dev/null || true)"
        case "$name" in
            *Kolibrax*) fenster="$kandidat"; titel="$name" ;;
        esac
    done
    [ "$titel" = "$erwartet" ] && break
    sleep 0.5
    i=$((i + 1))
done
[ -n "$fenster" ] || scheitern "no visible Kolibrax window within 60 s"
[ "$titel" = "$erwartet" ] || scheitern "caption is \"$titel\", expected \"$erwartet\""
echo "caption: $titel"

# The rows: the grab is retried for a while, as the first paint may lag.
i=0
until "$hilfe" bild "$fenster" "$zeilen" "$arbeit/fenster.png" > bild.log 2>&1; do
    i=$((i + 1))
    if [ $i -ge 20 ]; then
        cat bild.log >&2
        scheitern "the table does not show $zeilen filled rows"
    fi
    sleep 0.5
done
tail -n 1 bild.log

# Ctrl+Q: give the window the input focus, press the keys, and press again
# only while the program still runs (a press can be lost before the focus lands).
versuch=0
while kill -0 "$pid" 2>/dev/null; do
    [ $versuch -lt 4 ] || break
    versuch=$((versuch + 1))
    timeout 10 xdotool windowfocus --sync "$fenster" 2>/dev/null || true
    timeout 10 xdotool key --clearmodifiers ctrl+q 2>/dev/null || true
    j=0
    while [ $j -lt 20 ] && kill -0 "$pid" 2>/dev/null; do
        sleep 0.5
        j=$((j + 1))
    done
done
if kill -0 "$pid" 2>/dev/null; then
    scheitern "the program is still running 40 s after Ctrl+Q"
fi
rc=0
wait "$pid" || rc=$?
pid=""
[ "$rc" -eq 0 ] || scheitern "the program exited with code $rc"
echo "quit on Ctrl+Q (press $versuch), exit code 0"

# Qt complains on stderr about a runtime directory it cannot use.
if grep -q 'XDG_RUNTIME_DIR\|runtime directory' programm.log; then
    scheitern "the program warned about its runtime directory"
fi

cmp -s "$datendatei" vorher.kbx || scheitern "the data file changed, though nothing was saved"
cmp -s Kolibrax.dat vorher.dat || scheitern "the pointer file changed, though nothing was saved"

cd /
rm -rf "$arbeit"
echo "smoke run passed"
