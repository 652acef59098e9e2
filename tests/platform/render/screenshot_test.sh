#!/bin/sh
# Takes two screenshots of the game under Xvfb, the title screen and a frame
# in play driven by the built-in player, and one of the renderer's look scene
# (sky, fog, a ring's edge), and checks them.
#   screenshot_test.sh SINKHOLE CHECKER CONTENT_DIR WORK_DIR LOOK_SHOT
# Exits 77 (skipped) when xvfb-run is not installed.
set -eu
sinkhole=$1
checker=$2
content=$3
work=$4
look_shot=$5

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: skipping the screenshot test"
    exit 77
fi

# The play frame: runners of the first stage are on the field and the first
# hole is open, its landing's dust settled, at this frame.
play_frames=420

rm -rf "$work"
mkdir -p "$work"
# Each X authority file lives in the work folder (see tests/app/run_case.sh).
shoot() {
    name=$1
    shift
    xvfb-run -a -f "$work/Xauthority-$name" -s "-screen 0 720x1280x24" "$sinkhole" --content-dir "$content" --data-dir "$work/data-$name" \
        --cache-dir "$work/cache" --screenshot "$work/$name.png" "$@"
}
# The maker's splash is up for the first 2 s (120 frames): the title after it,
# once its card has dropped in and its tagline faded in (within 0.8 s of the splash).
shoot title --frames 240
shoot play --frames "$play_frames" --autoplay --skill 1
xvfb-run -a -f "$work/Xauthority-look" -s "-screen 0 720x1280x24" "$look_shot" "$work/look.png"
"$checker" "$work/title.png" "$work/play.png" "$work/look.png"
