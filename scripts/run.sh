#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zandrel_install_deps

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DZANDREL_BUILD_TESTS=OFF -DZANDREL_BUILD_BENCH=OFF
cmake --build "$build" --parallel --target zandrel
exec "$build/zandrel" "$@"
