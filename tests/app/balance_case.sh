#!/bin/sh
# The balance report: every stage is played with each seed in child processes,
# a line per stage is printed when the output is no terminal, and the table,
# balance.svg and balance.json are written; a stop signal ends every child
# and what has finished is printed.
#   balance_case.sh PROGRAM
set -u
program=$1

. "$(dirname "$0")/case_work.sh"
case_work balance-case

count=$("$program" --headless --stage 999 2>&1 | sed -n 's/.* from 1 to \([0-9]*\) (the stages .*/\1/p')
[ -n "$count" ] || fail "cannot learn the number of stages"

"$program" --balance --seeds 2 --skill 1 --jobs 2 --out "$work/report" >"$work/balance.out" 2>"$work/balance.err" ||
    fail "the balance run fails"
[ "$(grep -c '^skill 1.00  stage *[0-9]*: 2 runs, [0-2] won$' "$work/balance.out")" -eq "$count" ] ||
    fail "not a progress line per stage"
[ "$(grep -Ec '^ +[0-9]+ +2 +[0-9]+% ' "$work/balance.out")" -eq "$count" ] || fail "not a table line per stage"
grep -q "^balance: $((count * 2)) of $((count * 2)) runs finished in " "$work/balance.out" || fail "no closing line"
grep -q '</svg>' "$work/report/balance.svg" || fail "no balance.svg"
grep -q "\"finished\": $((count * 2))," "$work/report/balance.json" || fail "no balance.json with every run"
[ -s "$work/balance.err" ] && fail "the balance run wrote to stderr"

# Only the parent gets the signal: it ends its children itself. The children
# are forks of it: their command line names this case's folder.
env --default-signal=INT "$program" --balance --seeds 20 --jobs 2 --out "$work/stopped" >"$work/stopped.out" 2>"$work/stopped.err" &
pid=$!
until grep -q 'runs, ' "$work/stopped.out"; do
    kill -0 $pid 2>/dev/null || fail "the balance run ended before a stage finished"
    sleep 0.1
done
kill -s INT $pid
wait $pid
code=$?
[ "$code" -eq 130 ] || fail "exit code $code after SIGINT, expected 130"
grep -Eq '^balance: [0-9]+ of [0-9]+ runs finished' "$work/stopped.out" || fail "what has finished is not printed"
grep -Eq "^balance: $((count * 40)) of " "$work/stopped.out" && fail "every run finished: the signal did not stop them"
sleep 0.5
pgrep -f "$work/stopped" >/dev/null && fail "a child is left running"
exit 0
