#!/usr/bin/env bash
# Runs the PipeWire camera tests in one small VM with the camera service of a
# desktop session (tests/vm/run --pipewire) and vivid. Exits 77 (skipped)
# when no such VM can run here.
set -u
exe=$1
out=$(mktemp -d "${TMPDIR:-/tmp}/pipewire-cameras.XXXXXX")
trap 'rm -rf "$out"' EXIT
"$(dirname "$0")/../vm/run" --pipewire --timeout 1200 --out "$out" \
  --env VISTREL_PIPEWIRE_VM=1 --env QT_QPA_PLATFORM=offscreen --env "OUT=$out" ${VISTREL_TRACE:+--env QT_LOGGING_RULES=platform.videocap.debug=true} \
  --env "XDG_CONFIG_HOME=$out/config" -- "$exe" "${@:2}"
status=$?
if [ "$status" -eq 125 ]; then
  echo "SKIP: the camera VM with PipeWire cannot run here (see the reason above)"
  exit 77
fi
exit "$status"
