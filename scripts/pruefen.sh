#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests: the gcc
# build, the same tests once more in a foreign locale and time zone, the whole
# suite built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a bounded fuzz run of the map-file reader.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/einrichten.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Tests"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARDOLIN_BENCHMARKS=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 300

# Each test program fixes the locale and display it relies on; the program
# itself must work in any locale (here Arabic digits) and with any TZ (here a
# rule 14 hours ahead of UTC rather than a zone name, as TZ may hold).
echo "== Tests mit arabischer Sprache und TZ <+14>-14"
LC_ALL=ar_EG.UTF-8 TZ='<+14>-14' \
  ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 300

echo "== Tests mit clang und Sanitizern"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKARDOLIN_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600

if [ -f fuzz/CMakeLists.txt ]; then
  echo "== Fuzzing"
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARDOLIN_NUR_KERN=ON \
    -DKARDOLIN_TESTS=OFF -DKARDOLIN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
  cmake --build build-fuzz -j "$jobs"
  bash fuzz/laufen.sh build-fuzz
fi
