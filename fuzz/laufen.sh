#!/usr/bin/env bash
# Runs the map-file reader's fuzz target for about a minute, seeded with a
# copy of the map-file fixtures, and fails on any crash, leak, timeout or
# oversized allocation. Usage: fuzz/laufen.sh <build-dir>
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 <build-dir>" >&2
  exit 2
fi
bau=$(cd "$1" && pwd)
projekt=$(cd "$(dirname "$0")/.." && pwd)
ziel="$bau/fuzz/karten_lesen_fuzz"
vorlagen="$projekt/../shared/fixtures/mapfiles"

korpus=$(mktemp -d)
trap 'rm -rf "$korpus"' EXIT
cp "$vorlagen"/*.vtq "$korpus"/
funde="$bau/fuzz/funde"
mkdir -p "$funde"

# libFuzzer exits non-zero on a crash, a leak, a timeout (-timeout seconds per
# input), RSS above -rss_limit_mb and any single allocation above
# -malloc_limit_mb; the inputs that did it are kept in $funde.
"$ziel" -max_total_time=60 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=64 \
  -artifact_prefix="$funde/" -print_final_stats=1 "$korpus"
