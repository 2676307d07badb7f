#!/usr/bin/env bash
# Runs the PipeWire camera tests in small VMs with the camera service of a
# desktop session (tests/vm/run --pipewire) and vivid; the loopback camera's
# tests in a second one that has the Motion-JPEG camera too. Exits 77
# (skipped) when no such VM can run here.
set -u
exe=$1
extra=("${@:2}")
out=$(mktemp -d "${TMPDIR:-/tmp}/pipewire-cameras.XXXXXX")
trap 'rm -rf "$out"' EXIT
vm() { # FILTER [tests/vm/run options...]
  local filter=$1
  shift
  "$(dirname "$0")/../vm/run" --pipewire --timeout 1200 --out "$out" "$@" \
    --env VISTREL_PIPEWIRE_VM=1 --env QT_QPA_PLATFORM=offscreen --env "OUT=$out" ${VISTREL_TRACE:+--env QT_LOGGING_RULES=platform.videocap.debug=true} \
    --env "XDG_CONFIG_HOME=$out/config" -- "$exe" "--gtest_filter=$filter" "${extra[@]+"${extra[@]}"}"
}
vm "-PipeWireLoopback.*"
status=$?
if [ "$status" -eq 125 ]; then
  echo "SKIP: the camera VM with PipeWire cannot run here (see the reason above)"
  exit 77
fi
rm -rf "${out:?}"/*
vm "PipeWireLoopback.*" --mjpeg-cam 640x480@30
loopback=$?
[ "$status" -ne 0 ] || status=$loopback
exit "$status"
