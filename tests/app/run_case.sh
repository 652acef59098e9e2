#!/bin/sh
# Runs the sinkhole program once and checks its exit code and what it printed.
#   run_case.sh [--display] CODE STDOUT STDERR_LINES STDERR_PATTERN STDOUT_PATTERN PROGRAM ARGS...
# CODE          the exit code expected
# STDOUT        where the program's standard output goes: a file (/dev/full), "keep" to check
#               it, or "empty" to check that nothing is written to it
# STDERR_LINES  how many lines the program writes to stderr, or "any"
# *_PATTERN     an extended regular expression some line must match; "-" for no check
# --display     run under xvfb-run (exits 77, skipped, when it is not installed)
# The saved data and the cache go to a fresh folder, which @TMP@ in ARGS names.
set -u
display=
if [ "$1" = "--display" ]; then
    display=1
    shift
fi
code=$1 stdout=$2 lines=$3 errPattern=$4 outPattern=$5
shift 5

if [ -n "$display" ] && ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: skipping"
    exit 77
fi

. "$(dirname "$0")/case_work.sh"
case_work case

program=$1
shift
for argument in "$@"; do
    shift
    set -- "$@" "$(printf '%s' "$argument" | sed "s|@TMP@|$work|g")"
done
if [ -n "$display" ]; then
    # The X authority file lives in the case's own folder: xvfb-run's own
    # temporary folder is sometimes not empty when it removes it, and it then
    # exits 5 in place of the program's code.
    set -- xvfb-run -a -f "$work/Xauthority" -s "-screen 0 720x1280x24" "$program" "$@"
else
    set -- "$program" "$@"
fi
expectEmpty=
[ "$stdout" = "empty" ] && expectEmpty=1 stdout=keep
[ "$stdout" = "keep" ] && stdout="$work/stdout"

"$@" >"$stdout" 2>"$work/stderr"
actual=$?

failed=
if [ "$actual" -ne "$code" ]; then
    echo "exit code $actual, expected $code"
    failed=1
fi
if [ "$lines" != "any" ] && [ "$(wc -l <"$work/stderr")" -ne "$lines" ]; then
    echo "expected $lines lines on stderr"
    failed=1
fi
if [ "$errPattern" != "-" ] && ! grep -Eq -- "$errPattern" "$work/stderr"; then
    echo "no line of stderr matches: $errPattern"
    failed=1
fi
if [ -n "$expectEmpty" ] && [ -s "$work/stdout" ]; then
    echo "expected nothing on stdout"
    failed=1
fi
if [ "$outPattern" != "-" ] && ! grep -Eq -- "$outPattern" "$work/stdout"; then
    echo "no line of stdout matches: $outPattern"
    failed=1
fi
if [ -n "$failed" ]; then
    echo "--- command: $*"
    echo "--- stderr:"
    cat "$work/stderr"
    if [ -f "$work/stdout" ]; then
        echo "--- stdout:"
        cat "$work/stdout"
    fi
    exit 1
fi
exit 0
