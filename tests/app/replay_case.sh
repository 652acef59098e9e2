#!/bin/sh
# Records a run of five stages by the built-in player and plays it back: the
# replay prints the recorded run's stage lines and final state byte for byte,
# headless and (with --display, under xvfb-run, a run of one stage, which a
# window draws frame by frame) in a window, and saves nothing
# to the player's data; a run recorded in a window replays headless to the
# same final state. Recordings of another format version or other
# content, cut short or not recordings at all are refused in one line.
#   replay_case.sh [--display] PROGRAM CONTENT_FOLDER
# --display  also replays in a window (exits 77, skipped, when xvfb-run is not installed)
set -u
display=
if [ "$1" = "--display" ]; then
    display=1
    shift
    if ! command -v xvfb-run >/dev/null 2>&1; then
        echo "xvfb-run is not installed: skipping"
        exit 77
    fi
fi
program=$1 content=$2

. "$(dirname "$0")/case_work.sh"
case_work replay
data="$work/data/sinkhole"

# What a replay must repeat: every line but the summary, whose memory figures are the process's own.
played() { grep -v '^summary: ' "$1"; }

stages=5
[ -n "$display" ] && stages=1
"$program" --headless --autoplay --stages $stages --seed 4 --record "$work/run.rec" >"$work/record.out" 2>"$work/record.err" ||
    fail "the recorded run fails"
[ "$(grep -c '^stage ' "$work/record.out")" -eq $stages ] || fail "the recorded run did not play $stages stages"
grep -Eq '^final state: [0-9a-f]{16}$' "$work/record.out" || fail "the recorded run prints no final state"
cp "$data/store.db" "$work/player.db"

if [ -n "$display" ]; then
    xvfb-run -a -f "$work/Xauthority" -s "-screen 0 720x1280x24" \
        "$program" --replay "$work/run.rec" >"$work/window.out" 2>"$work/window.err" || fail "the replay in a window fails"
    # The window's first line names the renderer.
    played "$work/record.out" >"$work/expected.txt"
    grep -v '^sinkhole: ' "$work/window.out" >"$work/window.txt"
    cmp -s "$work/expected.txt" "$work/window.txt" || fail "the replay in a window differs from the recorded run"
    # A run recorded in a window, its frames as long as they really were, replays headless.
    xvfb-run -a -f "$work/Xauthority" -s "-screen 0 720x1280x24" \
        "$program" --autoplay --frames 600 --record "$work/window.rec" >"$work/window-record.out" 2>"$work/window-record.err" ||
        fail "the run recorded in a window fails"
    cp "$data/store.db" "$work/player.db"
    "$program" --headless --replay "$work/window.rec" >"$work/window-replay.out" 2>"$work/window-replay.err" ||
        fail "the replay of the run recorded in a window fails"
    [ "$(grep '^final state: ' "$work/window-record.out")" = "$(grep '^final state: ' "$work/window-replay.out")" ] ||
        fail "the replay of the run recorded in a window ends in another state"
else
    "$program" --headless --replay "$work/run.rec" >"$work/replay.out" 2>"$work/replay.err" || fail "the replay fails"
    played "$work/record.out" >"$work/expected.txt"
    played "$work/replay.out" >"$work/replayed.txt"
    cmp -s "$work/expected.txt" "$work/replayed.txt" || fail "the replay's lines differ from the recorded run's"

    # Refusals, each one line naming what is wrong.
    refused() {
        name=$1 pattern=$2
        shift 2
        "$program" --headless "$@" >"$work/$name.out" 2>"$work/$name.err"
        code=$?
        [ "$code" -eq 1 ] || fail "$name: exit code $code, expected 1"
        [ "$(wc -l <"$work/$name.err")" -eq 1 ] || fail "$name: not one line on stderr"
        grep -Eq -- "$pattern" "$work/$name.err" || fail "$name: stderr does not match $pattern"
    }
    # The format version is the u32 after the 8-byte name.
    { head -c 8 "$work/run.rec"; printf '\002'; tail -c +10 "$work/run.rec"; } >"$work/version.rec"
    refused version "^sinkhole: cannot replay '.*version.rec': it is of format version 2, this sinkhole reads version 1$" \
        --replay "$work/version.rec"
    cp -r "$content" "$work/content"
    echo " " >>"$(find "$work/content" -name '*.json' | head -n 1)"
    refused content "^sinkhole: cannot replay '.*run.rec': it was recorded with content [0-9a-f]{16}, this content \\('.*content'\\) is [0-9a-f]{16}$" \
        --replay "$work/run.rec" --content-dir "$work/content"
    head -c 100 "$work/run.rec" >"$work/short.rec"
    refused short "^sinkhole: cannot replay '.*short.rec': the file is cut short in .* at byte [0-9]+$" --replay "$work/short.rec"
    head -c 300 /dev/urandom >"$work/garbage.rec"
    refused garbage "^sinkhole: cannot replay '.*garbage.rec': it is not a sinkhole recording \\(no \"SHREPLAY\" at byte 0\\)$" \
        --replay "$work/garbage.rec"
fi

# The replay used saved data of its own, and left none behind.
cmp -s "$data/store.db" "$work/player.db" || fail "the replay changed the player's saved data"
ls "$data" | grep -q '^replay-' && fail "the replay left its saved data behind"
exit 0
