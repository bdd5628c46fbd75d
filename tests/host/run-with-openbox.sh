#!/usr/bin/env bash
# Runs a command on a virtual screen of its own that a window manager
# (openbox) manages, as on a desktop: windows get frames and the manager
# decides where they go and which one has the keyboard focus.
set -euo pipefail

if [ -z "${OPENBOX_SCREEN_READY:-}" ]; then
    export OPENBOX_SCREEN_READY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT

# The manager announces itself on the root window once it runs.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

"$@"
