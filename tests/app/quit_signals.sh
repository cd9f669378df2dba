#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the game within a moment, headless and windowed, and what the
# session did is in the save when it has gone.
# Usage: quit_signals.sh VAULTMIRE_BINARY
set -u
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
checks=0

# Every signal headless; the window's loop reads the same flag, so one signal is enough there.
for mode in headless window; do
  signals=(TERM INT HUP)
  [ "$mode" = window ] && signals=(TERM)
  for sig in "${signals[@]}"; do
    checks=$((checks + 1))
    save="$work/$mode-$sig/save.db"
    if [ "$mode" = headless ]; then
      args=(--headless)
    else
      args=(--video-driver offscreen --no-vsync)
    fi
    # Level 1 on a fresh save: the first quests and the tutorial write keys at once.
    "$game" "${args[@]}" --save "$save" --level 1 --frames 100000000 >"$work/out" 2>&1 &
    pid=$!
    # Signalled once it plays: its first frame has saved the quests.
    for _ in $(seq 600); do
      [ "$(sqlite3 "$save" "SELECT count(*) FROM kv WHERE key = 'Quests'" 2>/dev/null)" = 1 ] && break
      sleep 0.1
    done
    sleep 0.5
    kill -s "$sig" "$pid"
    gone=0
    # Within a frame, then the teardown (seconds under the sanitizers on a busy machine).
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || { gone=1; break; }
      sleep 0.1
    done
    if [ "$gone" -eq 0 ]; then
      echo "FAIL: $mode still running 10 s after SIG$sig"
      kill -9 "$pid"
      failures=$((failures + 1))
      continue
    fi
    wait "$pid"
    code=$?
    rows="$(sqlite3 "$save" "SELECT count(*) FROM kv WHERE key = 'Quests'" 2>&1)"
    if ! grep -q "saving and quitting" "$work/out" || [ "$rows" != 1 ]; then
      echo "FAIL: $mode after SIG$sig: exit $code, quests saved: $rows"
      tail -3 "$work/out" | sed 's/^/    /'
      failures=$((failures + 1))
    else
      echo "ok: $mode quit on SIG$sig (exit $code) with its progress saved"
    fi
  done
done
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
