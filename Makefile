# The README's commands. Each one installs what is missing first, so a fresh machine needs nothing else.
BUILD       ?= build
ASAN_BUILD  ?= build-asan
FUZZ_BUILD  ?= build-fuzz
BENCH_BUILD ?= build-bench
JOBS        ?= $(shell nproc)
FUZZ_SECONDS ?= 30
PREFIX      ?= $(HOME)/.local

.PHONY: all deps build run test unit-asan fuzz fuzz-merge bench install clean

all: build

deps:
	@bash tools/install-deps.sh build test bench

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/segmentor

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, the widget tests and the
# end-to-end session included; leaks known to come from the system's libraries are listed in
# tools/sanitize/lsan-suppressions.txt. The benchmark programs are left out: nothing runs them here.
unit-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSEGMENTOR_SANITIZE=ON -DSEGMENTOR_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

$(FUZZ_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DSEGMENTOR_UI=OFF -DSEGMENTOR_FUZZ=ON

FUZZERS := load_settings_fuzzer segcode_parsers_fuzzer

# A short run of each fuzzer over its seeds (fuzz/seeds/NAME) and its working corpus, which stays
# in $(FUZZ_BUILD)/corpus/NAME; `make fuzz FUZZ_SECONDS=600` runs longer.
fuzz: deps $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZERS)
	bash tools/fuzz.sh run $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Adds the working corpus's inputs that reach code the seeds do not to the seeds, with names.
fuzz-merge: deps $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZERS)
	bash tools/fuzz.sh merge $(FUZZ_BUILD)

test: build unit-asan fuzz
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	bash bench/run.sh $(BENCH_BUILD)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)
