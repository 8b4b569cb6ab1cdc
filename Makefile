# The two commands of the README, and the other ways to build.
# make run | make test | make test-sanitize | make bench | make fuzz | make install PREFIX=...
# make package | make package-check | make noise-tables

JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX  ?= /usr/local
BUILD   := build
CMAKE   := cmake

.PHONY: all deps configure build run test test-sanitize bench fuzz install package package-check noise-tables clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@$(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@$(CMAKE) --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/bin/quelm

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	@$(CMAKE) -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUELM_WITH_QT=OFF \
		-DQUELM_SANITIZE=ON >/dev/null
	@$(CMAKE) --build build-sanitize -j $(JOBS)
	@cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

bench: deps
	@$(CMAKE) -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUELM_BUILD_TESTS=OFF \
		-DQUELM_BUILD_BENCH=ON >/dev/null
	@$(CMAKE) --build build-bench -j $(JOBS)
	@set -e; cd build-bench/bin && for b in bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen ./$$b; done

fuzz: deps
	@CXX=$$(command -v clang++ || echo c++) $(CMAKE) -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DQUELM_WITH_QT=OFF -DQUELM_BUILD_TESTS=OFF -DQUELM_BUILD_FUZZ=ON >/dev/null
	@$(CMAKE) --build build-fuzz -j $(JOBS)
	@echo "fuzz targets in build-fuzz/bin (run one with -max_total_time=SECONDS)"

install: build
	@$(CMAKE) --install $(BUILD) --prefix $(PREFIX)

# The Debian package: a Release build of its own with Debian's hardening flags, stripped by
# CPack, then copied here as quelm-valves_<version>_<arch>.deb.
package:
	@scripts/install-deps.sh package
	@DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	$(CMAKE) -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DQUELM_BUILD_TESTS=OFF \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	@$(CMAKE) --build build-package -j $(JOBS)
	@rm -f build-package/quelm-valves_*.deb
	@cd build-package && cpack -G DEB >/dev/null
	@rm -f quelm-valves_*.deb
	@cp build-package/quelm-valves_*.deb .
	@ls -l quelm-valves_*.deb

# Lints the package, installs it with apt, tries it as a user would, and purges it again.
package-check: package
	@scripts/package-check.sh quelm-valves_*.deb

# Writes data/dlf<size>.prn from the published noise method and prints how far the described
# method with them lies from it over the check duties.
noise-tables: configure
	@$(CMAKE) --build $(BUILD) -j $(JOBS) --target make_noise_tables
	@$(BUILD)/bin/make_noise_tables data
	@$(BUILD)/bin/make_noise_tables --residual data

clean:
	rm -rf $(BUILD) build-sanitize build-bench build-fuzz build-package quelm-valves_*.deb
