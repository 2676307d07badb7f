#!/bin/sh
# Runs the camera tests of videocap_tests inside the project's small VM
# (tests/vm/run), next to the kernel's vivid test driver: a capture node
# /dev/video0 and an output node /dev/video1. Exits 77 (skipped), saying why,
# when that VM cannot run here.
set -u
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
# One VM for the whole group; the host's GStreamer registry must be current,
# since the VM cannot write one and rescanning there takes half a minute.
gst-inspect-1.0 >/dev/null 2>&1
"$here/../vm/run" --timeout 540 \
  --vivid "n_devs=1 node_types=0x101 num_inputs=1 input_types=0 num_outputs=1 output_types=0" \
  --env VISTREL_VIVID=1 --env QT_QPA_PLATFORM=offscreen \
  -- "$exe" --gtest_filter='Vivid*'
status=$?
if [ "$status" -eq 125 ]; then
  echo "SKIP: the camera VM cannot run here (see the reason above)"
  exit 77
fi
exit "$status"
