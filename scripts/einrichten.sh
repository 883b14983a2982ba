#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# but only those that are missing. Runs as root on Debian 12.
set -euo pipefail

pakete=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-multimedia-dev libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  tzdata fonts-dejavu-core locales poppler-utils
)
if [ "${1:-}" = "--gui" ]; then
  pakete+=(xvfb xauth)
fi

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere: ${fehlend[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

# The tests run once more in a foreign locale (see pruefen.sh); the tests of
# what a German user types switch to German themselves.
for sprache in ar_EG de_DE; do
  if ! locale -a 2>/dev/null | grep -qx "$sprache.utf8"; then
    localedef -i "$sprache" -f UTF-8 "$sprache.UTF-8"
  fi
done
