#!/bin/sh
# Installs the build into a prefix, moves the prefix elsewhere and runs the
# programs from there: they find their content from their own folder. The
# desktop's menu entry and its icons are installed with them.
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

share="$work/moved/share"
desktop="$share/applications/sinkhole.desktop"
for file in "$bin/sinkhole" "$bin/sinkhole-validate" "$bin/sinkhole-serve" "$share/sinkhole/content/scenes/Game.json" \
            "$share/sinkhole/Video/promo.mp4" "$desktop"; do
    [ -f "$file" ] || { echo "not installed: $file"; exit 1; }
done
ls "$share/sinkhole/Sounds/"*.wav >/dev/null || { echo "no sounds installed in $share/sinkhole/Sounds"; exit 1; }
[ ! -e "$bin/sinkhole-content-dir" ] || { echo "the build tree's content marker was installed"; exit 1; }

# The menu entry: valid for the desktop's tools, and naming the installed
# program and icon.
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$desktop"
else
    echo "desktop-file-validate is not installed (scripts/install-deps.sh installs it): only the keys are checked"
fi
for entry in "Type=Application" "Name=Sinkhole" "Exec=sinkhole" "Icon=sinkhole" "Terminal=false"; do
    grep -qx "$entry" "$desktop" || { echo "$desktop has no line $entry"; exit 1; }
done

# The icon at each size: a PNG file of that many pixels square (its signature,
# then the width and height of its IHDR chunk as 4-byte big-endian numbers).
for size in 64 256; do
    icon="$share/icons/hicolor/${size}x${size}/apps/sinkhole.png"
    [ -f "$icon" ] || { echo "not installed: $icon"; exit 1; }
    header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
    side=$(printf '%08x' "$size")
    expected="89504e470d0a1a0a0000000d49484452$side$side"
    [ "$header" = "$expected" ] || { echo "$icon is not a $size x $size PNG (header $header)"; exit 1; }
done

"$bin/sinkhole" --headless --autoplay --stages 1
"$bin/sinkhole-validate"
"$bin/sinkhole-serve" --version | grep -Eqx "sinkhole-serve [0-9]+\.[0-9]+\.[0-9]+" ||
    { echo "the installed sinkhole-serve does not answer --version"; exit 1; }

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
