#!/usr/bin/env bash
# Installs every Debian package the build and the tests need, and the editor's
# typeface. Safe to run again: what is already there is left as it is.
set -euo pipefail

# xdotool, openbox, x11-utils: tests drive the hosted editor with real X mouse
# and key events, also under a window manager.
# fonts-dejavu-core: the editor draws the characters its typeface lacks (the
# arrow of the header, the key symbols of the shortcuts card) from DejaVu Sans.
packages=(
    build-essential cmake ninja-build pkg-config
    juce-modules-source
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth fontconfig fonts-dejavu-core libx11-dev
    xdotool openbox x11-utils
)
# node and npm may come from outside Debian on some machines; keep those.
if ! command -v npm >/dev/null 2>&1; then
    packages+=(nodejs npm)
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
    "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The editor draws its text in "Mulish" (SIL Open Font License), which Debian
# does not package; the npm registry has its TTF files.
font_dir=/usr/local/share/fonts/truetype/mulish
if [ ! -f "$font_dir/Mulish-Regular.ttf" ] || [ ! -f "$font_dir/Mulish-Bold.ttf" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    (cd "$work" && npm pack --silent @expo-google-fonts/mulish@0.4.2 >/dev/null)
    tar -xzf "$work"/expo-google-fonts-mulish-0.4.2.tgz -C "$work" \
        package/400Regular/Mulish_400Regular.ttf package/700Bold/Mulish_700Bold.ttf
    "${sudo_cmd[@]}" mkdir -p "$font_dir"
    "${sudo_cmd[@]}" install -m 644 "$work/package/400Regular/Mulish_400Regular.ttf" "$font_dir/Mulish-Regular.ttf"
    "${sudo_cmd[@]}" install -m 644 "$work/package/700Bold/Mulish_700Bold.ttf" "$font_dir/Mulish-Bold.ttf"
    "${sudo_cmd[@]}" fc-cache -f "$font_dir" >/dev/null
fi
