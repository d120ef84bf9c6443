#!/usr/bin/env bash
# run.sh content|saves|text [LIBFUZZER OPTION]...
# Fuzzes for ten minutes with a program of the sanitize build. What it learns and finds stays in
# build/sanitize/fuzz. Once a finding is mended, its input goes into seeds/, which the tests run.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
root=$(readlink -f "$here/../..")
name=$1
work=$root/build/sanitize/fuzz/$name
mkdir -p "$work/corpus" "$work/shipped"
if [[ $name == content ]]; then
    find "$root/content" -name '*.json' -exec cp -t "$work/shipped" {} \;
fi
exec "$root/build/sanitize/fuzz_$name" -max_total_time=600 -timeout=25 -max_len=32768 \
    -artifact_prefix="$work/" "${@:2}" "$work/corpus" "$work/shipped" "$here/seeds/$name"
