#!/usr/bin/env bash
# The browser test of the web build (part of ./test): installs Debian's Chromium, builds the
# site with ./web, installs the test's npm packages (never a browser of their own) and plays
# the game in headless Chromium. Skipped, saying so, only where Chromium cannot be installed.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"

if [ -z "${NIGHTWALL_CHROMIUM:-}" ] && ! command -v chromium >/dev/null 2>&1; then
  if ! "$ROOT/scripts/install-packages.sh" chromium >"$ROOT/.chromium-install.log" 2>&1 ||
     ! command -v chromium >/dev/null 2>&1; then
    echo "web: SKIPPED the browser test: Chromium cannot be installed here:"
    sed 's/^/  /' "$ROOT/.chromium-install.log"
    rm -f "$ROOT/.chromium-install.log"
    exit 0
  fi
  rm -f "$ROOT/.chromium-install.log"
fi

"$ROOT/web"

# Node.js came with emscripten; npm with it, or from Debian when it did not.
command -v npm >/dev/null 2>&1 || "$ROOT/scripts/install-packages.sh" npm
cd "$HERE"
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
node --test browser.test.mjs
