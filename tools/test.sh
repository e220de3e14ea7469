#!/bin/sh
# Builds everything and runs every test: the normal build with all unit and
# GUI tests and the smoke run, the same tests again under ASan/UBSan, a bounded
# fuzz run of the data-file reader, and the benchmarks once.
set -eu
cd "$(dirname "$0")/.."
sh tools/deps.sh
jobs="$(nproc)"

echo "== build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

echo "== store and window tests with AddressSanitizer and UndefinedBehaviorSanitizer"
# Everything but the benchmarks, the smoke run included. The GUI tests get
# the LeakSanitizer suppressions of tools/lsan.supp (Qt's and the platform's
# own memory only) from their CTest environment.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKOLIBRAX_UI=ON -DKOLIBRAX_BENCH=OFF -DKOLIBRAX_SANITIZE=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900

echo "== fuzzing the data-file reader"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKOLIBRAX_UI=OFF -DKOLIBRAX_BENCH=OFF -DKOLIBRAX_FUZZ=ON
cmake --build build-fuzz --target fuzz_dateiEinlesen -j"$jobs"
korpus="build-fuzz/korpus"
mkdir -p "$korpus"
build-fuzz/tests/fuzz/fuzz_dateiEinlesen -max_total_time="${KOLIBRAX_FUZZ_SEKUNDEN:-60}" \
    -rss_limit_mb=2048 -artifact_prefix=build-fuzz/ "$korpus" tests/fuzz/seeds

echo "== benchmarks"
for b in build/bench/bench_*; do
    [ -x "$b" ] || continue
    echo "-- $b"
    "$b"
done
echo "== all tests passed"
