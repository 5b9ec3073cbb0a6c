#!/usr/bin/env bash
# Runs the window tests of a full disk on a file system of their own: a 2 MiB tmpfs mounted in a
# mount namespace of this run (through a user namespace, so that no root is needed), handed to the
# tests in ZENTAVO_FULL_DISK. Skipped (77) where the system allows no such namespace.
#   FullDisk.sh GUI-TESTS
set -euo pipefail
tests=$1
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
  echo "full disk: this system gives no user and mount namespace to mount a small file system in" >&2
  exit 77
fi
exec unshare --user --map-root-user --mount bash -c '
  set -euo pipefail
  disk=$(mktemp -d)
  mount -t tmpfs -o size=2m zentavo-full "$disk"
  ZENTAVO_FULL_DISK=$disk "$1" --gtest_filter="TimeAndPlan.OnAFullDisk*"
' full-disk "$tests"
