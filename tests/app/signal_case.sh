#!/bin/sh
# Stops a run of the sinkhole program with a signal once it plays, and checks
# that it ends in order (its closing lines are printed) with the shell's code
# for the signal, and that the saved data is intact: the next run opens it
# without a word and starts at the stage the stopped run had reached.
#   signal_case.sh [--display] SIGNAL CODE PROGRAM
# SIGNAL   INT or TERM
# CODE     the exit code expected (130, 143)
# --display  the run plays in a window under xvfb-run (exits 77, skipped, when it is
#            not installed); else headless
set -u
if [ "$1" = "--display" ]; then
    shift
    if ! command -v xvfb-run >/dev/null 2>&1; then
        echo "xvfb-run is not installed: skipping"
        exit 77
    fi
    xauth=$(mktemp -d "${TMPDIR:-/tmp}/sinkhole-xauth-XXXXXX") || exit 1
    # The X authority file lives in a folder of its own (see run_case.sh).
    xvfb-run -a -f "$xauth/Xauthority" -s "-screen 0 720x1280x24" sh "$0" --window "$@"
    result=$?
    rm -rf "$xauth"
    exit $result
fi
window=
if [ "$1" = "--window" ]; then
    window=1
    shift
fi
signal=$1 code=$2 program=$3

. "$(dirname "$0")/case_work.sh"
case_work signal

# The number of the stage after `stage` (won) in content of `count` stages.
following() { echo $(($1 % $2 + 1)); }
count=$("$program" --headless --stage 999 2>&1 | sed -n 's/.* from 1 to \([0-9]*\) (the stages .*/\1/p')
[ -n "$count" ] || fail "cannot learn the number of stages"

# A shell starts a job in the background with SIGINT ignored (without job
# control); env gives the program the default back, as a terminal's job has it.
if [ -n "$window" ]; then
    # The window's first line says it is open; the frame statistics are its last.
    started='^sinkhole: ' ended='^frame stats: '
    env --default-signal=INT "$program" --autoplay --stage 1 --frames 100000 --frame-stats \
        >"$work/stdout" 2>"$work/stderr" &
else
    # A stage line says the player plays; the summary is the last line. The
    # stages are many more than are played before the signal arrives.
    started='^stage ' ended='^summary: '
    env --default-signal=INT "$program" --headless --autoplay --stage 1 --stages 1000 \
        >"$work/stdout" 2>"$work/stderr" &
fi
pid=$!
until grep -Eq "$started" "$work/stdout"; do
    kill -0 $pid 2>/dev/null || fail "the program ended before it played"
    sleep 0.1
done
kill -s "$signal" $pid
wait $pid
actual=$?

[ "$actual" -eq "$code" ] || fail "exit code $actual after SIG$signal, expected $code"
grep -Eq "$ended" "$work/stdout" || fail "no line of stdout matches '$ended': the run did not end in order"
grep -q '^summary: 1000 stages' "$work/stdout" && fail "the run played all its stages: the signal did not stop it"

# The stage the stopped run saved: the one after its last won stage, or its
# last lost one again; headless runs print each stage.
last=$(grep '^stage ' "$work/stdout" | tail -n 1)
expected=
if [ -n "$last" ]; then
    number=$(echo "$last" | awk '{ print $2 }')
    case "$last" in
        *" won "*) expected=$(following "$number" "$count") ;;
        *) expected=$number ;;
    esac
fi
"$program" --headless --autoplay --stages 1 >"$work/next-stdout" 2>"$work/next-stderr"
next=$?
[ "$next" -eq 0 ] || fail "the next run exits $next"
grep -q "store '" "$work/next-stderr" && fail "the next run has something to say about the saved data"
if [ -n "$expected" ]; then
    grep -Eq "^stage +$expected " "$work/next-stdout" || fail "the next run does not start at stage $expected"
fi
exit 0
