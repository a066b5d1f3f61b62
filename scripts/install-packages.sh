#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not installed yet, as root
# directly or through sudo; does nothing when all are there. Used by the setup scripts.
set -euo pipefail

missing=()
for p in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
source "$(dirname "${BASH_SOURCE[0]}")/apt.sh"
if [ "${SUDO[0]:-}" = false ]; then
  echo "error: these Debian packages are missing and there is no sudo: ${missing[*]}" >&2
  exit 1
fi

apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
