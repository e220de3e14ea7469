#!/bin/sh
# Builds everything and runs every test: the normal build with all unit and
# GUI tests and the smoke run, the same tests again under ASan/UBSan, a bounded
# fuzz run of the data-file reader, and the benchmarks once.
#
# Each stage writes its whole output to build/logs/<stage>.log; the terminal
# gets one line per stage with its result, the tail of the log of a stage
# that failed, and the benchmarks' figures against their targets. Of the
# benchmarks' output only the lines they mark for it are shown: a line that
# starts with "==" (a heading or a summary), a target line (one holding
# "met", "MISSED" or "not measured"), and a section heading (a line that
# starts in the first column and ends with ":"). A missed speed target is
# reported and never fails the run. The exit status is 0 only when every
# stage passed.
set -eu
cd "$(dirname "$0")/.."
jobs="$(nproc)"
logs="build/logs"
mkdir -p "$logs"
gescheitert=""

# stufe TITLE LOG COMMAND...: runs COMMAND with its output in build/logs/LOG.log
# and prints TITLE; the caller prints the result with ok or fehlschlag.
stufe() {
    titel="$1"
    log="$logs/$2.log"
    shift 2
    printf '  %-42s ' "$titel"
    beginn="$(date +%s)"
    rc=0
    "$@" > "$log" 2>&1 || rc=$?
    sekunden=$(($(date +%s) - beginn))
    dauer="$((sekunden / 60))m$(printf '%02d' $((sekunden % 60)))s"
    return "$rc"
}

ok() {
    echo "ok, $dauer${1:+: $1}"
}

# fehlschlag [REASON]: prints the result of the stage that just failed and
# what in its log tells why: the output of the failed tests, the compiler's
# and CMake's errors, or else the end of the log.
fehlermuster=': (fatal )?error:|^CMake Error'
fehlschlag() {
    echo "FAILED, $dauer${1:+: $1}"
    if grep -q '^The following tests FAILED:' "$log"; then
        echo "     --- output of the failed tests in $log:"
        fehlgeschlagene_tests "$log" | tail -n 80 | sed 's/^/     | /'
        echo "     --- rerun them with: ctest --test-dir $testordner --rerun-failed --output-on-failure"
    elif grep -q -E "$fehlermuster" "$log"; then
        echo "     --- the errors in $log:"
        grep -E -B2 -A3 "$fehlermuster" "$log" | head -n 60 | sed 's/^/     | /'
    else
        echo "     --- last lines of $log:"
        tail -n 40 "$log" | sed 's/^/     | /'
    fi
    echo "     --- the full log is $log"
    gescheitert="$gescheitert; $titel"
}

# From a ctest log the lines of every failed test (--output-on-failure puts
# its output right after its result line) and the list at the end.
fehlgeschlagene_tests() {
    awk '
        /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / || /^ +Start +[0-9]+: / || /^[0-9]+% tests passed/ {
            zeigen = /\*\*\*/
        }
        /^The following tests FAILED:/ { zeigen = 1 }
        /^Errors while running CTest/ { zeigen = 0 }
        zeigen' "$1"
}

uebersprungen() {
    printf '  %-42s skipped (%s)\n' "$1" "$2"
}

# "73 tests passed" from ctest's summary, or its count of failed tests.
tests_zaehlen() {
    zeile="$(sed -n 's/^.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*$/\1 \2/p' "$1" |
        tail -n 1)"
    if [ -z "$zeile" ]; then
        echo "no test summary in the log"
    elif [ "${zeile% *}" -eq 0 ]; then
        echo "${zeile#* } tests passed"
    else
        echo "${zeile% *} of ${zeile#* } tests failed"
    fi
}

warnungen() {
    n="$(grep -c 'warning:' "$1" || true)"
    [ "$n" -eq 0 ] || echo "$n compiler warnings in the log"
}

echo "Kolibrax: building and testing everything; the full output of each stage is in $logs/"

if stufe "packages" deps sh tools/deps.sh; then
    ok "$(sed -n 's/^Installing: */installed /p' "$log")"
else
    fehlschlag
    echo "== FAILED: the packages the build needs could not be installed"
    exit 1
fi

bauen() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build -j"$jobs"
}
gebaut=0
if stufe "build" build bauen; then
    ok "$(warnungen "$log")"
    gebaut=1
else
    fehlschlag
fi

testen() {
    ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600
}
testordner=build
if [ $gebaut -eq 0 ]; then
    uebersprungen "unit, GUI and smoke tests" "the build failed"
elif stufe "unit, GUI and smoke tests" tests testen; then
    ok "$(tests_zaehlen "$log")"
else
    fehlschlag "$(tests_zaehlen "$log")"
fi

# Everything but the benchmarks, the smoke run included. The GUI tests get
# the LeakSanitizer suppressions of tools/lsan.supp (Qt's and the platform's
# own memory only) from their CTest environment.
asan_bauen() {
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKOLIBRAX_UI=ON -DKOLIBRAX_BENCH=OFF \
        -DKOLIBRAX_SANITIZE=ON && cmake --build build-asan -j"$jobs"
}
asan_testen() {
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900
}
if stufe "build with ASan and UBSan" asan-build asan_bauen; then
    ok "$(warnungen "$log")"
    testordner=build-asan
    if stufe "the same tests under ASan and UBSan" asan-tests asan_testen; then
        ok "$(tests_zaehlen "$log")"
    else
        fehlschlag "$(tests_zaehlen "$log")"
    fi
