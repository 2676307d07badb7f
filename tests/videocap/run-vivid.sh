#!/usr/bin/env bash
# Runs the camera tests of videocap_tests inside a small VM that has the
# kernel's vivid test driver: a capture node /dev/video0 and an output node
# /dev/video1. Exits 77 (skipped) when no such VM can run here.
set -u
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
vm=${VIVID_VM:-$here/../../../shared/tools/vivid-vm}
if [ ! -x "$vm" ]; then
  echo "SKIP: vivid-vm is not here ($vm), so there is no kernel V4L2 driver to test against"
  exit 77
fi
# One VM for the whole group; the host's GStreamer registry must be current,
# since the VM cannot write one and rescanning there takes half a minute.
gst-inspect-1.0 >/dev/null 2>&1
"$vm" --timeout 540 \
  --vivid-opts "n_devs=1 node_types=0x101 num_inputs=1 input_types=0 num_outputs=1 output_types=0" \
  --env VISTREL_VIVID=1 --env QT_QPA_PLATFORM=offscreen \
  -- "$exe" --gtest_filter='Vivid*'
status=$?
if [ "$status" -eq 125 ]; then
  echo "SKIP: the vivid VM did not start (vivid-vm status 125)"
  exit 77
fi
exit "$status"
