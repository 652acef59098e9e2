#!/bin/sh
# Installs the build into a prefix, moves the prefix elsewhere and runs the
# programs from there: they find their content from their own folder.
#   install_test.sh CMAKE BUILD_DIR WORK_DIR
set -eu
cmake=$1
build=$2
work=$3

rm -rf "$work"
mkdir -p "$work"
"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log"
mv "$work/prefix" "$work/moved"
bin="$work/moved/bin"
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"

for file in "$bin/sinkhole" "$bin/sinkhole-validate" "$work/moved/share/sinkhole/content/scenes/Game.json"; do
    [ -f "$file" ] || { echo "not installed: $file"; exit 1; }
done
[ ! -e "$bin/sinkhole-content-dir" ] || { echo "the build tree's content marker was installed"; exit 1; }

"$bin/sinkhole" --headless --autoplay --stages 1
"$bin/sinkhole-validate"

# Without its content the installed program says so in one line and fails.
rm -rf "$work/moved/share/sinkhole/content"
set +e
"$bin/sinkhole" --headless >/dev/null 2>"$work/stderr"
code=$?
set -e
cat "$work/stderr"
[ "$code" -eq 1 ] || { echo "exit code $code without content, expected 1"; exit 1; }
[ "$(wc -l <"$work/stderr")" -eq 1 ] || { echo "expected one line on stderr without content"; exit 1; }
grep -q "no game content: $work/moved/share/sinkhole/content is not a folder" "$work/stderr"
rm -rf "$work"
