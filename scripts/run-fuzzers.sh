#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a fixed number of inputs, each from
# a fresh copy of its seed corpus, with a fixed seed, so a run is repeatable.
# Usage: run-fuzzers.sh FUZZ-BUILD-DIR INPUTS-PER-TARGET
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
runs="$2"
# Files the targets write (one content file, one store) are kept in memory when
# the machine has a RAM disk, which keeps the store's durable writes fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

seed_corpus() {
  local target="$1" dir="$2"
  case "$target" in
    fuzz_content_loader) find content -name '*.json' -exec cp {} "$dir" \; ;;
    fuzz_store_codec) cp fuzz/seeds/store/* "$dir" ;;
    fuzz_command_line) cp fuzz/seeds/command_line/* "$dir" ;;
    *) echo "no seed corpus for $target" >&2; exit 1 ;;
  esac
}

status=0
for target in fuzz_content_loader fuzz_store_codec fuzz_command_line; do
  corpus="$build/corpus/$target"
  rm -rf "$corpus" && mkdir -p "$corpus"
  seed_corpus "$target" "$corpus"
  log="$build/$target.log"
  dict=()
  if [ -f "fuzz/${target#fuzz_}.dict" ]; then dict=(-dict="fuzz/${target#fuzz_}.dict"); fi
  if "$build/fuzz/$target" -runs="$runs" -seed=1 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      "${dict[@]}" "$corpus" >"$log" 2>&1; then
    done_line=$(grep -E '^Done [0-9]+ runs' "$log" | tail -1)
    echo "$target: ${done_line:-finished} without a crash"
  else
    echo "$target: FAILED; the reproducer and trace are in $log" >&2
    grep -E 'ERROR|SUMMARY|check failed|Test unit written' "$log" >&2 || tail -20 "$log" >&2
    status=1
  fi
done
exit $status
