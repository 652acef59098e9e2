#!/bin/sh
# Plays with saved data whose writes start to fail, as on a disk that fills
# during play, and checks that the run stops after the frame with exit code 1
# and one line naming the folder and the reason, and that the progress saved
# before is intact: the next run starts at the stage that could not be saved.
# The failure is real: the kernel refuses to let a file grow past the size
# limit (prlimit) with EFBIG, "File too large", which the program is told of
# (SIGXFSZ is ignored) instead of being killed.
#   full_store_case.sh [--display] PROGRAM
# --display  the failing run plays in a window under xvfb-run (exits 77, skipped,
#            when it is not installed) and its saved data is a fresh one, whose
#            first writes fail; else headless, on saved data of an earlier run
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
program=$1

. "$(dirname "$0")/case_work.sh"
case_work full
folder="$XDG_DATA_HOME/sinkhole"

# The store's shared-memory index takes 32 KiB; past that its write-ahead log
# holds a few commits (about 4 KiB each) before the next cannot be written.
limit=32768
trap '' XFSZ
stages=200
if [ -n "$display" ]; then
    xvfb-run -a -f "$work/Xauthority" -s "-screen 0 720x1280x24" \
        prlimit --fsize=$limit "$program" --autoplay --frames 120 >"$work/stdout" 2>"$work/stderr"
    actual=$?
else
    "$program" --headless --autoplay --stages 1 >"$work/first-stdout" 2>"$work/first-stderr" ||
        fail "the first run, without a limit, fails"
    prlimit --fsize=$limit "$program" --headless --autoplay --stages $stages >"$work/stdout" 2>"$work/stderr"
    actual=$?
    # On fresh saved data the first writes fail: the run ends before a stage
    # is played, and its summary names no stage it did not play.
    XDG_DATA_HOME="$work/fresh" prlimit --fsize=$limit "$program" --headless --autoplay --stages $stages \
        >"$work/fresh-stdout" 2>"$work/fresh-stderr"
    fresh=$?
    [ "$fresh" -eq 1 ] || fail "on fresh saved data: exit code $fresh, expected 1"
    grep -q "^summary: 0 stages" "$work/fresh-stdout" || fail "on fresh saved data: a stage was played"
    grep -q "after the first stage" "$work/fresh-stdout" && fail "the summary tells of a first stage never played"
fi
trap - XFSZ

[ "$actual" -eq 1 ] || fail "exit code $actual, expected 1"
grep -Fxq "sinkhole: cannot save the game in '$folder': disk I/O error (File too large)" "$work/stderr" ||
    fail "no line of stderr names the folder and the reason"
[ "$(grep -c '^sinkhole: ' "$work/stderr")" -eq 1 ] || fail "the program's own message is not one line"
grep -q "^summary: $stages stages" "$work/stdout" && fail "the run played all its stages"

"$program" --headless --autoplay --stages 1 >"$work/next-stdout" 2>"$work/next-stderr"
next=$?
[ "$next" -eq 0 ] || fail "the next run exits $next"
grep -q "store '" "$work/next-stderr" && fail "the next run has something to say about the saved data"
if [ -z "$display" ]; then
    # The stage to start at: the last one the failing run played, whose saving
    # failed; when it played none, the one the first run saved (the next after
    # a won stage, a lost one again).
    last=$(grep '^stage ' "$work/stdout" | tail -n 1 | awk '{ print $2 }')
    if [ -z "$last" ]; then
        first=$(grep '^stage ' "$work/first-stdout" | tail -n 1)
        last=$(echo "$first" | awk '{ print $2 }')
        case "$first" in *" won "*) last=$((last + 1)) ;; esac
    fi
    grep -Eq "^stage +$last " "$work/next-stdout" || fail "the next run does not start at stage $last"
fi
exit 0