else
    fehlschlag
    uebersprungen "the same tests under ASan and UBSan" "their build failed"
fi

# The reader's large paths need large inputs: more than 256 records take a
# second read buffer, and from 3,448 records on the entries are cut from
# 2 MiB blocks, of which one holds 3,449. Without -max_len libFuzzer would
# stop at the largest seed; 3,600 records leave room above the 3,529 of
# seeds/viele_eintraege.kbx. (304, more than 32,000 entries, would take
# 29 MB inputs and is left to the store tests.)
fuzz_max_len=$((600 + 3600 * 912))
fuzzer="build-fuzz/tests/fuzz/fuzz_dateiEinlesen"
korpus="build-fuzz/korpus"
fuzz_bauen() {
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKOLIBRAX_UI=OFF -DKOLIBRAX_BENCH=OFF -DKOLIBRAX_FUZZ=ON &&
        cmake --build build-fuzz --target fuzz_dateiEinlesen -j"$jobs"
}
# The corpus is kept from run to run, merged down to the inputs that add
# coverage, since the large ones would otherwise pile up.
fuzzen() {
    mkdir -p "$korpus" &&
        "$fuzzer" -max_total_time="${KOLIBRAX_FUZZ_SEKUNDEN:-60}" -max_len="$fuzz_max_len" \
            -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/ \
            "$korpus" tests/fuzz/seeds &&
        echo "-- merging the corpus" && rm -rf "$korpus.neu" && mkdir "$korpus.neu" &&
        "$fuzzer" -merge=1 -max_len="$fuzz_max_len" -rss_limit_mb=2048 "$korpus.neu" "$korpus" &&
        rm -rf "$korpus" && mv "$korpus.neu" "$korpus"
}
# The fuzz run's part of its log, without the merge after it.
fuzz_lauf() {
    sed '/^-- merging the corpus/,$d' "$1"
}
# "3218 inputs in 61 s, no findings; coverage: 479 edges, 1708 features"
fuzz_bilanz() {
    laeufe="$(fuzz_lauf "$1" | sed -n 's/^stat::number_of_executed_units: *//p' | tail -n 1)"
    zeit="$(fuzz_lauf "$1" | sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' | tail -n 1)"
    deckung="$(fuzz_lauf "$1" | grep -a -E '^#[0-9]+.* cov: [0-9]+ ft: [0-9]+' | tail -n 1 |
        sed -n 's/.* cov: \([0-9]*\) ft: \([0-9]*\).*/coverage: \1 edges, \2 features/p')"
    fund="$(fuzz_lauf "$1" | sed -n 's/.*Test unit written to \(.*\)$/\1/p' | head -n 1)"
    if [ -n "$fund" ]; then
        befund="a finding after ${laeufe:-?} inputs, kept in $fund; repeat it with: $fuzzer $fund"
    else
        befund="${laeufe:-?} inputs in ${zeit:-?} s, no findings"
    fi
    echo "$befund${deckung:+; $deckung}"
}
if stufe "fuzzer build" fuzz-build fuzz_bauen; then
    ok "$(warnungen "$log")"
    if stufe "fuzzing the data-file reader" fuzz fuzzen; then
        ok "$(fuzz_bilanz "$log")"
    else
        fehlschlag "$(fuzz_bilanz "$log")"
    fi
else
    fehlschlag
    uebersprungen "fuzzing the data-file reader" "its build failed"
fi

# Qt wants a private runtime directory; the benchmarks and the programs they
# start get one of their own instead of a warning on every start.
laufzeit="$PWD/build/laufzeit-bench"
benchmarks() {
    rm -rf "$laufzeit" && mkdir -m 700 "$laufzeit" || return 1
    fehler=0
    for b in build/bench/bench_*; do
        [ -x "$b" ] || continue
        echo "-- $b"
        XDG_RUNTIME_DIR="$laufzeit" "$b" || { echo "-- $b exited with code $?"; fehler=1; }
    done
    return $fehler
}
# The lines the benchmarks mark for the reader, under the name of each program.
bench_auszug() {
    awk '
        /^-- build\/bench\/[^ ]*$/ { sub(/^-- build\/bench\//, ""); print "     " $0 ":"; next }
        /^==/ || /[[:space:]]met([[:space:]]|$)/ || /MISSED/ || /not measured/ || /^[^[:space:]-].*:$/ {
            print "       " $0
        }' "$1"
}
verfehlt() {
    grep -v '^==' "$1" | grep -c 'MISSED' || true
}
if [ $gebaut -eq 0 ]; then
    uebersprungen "benchmarks" "the build failed"
elif stufe "benchmarks" bench benchmarks; then
    ok
else
    fehlschlag "a benchmark program failed"
fi
if [ -s "$logs/bench.log" ] && [ $gebaut -eq 1 ]; then
    echo "     Figures against their targets (all of the output is in $logs/bench.log):"
    bench_auszug "$logs/bench.log"
    n="$(verfehlt "$logs/bench.log")"
    if [ "$n" -eq 0 ]; then
        echo "     Every speed target was met."
    else
        echo "     $n speed target(s) missed (marked MISSED above)."
    fi
    echo "     A missed speed target is only reported and never fails the run: the figures"
    echo "     depend on the machine and on what else runs on it."
fi

if [ -z "$gescheitert" ]; then
    echo "== all tests passed"
else
    echo "== FAILED:${gescheitert#;}"
    exit 1
fi
