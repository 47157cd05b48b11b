#!/usr/bin/env bash
# Runs the fuzzers, or folds what they found into the seed folders.
#   tools/fuzz.sh run BUILD SECONDS   each fuzzer for SECONDS over its seeds and working corpus
#   tools/fuzz.sh merge BUILD         adds the working corpus's inputs that reach code the seeds do
#                                     not to fuzz/seeds/NAME, each named after what it holds
# The working corpus lives in BUILD/corpus/NAME and never enters the repository by itself; a crash
# is written to BUILD/NAME-crash-… .
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
seeds="$here/../fuzz/seeds"

# Each fuzzer with the name of its seed folder and the extension its seeds carry.
fuzzers=(
    "load_settings_fuzzer settings .sav"
    "segcode_parsers_fuzzer segcode "
)

usage() {
    echo "usage: tools/fuzz.sh run BUILD SECONDS | merge BUILD" >&2
    exit 2
}

# True when the file holds a byte of the tr set.
holds() {
    [[ -n $(LC_ALL=C tr -dc "$2" <"$1" | head -c 1 | LC_ALL=C tr '\000-\377' x) ]]
}

# A file name from the input's first bytes and its notable features, e.g.
# "found-16_64_1_8_2_32_128_4_TRUE-lf-ctrl-z": letters, digits, '+' and '-' are kept, any run of
# other bytes becomes one '_'.
describe() {
    local file=$1 slug features=()
    slug=$(head -c 64 "$file" | LC_ALL=C tr -c 'A-Za-z0-9+-' '_' | tr -s '_')
    slug=${slug#_}
    slug=${slug:0:32}
    slug=${slug%_}
    [[ -n $slug ]] || slug=unprintable
    holds "$file" '\n' && ! holds "$file" '\r' && features+=(lf)
    holds "$file" '\r' && ! holds "$file" '\n' && features+=(cr)
    holds "$file" '\032' && features+=(ctrl-z)
    holds "$file" '\000' && features+=(nul)
    holds "$file" '\200-\377' && features+=(high-bytes)
    (($(stat -c %s "$file") > 256)) && features+=(long)
    local IFS=-
    echo "found-$slug${features[*]:+-${features[*]}}"
}

run() {
    local build=$1 seconds=$2 fuzzer name status=0
    for entry in "${fuzzers[@]}"; do
        read -r fuzzer name _ <<<"$entry"
        mkdir -p "$build/corpus/$name"
        echo "== $fuzzer, $seconds s"
        "$build/fuzz/$fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
            -artifact_prefix="$build/$name-" "$build/corpus/$name" "$seeds/$name" || status=1
    done
    return $status
}

merge() {
    local build=$1 fuzzer name extension scratch file base target n
    for entry in "${fuzzers[@]}"; do
        read -r fuzzer name extension <<<"$entry"
        [[ -d $build/corpus/$name ]] || continue
        scratch=$(mktemp -d)
        cp "$seeds/$name"/* "$scratch/"
        # libFuzzer keeps the first folder's files and adds only inputs that reach code they do not;
        # without counters, running the same code more often is nothing new.
        if ! "$build/fuzz/$fuzzer" -merge=1 -use_counters=0 "$scratch" "$build/corpus/$name" \
            2>"$scratch.log"; then
            cat "$scratch.log" >&2
            rm -rf "$scratch" "$scratch.log"
            return 1
        fi
        for file in "$scratch"/*; do
            base=$(basename "$file")
            [[ -e $seeds/$name/$base ]] && continue
            target="$seeds/$name/$(describe "$file")"
            n=1
            while [[ -e $target$extension ]]; do
                n=$((n + 1))
                target="$seeds/$name/$(describe "$file")-$n"
            done
            cp "$file" "$target$extension"
            echo "added ${target#"$seeds"/}$extension"
        done
        rm -rf "$scratch" "$scratch.log"
    done
}

case ${1:-} in
run) (($# == 3)) || usage; run "$2" "$3" ;;
merge) (($# == 2)) || usage; merge "$2" ;;
*) usage ;;
esac
