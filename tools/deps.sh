#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, if missing.
set -euo pipefail
pkgs=(build-essential cmake pkg-config libwxgtk3.2-dev libgtk-3-dev libexpat1-dev libgtest-dev
      xvfb xauth xfonts-base fonts-dejavu-core locales)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# A locale with a decimal comma, so the tests can show that no number text
# depends on the locale (they skip that check when it cannot be made).
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  { grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
      echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null; } &&
    $SUDO locale-gen >/dev/null 2>&1 || echo "deps: no de_DE.UTF-8 locale" >&2
fi
