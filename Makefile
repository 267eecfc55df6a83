# The everyday commands; README.md describes them. Each one first installs whatever packages.txt lists and is missing.

BIN := build/release/bin
JOBS ?= $(shell nproc)
CLANG_TIDY ?= clang-tidy-16
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')

# $(call build,PRESET,TARGETS)
build = cmake --build build/$(1) --parallel $(JOBS) --target $(2)

.PHONY: build run test lint format gallery bench levels campaign soak fuzz packages fuzz-packages
.NOTPARALLEL:

build: build/release/build.ninja
	$(call build,release,torvane torvane-server assets)

run: build
	@tools/run_with_server.sh $(BIN) $(ARGS)

test: build/test/build.ninja
	$(call build,test,all)
	ctest --test-dir build/test --parallel $(JOBS) --output-on-failure --no-tests=error $(ARGS)

lint: build/release/build.ninja
	@clang-format --dry-run --Werror $(SOURCES)
	$(call build,release,build.ninja)
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -P $(JOBS) -n 1 $(CLANG_TIDY) -p build/release --quiet

format: packages
	@clang-format -i $(SOURCES)

gallery: build/release/build.ninja
	$(call build,release,torvane-gallery torvane-bake assets)
	$(BIN)/torvane-bake sheets $(BIN)/assets build/gallery
	$(BIN)/torvane-gallery $(ARGS)

BENCHMARKS = $(basename $(notdir $(wildcard bench/*_bench.cpp)))
bench: build/release/build.ninja
	$(call build,release,build.ninja)
	$(call build,release,$(BENCHMARKS) assets)
	for benchmark in $(BENCHMARKS); do $(BIN)/$$benchmark $(ARGS) || exit; done

levels: build/release/build.ninja
	$(call build,release,torvane-levels assets)
	$(BIN)/torvane-levels $(ARGS)

campaign: build/release/build.ninja
	$(call build,release,torvane-soak)
	$(BIN)/torvane-soak campaign $(ARGS)

soak: build/test/build.ninja
	$(call build,test,torvane-soak)
	build/test/bin/torvane-soak --jobs $(JOBS) $(ARGS)

# What a fuzzer has found stays in build/fuzz/corpus for its next run, and an input that fails is written beside that.
FUZZERS = $(basename $(notdir $(wildcard tools/fuzz/*_fuzzer.cpp)))
fuzz: build/fuzz/build.ninja
	$(call build,fuzz,$(FUZZERS))
	cd build/fuzz && for fuzzer in $(FUZZERS); do mkdir -p corpus/$$fuzzer && \
	  bin/$$fuzzer -max_total_time=180 -max_len=256 -len_control=0 -timeout=60 $(ARGS) corpus/$$fuzzer || exit; done

build/fuzz/build.ninja: | fuzz-packages

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*

packages:
	@tools/install_packages.sh packages.txt

fuzz-packages:
	@tools/install_packages.sh tools/fuzz/packages.txt
