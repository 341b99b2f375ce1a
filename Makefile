# Quick start: `make run` builds and starts the editor, `make test` builds and runs every test,
# `make bench` runs the benchmarks.
BUILD ?= build
JOBS ?= $(shell n=$$(nproc); [ $$n -gt 8 ] && n=8; echo $$n)

.PHONY: all deps configure build run test bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The benchmarks in release mode, in a build of their own; one table at the end.
BENCH_BUILD ?= build-bench
bench: deps
	@[ -f $(BENCH_BUILD)/CMakeCache.txt ] || cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target kolvar_bench
	@$(BENCH_BUILD)/bench/kolvar_bench

# Fuzz targets under AddressSanitizer and UndefinedBehaviorSanitizer, each run from its seed corpus.
FUZZ_BUILD ?= build-fuzz
FUZZ_RUNS ?= 10000000
FUZZ_TARGETS = fuzz_record fuzz_compare fuzz_text
fuzz: deps
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DKOLVAR_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  echo "== $$t"; \
	  $(FUZZ_BUILD)/tests/fuzz/$$t -runs=$(FUZZ_RUNS) -print_final_stats=1 $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus 2>&1 | grep -E 'stat::number_of_executed_units|ERROR|Done' || exit 1; \
	done

clean:
	rm -rf $(BUILD)
