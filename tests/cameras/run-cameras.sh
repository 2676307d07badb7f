#!/usr/bin/env bash
# Runs the camera tests in one small VM: cameras plugged in and pulled out
# (vivid, loaded after start), a Motion-JPEG webcam (v4l2loopback) and the
# test picture. Exits 77 (skipped) when no such VM can run here.
set -u
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d "${TMPDIR:-/tmp}/cameras.XXXXXX")
trap 'rm -rf "$out"' EXIT
# The webcam's frames, made here: the VM is slow. Four coloured quarters and
# a black square that moves, so that every frame differs.
ffmpeg -v error -f lavfi -i "color=c=red:s=1280x720:r=30" -f lavfi -i "color=c=black:s=40x40:r=30" \
  -filter_complex "[0]drawbox=x=640:y=0:w=640:h=360:color=lime:t=fill,drawbox=x=0:y=360:w=640:h=360:color=blue:t=fill,drawbox=x=640:y=360:w=640:h=360:color=white:t=fill[bg];[bg][1]overlay=x='mod(n*40,1240)':y=340" \
  -frames:v 30 -q:v 5 "$out/frame%03d.jpg" || exit 1
# The feeder goes beside them: a checkout under /tmp is not seen in the VM,
# which has RAM disks of its own there.
cp "$here/feed-mjpeg.py" "$out/" || exit 1
gst-inspect-1.0 >/dev/null 2>&1
"$here/../vm/run" --timeout 840 --no-vivid --mjpeg-cam 1280x720@30 --out "$out" \
  --env VISTREL_CAMERAS_VM=1 --env QT_QPA_PLATFORM=offscreen --env "FRAMES=$out" \
  --env "FEEDER=$out/feed-mjpeg.py" \
  -- "$exe"
status=$?
if [ "$status" -eq 125 ]; then
  echo "SKIP: the camera VM cannot run here (see the reason above)"
  exit 77
fi
exit "$status"
