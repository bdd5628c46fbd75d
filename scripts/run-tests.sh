#!/usr/bin/env bash
# Sets up the machine, builds everything once (plug-in, tests, benchmarks) and
# runs every test. GUI tests need a display, so the suite runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build_dir=build/tests
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir"

xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
