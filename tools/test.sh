#!/usr/bin/env bash
# Installs what is missing, builds twice (plain, and with Address- and
# UndefinedBehaviorSanitizer) and runs every test under Xvfb.
set -uo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh || exit 1
jobs="$(nproc)"
status=0
run_suite() {
  local dir="$1"; shift
  cmake -S . -B "$dir" "$@" >/dev/null || return 1
  cmake --build "$dir" -j"$jobs" >"$dir.build.log" 2>&1 || { tail -50 "$dir.build.log"; return 1; }
  (cd "$dir" && xvfb-run -a -s "-screen 0 1280x1024x24" \
     ctest -j"$jobs" --output-on-failure --timeout 900)
}
echo "== plain build"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo || status=1
echo "== sanitizer build (ASan + UBSan)"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON || status=1
exit $status
