BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench screenshots clean package package-check
.PHONY: measure

all: build

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/veltrisa

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/tick_bench

# The program against a bare Qt window, side by side under Xvfb; prints figures.
measure: build
	./$(BUILD)/bench/veltrisa_measure

screenshots: build
	./$(BUILD)/tests/e2e/veltrisa_screenshots docs

clean:
	rm -rf $(BUILD)

# The Debian package, built apart from the tests with Debian's hardening flags.
PACKAGE_BUILD ?= build-package
# CPack names it veltrisa_<version>-<revision>_<arch>.deb from the project.
PACKAGE_FILE = $(PACKAGE_BUILD)/veltrisa_*.deb
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get

package: deps
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRISA_TESTS=OFF \
	    -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

package-check: package
	lintian --fail-on error,warning --info $(PACKAGE_FILE)
