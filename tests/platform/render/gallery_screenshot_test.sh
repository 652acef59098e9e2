#!/bin/sh
# Takes a screenshot of the gallery's menu and of every page the gallery
# lists, under one Xvfb server, and checks them.
#   gallery_screenshot_test.sh SINKHOLE CHECKER CONTENT_DIR WORK_DIR
# Exits 77 (skipped) when xvfb-run is not installed.
set -eu
sinkhole=$1
checker=$2
content=$3
work=$4

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: skipping the gallery screenshot test"
    exit 77
fi

# Half a second of frames: the particle bursts have spread, the figures are posed.
frames=30

rm -rf "$work"
mkdir -p "$work"
# Without a window the gallery lists its pages, one "  NAME  Title" line each.
"$sinkhole" --gallery --headless --content-dir "$content" --data-dir "$work/data" --cache-dir "$work/cache" >"$work/pages.txt"
pages=$(sed -n 's/^  \([A-Za-z0-9_]*\) .*/\1/p' "$work/pages.txt")
if [ -z "$pages" ]; then
    echo "the gallery lists no pages:"
    cat "$work/pages.txt"
    exit 1
fi

# The X authority file lives in the work folder (see tests/app/run_case.sh).
xvfb-run -a -f "$work/Xauthority" -s "-screen 0 720x1280x24" sh -eu -c '
    sinkhole=$1 content=$2 work=$3 frames=$4
    shift 4
    shoot() {
        name=$1
        shift
        "$sinkhole" --content-dir "$content" --data-dir "$work/data" --cache-dir "$work/cache" \
            --frames "$frames" --screenshot "$work/$name.png" "$@"
    }
    shoot menu --gallery
    for page; do shoot "$page" --gallery-page "$page"; done
' sh "$sinkhole" "$content" "$work" "$frames" $pages

set -- "$work/menu.png"
for page in $pages; do set -- "$@" "$work/$page.png"; done
"$checker" "$@"
