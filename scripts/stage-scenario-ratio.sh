#!/usr/bin/env bash
# Prints the engine's time on the stage scenario as a ratio of bare Bullet's,
# per runner count, from the console output of bench_physics (a file, or
# standard input). With repetitions the medians are compared.
set -euo pipefail

awk '
  match($1, /^BM_(BareBullet)?StageScenario\/[0-9]+(_median)?$/) {
    name = $1
    median = sub(/_median$/, "", name)
    if ($1 ~ /_(mean|stddev|cv)$/) next
    split(name, parts, "/")
    size = parts[2]
    kind = parts[1] == "BM_StageScenario" ? "engine" : "bare"
    # CPU time: the machine may be shared, and a benchmark waits for nothing.
    if (median || !((kind, size) in taken)) cpu[kind, size] = $4
    if (median) taken[kind, size] = 1
    sizes[size] = 1
  }
  END {
    found = 0
    for (size in sizes) {
      if (!((("engine", size) in cpu) && (("bare", size) in cpu))) continue
      printf "stage scenario, %s runners: engine %s ms, bare Bullet %s ms, ratio %.2f\n",
             size, cpu["engine", size], cpu["bare", size], cpu["engine", size] / cpu["bare", size]
      found = 1
    }
    if (!found) { print "stage scenario ratio: no engine and bare-Bullet pair in the output" > "/dev/stderr"; exit 1 }
  }
' "${1:-/dev/stdin}" | sort -t, -k2 -n
