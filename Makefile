# The two commands of the README, and the other ways to build. Every build is a configuration
# of CMakePresets.json; WERROR=ON (as CI sets it) treats compiler warnings as errors.
# make run | make test | make test-sanitize | make bench | make fuzz | make fuzz-smoke
# make install PREFIX=... | make package | make package-check | make noise-tables
# make web | make web-test

JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX  ?= /usr/local
WERROR  ?= OFF
# PCH=OFF builds without precompiled headers (see .ci/run).
PCH     ?= ON
# SANITIZE_QT=OFF leaves the Qt suites out of test-sanitize.
SANITIZE_QT ?= ON
CMAKE   := cmake
# How long fuzz-smoke runs each target, in seconds.
FUZZ_SECONDS ?= 30

.PHONY: all deps configure build run test test-sanitize bench fuzz fuzz-smoke install package \
	package-check noise-tables web web-test clean

all: build

deps:
	@scripts/install-deps.sh

# The one build that is run, tested, installed and packaged: Release with Debian's hardening.
configure: deps
	@$(CMAKE) --preset default -DQUELM_WARNINGS_AS_ERRORS=$(WERROR) -DQUELM_PRECOMPILED_HEADERS=$(PCH) >/dev/null

build: configure
	@$(CMAKE) --build --preset default -j $(JOBS)

run: build
	@build/bin/quelm

test: build
	@ctest --preset default -j $(JOBS)

# Every suite again, the Qt ones too, under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@$(CMAKE) --preset sanitize -DQUELM_WARNINGS_AS_ERRORS=$(WERROR) -DQUELM_PRECOMPILED_HEADERS=$(PCH) -DQUELM_WITH_QT=$(SANITIZE_QT) >/dev/null
	@$(CMAKE) --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

bench: deps
	@$(CMAKE) --preset bench -DQUELM_WARNINGS_AS_ERRORS=$(WERROR) -DQUELM_PRECOMPILED_HEADERS=$(PCH) >/dev/null
	@$(CMAKE) --build --preset bench -j $(JOBS)
	@set -e; cd build-bench/bin && for b in bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen ./$$b; done

fuzz: deps
	@$(CMAKE) --preset fuzz -DQUELM_WARNINGS_AS_ERRORS=$(WERROR) >/dev/null
	@$(CMAKE) --build --preset fuzz -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS from its seed corpus in fuzz/corpus/; a finding fails.
fuzz-smoke: fuzz
	@scripts/fuzz-smoke.sh build-fuzz/bin fuzz/corpus $(FUZZ_SECONDS) $(JOBS)

install: build
	@$(CMAKE) --install build --prefix $(PREFIX)

# The Debian package, made by CPack from the same build that `make test` runs (stripped by
# CPack), then copied here as quelm-valves_<version>_<arch>.deb.
package: build
	@scripts/install-deps.sh package
	@rm -f build/quelm-valves_*.deb quelm-valves_*.deb
	@cpack --preset package >/dev/null
	@cp build/quelm-valves_*.deb .
	@ls -l quelm-valves_*.deb

# Lints the package, installs it with apt, tries it as a user would, and purges it again.
package-check: package
	@scripts/package-check.sh quelm-valves_*.deb

# Writes data/dlf<size>.prn from the published noise method and prints how far the described
# method with them lies from it over the check duties.
noise-tables: configure
	@$(CMAKE) --build --preset default -j $(JOBS) --target make_noise_tables
	@build/bin/make_noise_tables data
	@build/bin/make_noise_tables --residual data

# The browser edition with Debian's emscripten: build-web/site/ (served, works offline after a
# first visit) and build-web/onefile/index.html (opened from a folder).
web:
	@scripts/install-deps.sh web
	@$(CMAKE) --preset web -DQUELM_WARNINGS_AS_ERRORS=$(WERROR) >/dev/null
	@NODE_PATH=/usr/share/nodejs $(CMAKE) --build --preset web -j $(JOBS)
	@echo "build-web/site/ (serve it) and build-web/onefile/index.html (open it from a folder)"

# Its suites under node, and the page in headless Chromium against the native quelm-cli.
web-test: web configure
	@$(CMAKE) --build --preset default -j $(JOBS) --target quelm-cli
	@scripts/web-test.sh $(JOBS)

clean:
	rm -rf build build-sanitize build-bench build-fuzz build-web quelm-valves_*.deb
