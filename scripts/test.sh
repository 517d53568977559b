#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test, once in the C locale and once in a German one.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zandrel_install_deps

build=build/asan
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DZANDREL_SANITIZE=address,undefined \
  -DZANDREL_WERROR=ON
cmake --build "$build" --parallel

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc)

echo "== Tests (C locale)"
LANG=C.UTF-8 LC_ALL=C.UTF-8 ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
echo "== Tests (de_DE.UTF-8)"
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
