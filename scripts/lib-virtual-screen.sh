# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh
# Shared by the scripts that run the real program on a virtual screen (sourced, not run): a private Xvfb screen,
# a scratch folder that is removed on exit, and a wait for the main window.

# Starts a 1280x800 screen of its own and sets $display, $scratch and a trap that cleans both up (and $app, the
# program's process, once it is set).
start_virtual_screen() {
    scratch=$(mktemp -d)
    display=:$((80 + $$ % 19))
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    app=
    trap 'kill $app $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT INT TERM
    sleep 1
}

x() { DISPLAY=$display xdotool "$@"; }

# Prints the id of the main window once it is up: the splash is titled Pourwell too, but it is narrow.
wait_for_main_window() {
    for _ in $(seq 1 60); do
        for candidate in $(x search --onlyvisible --name '^Pourwell$' 2>/dev/null || true); do
            width=$(x getwindowgeometry "$candidate" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
            if [ "${width:-0}" -gt 600 ]; then
                echo "$candidate"
                return 0
            fi
        done
        sleep 0.5
    done
    return 1
}
