#!/usr/bin/env bash
# Runs a test program with two small file systems of its own, in a mount namespace of its own
# (no privileges needed where user namespaces are allowed): a full one to be filled by the test
# (ORVANE_TEST_FULL_DISK) and a read-only one holding Documents/Quorvex/Takes
# (ORVANE_TEST_READ_ONLY_DISK). Both go when the program ends.
#   tests/app/small-disks.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
if [ "${1:-}" != --inside ]; then
  # Root needs no user namespace of its own (a container may forbid one).
  as_root=(--map-root-user)
  [ "$(id -u)" -eq 0 ] && as_root=()
  exec unshare --mount "${as_root[@]}" --propagation private "$0" --inside "$@"
fi
shift
root=$(mktemp -d)
trap 'umount "$root/full" "$root/read-only" 2>/dev/null; rm -rf "$root"' EXIT
mkdir "$root/full" "$root/read-only"
mount -t tmpfs -o size=256k tmpfs "$root/full"
mount -t tmpfs -o size=256k tmpfs "$root/read-only"
mkdir -p "$root/read-only/Documents/Quorvex/Takes"
mount -o remount,ro "$root/read-only"
export ORVANE_TEST_FULL_DISK="$root/full" ORVANE_TEST_READ_ONLY_DISK="$root/read-only"
"$@"
