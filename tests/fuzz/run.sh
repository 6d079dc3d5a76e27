#!/usr/bin/env bash
# tests/fuzz/run.sh SECONDS [BUILD_DIR]: runs every fuzz harness of BUILD_DIR (default
# build-san, configured with -DLEXANO_FUZZ=ON) for SECONDS each, from its seeds and the
# corpus earlier runs kept in BUILD_DIR/fuzz/corpus. Stops at the first harness that fails.
set -euo pipefail
seconds=${1:?usage: tests/fuzz/run.sh SECONDS [BUILD_DIR]}
build=${2:-build-san}
fuzz="$build/fuzz"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export PLATCOM_REGISTRY="$build/bin/platcom.reg"
for name in verbdb translation options registry members infinitive; do
    corpus="$fuzz/corpus/$name"
    mkdir -p "$corpus" "$fuzz/artifacts"
    echo "== fuzz_$name for ${seconds}s"
    "$fuzz/fuzz_$name" -max_total_time="$seconds" -use_value_profile=1 -timeout=10 \
        -rss_limit_mb=4096 -artifact_prefix="$fuzz/artifacts/$name-" -print_final_stats=1 \
        "$corpus" "$fuzz/seeds/$name" 2>"$fuzz/$name.log" ||
        { tail -n 60 "$fuzz/$name.log"; echo "fuzz_$name failed: $fuzz/$name.log"; exit 1; }
    grep -E "^stat::number_of_executed_units|^Done" "$fuzz/$name.log" | tr '\n' ' '; echo
done
