# The README's commands. Each one installs what is missing first, so a fresh machine needs nothing else.
BUILD       ?= build
ASAN_BUILD  ?= build-asan
FUZZ_BUILD  ?= build-fuzz
BENCH_BUILD ?= build-bench
DEB_BUILD   ?= build-deb
WEB_BUILD   ?= build-web
WIN_BUILD   ?= build-win
WIN_MSI_BUILD ?= build-win-msi
JOBS        ?= $(shell nproc)
FUZZ_SECONDS ?= 30
PREFIX      ?= $(HOME)/.local

.PHONY: all deps build run test unit-asan fuzz fuzz-merge bench deb web windows windows-packages \
    install clean

all: build

# Each target installs only the package groups (tools/deps/GROUP.txt) it needs: building and
# running need the build group alone; the targets below add their own groups.
DEP_GROUPS = build
test: DEP_GROUPS = build test deb web windows windows-packages
unit-asan fuzz fuzz-merge: DEP_GROUPS = build test
bench: DEP_GROUPS = build bench web windows
deb: DEP_GROUPS = build deb
web: DEP_GROUPS = web
windows: DEP_GROUPS = windows
windows-packages: DEP_GROUPS = windows windows-packages

deps:
	@bash tools/install-deps.sh $(DEP_GROUPS)

# A plain build has no tests; `make test` turns them on, and they stay on in this build folder.
BUILD_OPTIONS =
test: BUILD_OPTIONS = -DBUILD_TESTING=ON -DSEGMENTOR_DEB_BUILD=$(abspath $(DEB_BUILD)) \
    -DSEGMENTOR_WEB_PAGE=$(abspath $(WEB_BUILD))/segmentor.html

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(BUILD_OPTIONS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/segmentor

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, the widget tests and the
# end-to-end session included; leaks known to come from the system's libraries are listed in
# tools/sanitize/lsan-suppressions.txt. The benchmark programs are left out: nothing runs them here.
unit-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSEGMENTOR_SANITIZE=ON -DBUILD_TESTING=ON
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

# The package, the page and the Windows edition are built first, for the tests that check them;
# the Windows edition's own tests then run under Wine.
test: build unit-asan fuzz deb web windows windows-packages
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(WIN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The page's benchmarks also need its floor page, the browser driver of the tests and Lighthouse,
# and the Windows edition's its floor program, built with the edition.
bench: WIN_OPTIONS = -DSEGMENTOR_BENCH=ON
bench: deps web windows
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DSEGMENTOR_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) --target segmentor_floor_page
	sh tests/web/browser_setup.sh $(BENCH_BUILD)/browser-driver
	sh bench/lighthouse_setup.sh $(BENCH_BUILD)/lighthouse
	bash bench/run.sh $(BENCH_BUILD) $(WEB_BUILD) $(BENCH_BUILD)/browser-driver $(WIN_BUILD) \
	    $(BENCH_BUILD)/lighthouse

# The Debian package, built as Debian builds its own: compiler flags from dpkg-buildflags with all
# hardening, installed under /usr, the wiring kept in the user's configuration folder. The last
# line printed is the package's path.
deb: deps
	DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	    cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
	    -DSEGMENTOR_SETTINGS_IN_CONFIG_DIR=ON
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB
	@cat $(DEB_BUILD)/package-path.txt

# The browser page: the model and the settings compiled to WebAssembly by Debian's emscripten,
# inlined with the page into one HTML file, whose path is the last line printed. Emscripten's
# tools run on node and look for their modules where Debian's node keeps them, which another
# node does not search by itself.
web: deps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS) --target segmentor_page
	@echo $(abspath $(WEB_BUILD))/segmentor.html

# A release signs the Windows programs and the installer: `make windows-packages SIGN_CERT=cert.pem
# SIGN_KEY=key.pem [SIGN_TIMESTAMP_URL=...]`. Every configuration of the Windows builds passes
# these on, so that a build without them packs unsigned again.
SIGN_CERT ?=
SIGN_KEY ?=
SIGN_TIMESTAMP_URL ?=
SIGN_OPTIONS = -DSEGMENTOR_SIGN_CERT='$(if $(SIGN_CERT),$(abspath $(SIGN_CERT)))' \
    -DSEGMENTOR_SIGN_KEY='$(if $(SIGN_KEY),$(abspath $(SIGN_KEY)))' \
    -DSEGMENTOR_SIGN_TIMESTAMP_URL='$(SIGN_TIMESTAMP_URL)'

# The Windows edition, cross-built with mingw-w64: the window program and segcode for 64-bit
# Windows, each one file. The last two lines printed are their paths.
# Its tests compare segcode.exe with the Linux segcode of $(BUILD), and check the version of the
# Debian package of $(DEB_BUILD); `test` builds both first.
WIN_OPTIONS =
test: WIN_OPTIONS = -DBUILD_TESTING=ON -DSEGMENTOR_LINUX_BUILD=$(abspath $(BUILD)) \
    -DSEGMENTOR_DEB_BUILD=$(abspath $(DEB_BUILD)) -DSEGMENTOR_MSI_BUILD=$(abspath $(WIN_MSI_BUILD))
windows: deps
	cmake -S . -B $(WIN_BUILD) --toolchain tools/windows/mingw-w64.cmake \
	    -DCMAKE_BUILD_TYPE=MinSizeRel $(WIN_OPTIONS) $(SIGN_OPTIONS)
	cmake --build $(WIN_BUILD) -j $(JOBS)
	@echo $(abspath $(WIN_BUILD))/segmentor.exe
	@echo $(abspath $(WIN_BUILD))/segcode.exe

# The Windows packages, both written into the Windows build's folder: the portable zip from that
# build, and the installer from a second build whose window keeps its wiring in %APPDATA%, as the
# Debian package's keeps it in ~/.config. The last two lines printed are their paths.
windows-packages: deps windows
	cmake --build $(WIN_BUILD) -j $(JOBS) --target windows_zip
	cmake -S . -B $(WIN_MSI_BUILD) --toolchain tools/windows/mingw-w64.cmake \
	    -DCMAKE_BUILD_TYPE=MinSizeRel -DSEGMENTOR_SETTINGS_IN_CONFIG_DIR=ON \
	    -DSEGMENTOR_PACKAGE_DIR=$(abspath $(WIN_BUILD)) $(SIGN_OPTIONS)
	cmake --build $(WIN_MSI_BUILD) -j $(JOBS) --target windows_msi
	@cat $(WIN_BUILD)/package-path.txt $(WIN_MSI_BUILD)/package-path.txt

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(DEB_BUILD) $(WEB_BUILD) $(WIN_BUILD) \
	    $(WIN_MSI_BUILD)
