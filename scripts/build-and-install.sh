#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the Release VST3 and installs it
# into ~/.vst3, where Linux hosts look for VST3 plug-ins.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build_dir=build/release
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_TESTS=OFF
cmake --build "$build_dir" --target VantorUpmix_VST3

bundle="$build_dir/builds/VantorUpmix_artefacts/Release/VST3/Vantor Upmix.vst3"
mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Vantor Upmix.vst3"
cp -R "$bundle" "$HOME/.vst3/"
echo "Installed: $HOME/.vst3/Vantor Upmix.vst3"
