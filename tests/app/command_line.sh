#!/usr/bin/env bash
# The game's command line and save path, as a player meets them: every refused value exits
# non-zero with a message naming it, and a path that is not a save is left exactly as it was.
# Usage: command_line.sh VAULTMIRE_BINARY
set -u
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

# expect CODE TEXT ARGS...: the run exits with CODE (or any non-zero for "nz") and prints TEXT.
expect() {
  local want="$1" text="$2"
  shift 2
  local out code
  out="$("$game" "$@" 2>&1)"
  code=$?
  if { [ "$want" = nz ] && [ "$code" -eq 0 ]; } || { [ "$want" != nz ] && [ "$code" -ne "$want" ]; } ||
     ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: vaultmire $* -> exit $code (wanted $want, text \"$text\"):"
    sed 's/^/    /' <<<"$out" | tail -5
    failures=$((failures + 1))
  else
    echo "ok: vaultmire $* -> exit $code"
    passes=$((passes + 1))
  fi
}

expect nz "--frames" --headless --memory-save --frames 0 --screenshot "$work/x.png"
expect nz "--frames" --headless --memory-save --frames -5
expect nz "--width" --memory-save --width 0 --video-driver offscreen --screenshot "$work/x.png"
expect nz "--width" --memory-save --width -20 --video-driver offscreen --screenshot "$work/x.png"
expect nz "--height" --memory-save --height 100000 --video-driver offscreen
expect nz 'unknown video driver "nonsense"' --memory-save --video-driver nonsense
expect nz "--save" --headless --frames 1 --save ""

# A folder, or a file of the player's own, named as the save: refused, nothing moved.
mkdir -p "$work/Documents" && echo "mine" >"$work/Documents/letter.txt"
expect 2 "is not a file" --headless --frames 1 --save "$work/Documents"
[ -f "$work/Documents/letter.txt" ] && [ -z "$(ls "$work" | grep corrupt)" ] ||
  { echo "FAIL: the folder was touched"; failures=$((failures + 1)); }
echo "dear diary" >"$work/notes.txt"
expect 2 "is not a save file" --headless --frames 1 --save "$work/notes.txt"
[ "$(cat "$work/notes.txt")" = "dear diary" ] ||
  { echo "FAIL: the notes were touched"; failures=$((failures + 1)); }

# A save that cannot be written: the player is told, and the headless run fails.
mkdir -p "$work/full" && "$game" --headless --frames 1 --save "$work/full/save.db" >/dev/null 2>&1
chmod 0444 "$work/full/save.db"
if [ "$(id -u)" -eq 0 ]; then
  run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 0777 "$work" "$work/full"
else
  run_as=()
fi
out="$("${run_as[@]}" "$game" --headless --frames 1 --save "$work/full/save.db" 2>&1)"
code=$?
if [ "$code" -eq 0 ] || ! grep -q "Vaultmire: warning:" <<<"$out"; then
  echo "FAIL: a save that cannot be written -> exit $code"; sed 's/^/    /' <<<"$out" | tail -5
  failures=$((failures + 1))
else
  echo "ok: a save that cannot be written -> exit $code, with a warning"
  passes=$((passes + 1))
fi
[ -z "$(ls "$work/full" | grep corrupt)" ] ||
  { echo "FAIL: the read-only save was moved aside"; failures=$((failures + 1)); }

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
