#!/usr/bin/env bash
# The soak: the bot plays NIGHTS nights (100 by default) in the build made under
# AddressSanitizer and UndefinedBehaviorSanitizer; any finding ends it with an error, and the
# resident memory after the last night must stay within 10 % of what it was after night 10.
# usage: scripts/soak.sh [NIGHTS]   (./test --soak runs it)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
NIGHTS="${1:-100}"
if ! [[ "$NIGHTS" =~ ^[0-9]+$ ]] || [ "$NIGHTS" -lt 11 ]; then
  echo "soak.sh: NIGHTS must be a whole number of at least 11, not \"$NIGHTS\"" >&2
  exit 2
fi
"$ROOT/scripts/setup.sh" --sanitizers --no-build
"$ROOT/scripts/sanitized_build.sh" "$ROOT/build-sanitize"
source "$ROOT/scripts/sanitizer_env.sh"
# AddressSanitizer holds freed memory back in a quarantine (256 MB by default) to catch late
# uses; that fills over the first nights and would hide what the game itself keeps. A small
# quarantine still catches uses soon after a free and lets the memory figures mean something.
export ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=16"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# One night more than asked: the memory after the last night is read while the next one plays.
"$ROOT/build-sanitize/nightwall" --autoplay --headless --nights $((NIGHTS + 1)) --seed 4 --save-dir "$work/save" \
  >"$work/out" 2>"$work/err" &
bot=$!

rss() { awk '/^VmRSS:/ {print $2}' "/proc/$bot/status" 2>/dev/null || echo 0; }
rss_early=0 rss_late=0 seen=0
while kill -0 "$bot" 2>/dev/null; do
  nights=$(grep -c '^night ' "$work/out" || true)
  if [ "$nights" -ne "$seen" ]; then
    seen=$nights
    printf '\r  night %d of %d' "$nights" "$NIGHTS"
    [ "$nights" -eq 10 ] && [ "$rss_early" -eq 0 ] && rss_early=$(rss)
    [ "$nights" -eq "$NIGHTS" ] && [ "$rss_late" -eq 0 ] && rss_late=$(rss)
  fi
  sleep 0.2
done
echo
status=0
wait "$bot" || status=$?
if [ "$status" -ne 0 ] || grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/err"; then
  echo "soak: the run ended with status $status after $seen nights:" >&2
  tail -40 "$work/err" >&2
  exit 1
fi
if [ "$rss_early" -eq 0 ] || [ "$rss_late" -eq 0 ]; then
  echo "soak: resident memory was not read after nights 10 and $NIGHTS (the run played $seen)" >&2
  exit 1
fi
echo "soak: $NIGHTS nights clean under the sanitizers; resident memory ${rss_early} kB after night 10, ${rss_late} kB after night $NIGHTS"
if [ $((rss_late * 10)) -gt $((rss_early * 11)) ]; then
  echo "soak: memory grew by more than 10 %" >&2
  exit 1
fi
