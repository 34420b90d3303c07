#!/usr/bin/env bash
# play.sh BUILD_DIR, inside an X display: plays the real game with the real mouse and keys, and closes it.
set -euo pipefail
build=$1
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -9 "$game"; rm -rf "$data"' EXIT

fail() {
    tail -n 40 "$data/log"
    echo "FAILED: $1"
    exit 1
}

# refused WHAT COMMAND...: it must end with one line and an error status.
refused() {
    ! "${@:2}" >"$data/log" 2>&1 || fail "$1 was accepted"
    [[ $(wc -l <"$data/log") == 1 ]] || fail "$1 did not get one line"
}

# until_event PATTERN [COMMAND...]: repeats the command until the game has reported that event.
until_event() {
    for _ in {1..600}; do
        if grep -qiE "$1" "$data/analytics.jsonl" 2>/dev/null; then return; fi
        kill -0 "$game" || fail "the game ended while waiting for $1"
        "${@:2}"
        sleep 0.5
    done
    fail "no $1"
}

press_race_button() { xdotool mousemove --window "$window" 560 328 click 1; }
hold_gas() { xdotool keyup Up keydown Up; }

refused "an unknown option" "$build/zorv-stunts" --wheelie
refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$build/zorv-stunts" --data-dir "$data"
refused "no GL driver" env LIBGL_DRIVERS_PATH="$data" __EGL_VENDOR_LIBRARY_FILENAMES="$data" "$build/zorv-stunts" --data-dir "$data"

# A player who has reached the second level.
printf 'home\npref GasStationThemeHighestLevel 2\n' | "$build/zorv-drive" --data-dir "$data" - 2>"$data/log"
rm "$data/analytics.jsonl"
echo '{"ads": {"behaviour": "Empty"}}' >"$data/services.json"

cd /
# It finds no sound card, whatever this computer has.
ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null SDL_VIDEODRIVER=x11 "$build/zorv-stunts" --data-dir "$data" --size 640x360 2>"$data/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Zorv Stunts') || fail "no window"
xdotool windowfocus "$window"

until_event level_all_start press_race_button
until_event 'level_all_failed|level_up' hold_gas
xdotool keyup Up

kill -TERM "$game"
wait "$game" || fail "it did not end cleanly"
game=
! grep '^error:' "$data/log" | grep -i failure || fail "a callback failed"
[[ $(grep -cE 'no sound device|^ALSA' "$data/log") == 1 ]] || fail "no sound device did not get one line"
grep -qE '"Energy": ?19' "$data/prefs.json" || fail "the race's energy was not stored"
