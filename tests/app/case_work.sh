# Sourced by the app's script cases: `case_work NAME` makes the case's work
# folder (removed at exit) and points the program's saved data and cache into
# it; `fail MESSAGE` prints the message and every output the case kept in the
# folder (files whose names end in "out" or "err"), then exits 1.

case_work() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/sinkhole-$1-XXXXXX") || exit 1
    trap 'rm -rf "$work"' EXIT
    export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
}

fail() {
    echo "$*"
    for file in "$work"/*out "$work"/*err; do
        [ -f "$file" ] && { echo "--- $(basename "$file"):"; cat "$file"; }
    done
    exit 1
}
