#!/bin/sh
# Builds Kolibrax and starts it in the directory this script was called from
# (the program remembers its last data file in "Kolibrax.dat" there).
set -eu
start="$(pwd)"
cd "$(dirname "$0")/.."
sh tools/deps.sh --run
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DKOLIBRAX_BENCH=OFF -DKOLIBRAX_TESTS=OFF
cmake --build build-run --target kolibrax -j"$(nproc)"
programm="$(pwd)/build-run/ui/kolibrax"
cd "$start"
exec "$programm"
