# SPDX-License-Identifier: MIT
# Quick start: `make run` builds and starts the editor, `make test` builds and runs every test,
# `make bench` runs the benchmarks.
BUILD ?= build
JOBS ?= $(shell n=$$(nproc); [ $$n -gt 8 ] && n=8; echo $$n)

.PHONY: all deps configure build run test crashtest bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD)

# The suite runs twice: as built, then built again under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, where any finding fails the test that made it.
SANITIZE_BUILD ?= build-asan
SANITIZE_ENV = QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE crash
	@[ -f $(SANITIZE_BUILD)/CMakeCache.txt ] || cmake -S . -B $(SANITIZE_BUILD) -DKOLVAR_SANITIZE=ON \
	  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1"
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) -LE crash

# Saves of a large phone book killed at random moments (slow, so not part of `make test`).
crashtest: build
	@cd $(BUILD) && ctest --output-on-failure -L crash

# The benchmarks in release mode, in a build of their own; one table at the end.
BENCH_BUILD ?= build-bench
bench: deps
	@[ -f $(BENCH_BUILD)/CMakeCache.txt ] || cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target kolvar_bench
	@$(BENCH_BUILD)/bench/kolvar_bench

# Fuzz targets under AddressSanitizer and UndefinedBehaviorSanitizer, each run from its seed corpus:
# the edge cases in tests/fuzz/corpus and the sample phone books.
FUZZ_BUILD ?= build-fuzz
FUZZ_RUNS ?= 10000000
FUZZ_TARGETS = fuzz_record fuzz_compare fuzz_text fuzz_file
fuzz:
	@scripts/install-deps.sh fuzz
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DKOLVAR_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	@# Undefined behaviour stops a run as a crash would; the whole output of each run is kept.
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  echo "== $$t (output in $(FUZZ_BUILD)/$$t.log)"; \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 $(FUZZ_BUILD)/tests/fuzz/$$t -runs=$(FUZZ_RUNS) -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/ \
	    $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus res/samples > $(FUZZ_BUILD)/$$t.log 2>&1; status=$$?; \
	  grep -E 'stat::number_of_executed_units|runtime error|ERROR|Done' $(FUZZ_BUILD)/$$t.log; \
	  [ $$status -eq 0 ] || { echo "$$t failed"; exit 1; }; \
	done

# Installs under PREFIX (default /usr/local), below DESTDIR when staging: `make install PREFIX=~/.local`.
PREFIX ?= /usr/local
.PHONY: install package
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, into $(BUILD); install it with `apt-get install ./$(BUILD)/kolvar_*.deb`.
package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
