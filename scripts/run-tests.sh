#!/usr/bin/env bash
# Sets up the machine, builds everything once (plug-in, tests, benchmarks) and
# runs every test. GUI tests need a display, so the suite runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build_dir=build/tests
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir"

# install-deps.sh has installed the "Mulish" typeface: a test that finds it
# missing fails here (a developer's own ctest run skips it). A build that
# registered no tests fails rather than passes.
export VANTOR_REQUIRE_MULISH=1
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)"

# The sanitizer build: clang with libFuzzer and the address and
# undefined-behaviour sanitizers. The editor's lifecycle tests and the
# processor's and the engine's tests run in it once; the state restore fuzzer
# runs for about a minute on top of the committed seed corpus. A crash, a hang
# or a sanitizer report fails the run: the first report stops the program.
fuzz_dir=build/fuzz
cmake -S tests/fuzz -B "$fuzz_dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build "$fuzz_dir"
export ASAN_OPTIONS=halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
xvfb-run -a -s "-screen 0 1280x1024x24" "$fuzz_dir/vantor_editor_lifecycle"
xvfb-run -a -s "-screen 0 1280x1024x24" "$fuzz_dir/vantor_processor_sanitized_tests"
"$fuzz_dir/vantor_engine_sanitized_tests"
fuzz_corpus=$(mktemp -d)
"$fuzz_dir/vantor_state_fuzzer" -max_total_time=60 -max_len=8192 -timeout=10 \
    -dict=tests/fuzz/state.dict -artifact_prefix="$fuzz_dir/" "$fuzz_corpus" tests/fuzz/corpus
rm -rf "$fuzz_corpus"
