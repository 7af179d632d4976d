BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure configure-program build program run test sanitize bench screenshots clean
.PHONY: package package-check
.PHONY: measure screen-reader-check format sound-picture

all: build

# Each target first installs what it needs and nothing more: the Debian
# packages of its own set in scripts/install-deps, where the lists are. A set
# is installed once per make run, so `make test package-check` installs both.
DEPS_SETS = run test sanitize package package-check bench measure screenshots screen-reader-check \
	sound-picture format
DEPS_TARGETS = $(addprefix deps-,$(DEPS_SETS))
.PHONY: $(DEPS_TARGETS)
$(DEPS_TARGETS): deps-%:
	./scripts/install-deps $*

# Everything the tests need.
deps: deps-test

CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# With the tests and the benchmarks, which everything but `make run` needs.
configure: deps-test
	$(CONFIGURE) -DVELTRISA_TESTS=ON -DVELTRISA_WERROR=ON

# A folder that `make run` sets up first leaves the tests out, which only
# saves looking for their tools; the first target that needs them turns them
# on for good, and the program's own build is the same either way.
configure-program: deps-run
	if [ -f $(BUILD)/CMakeCache.txt ]; then $(CONFIGURE); else $(CONFIGURE) -DVELTRISA_TESTS=OFF; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program and what it links, nothing else.
program: configure-program
	cmake --build $(BUILD) -j $(JOBS) --target veltrisa

run: program
	./$(BUILD)/app/veltrisa

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite, end-to-end tests included, built with AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of its own. Any finding fails its
# test; the suppressions file hides only leaks of libraries we never call.
# The fuzzed user and the long runs of the core go their full length here.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1 \
	VELTRISA_FUZZ_ACTIONS=100000 VELTRISA_LONG_RUN_TICKS=100000

sanitize: deps-sanitize
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRISA_SANITIZE=ON -DVELTRISA_WERROR=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The keyboard walk of the test suite's screen_reader_walk, heard by Orca
# itself: its settings name no speech server, so what it would say goes to
# its debug log, which the walk reads. Orca runs only once per user at a
# time, which keeps this out of `make test`.
screen-reader-check: deps-screen-reader-check program
	./tests/a11y/screen_reader_walk.py --program $(BUILD)/app/veltrisa --hearer orca \
		--orca-settings tests/a11y/orca-user-settings.conf

bench: deps-bench configure
	cmake --build $(BUILD) -j $(JOBS) --target tick_bench
	./$(BUILD)/bench/tick_bench

# The program against a bare Qt window, side by side under Xvfb; prints figures.
measure: deps-measure configure
	cmake --build $(BUILD) -j $(JOBS) --target veltrisa_measure
	./$(BUILD)/bench/veltrisa_measure

screenshots: deps-screenshots configure
	cmake --build $(BUILD) -j $(JOBS) --target veltrisa_screenshots
	./$(BUILD)/tests/e2e/veltrisa_screenshots docs

# The start-up scene's sound, recorded from the real program on a private X
# server and a PulseAudio server of its own: the pictures in docs/, with
# the recording's figures and the time from a key to its sound printed.
sound-picture: deps-sound-picture configure
	cmake --build $(BUILD) -j $(JOBS) --target veltrisa_sound_picture
	./$(BUILD)/tests/e2e/veltrisa_sound_picture docs

clean:
	rm -rf $(BUILD)

# Every C++ file that git tracks, in the house style of .clang-format.
format: deps-format
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

# The Debian package, built apart from the tests with Debian's hardening flags.
PACKAGE_BUILD ?= build-package
# CPack names it veltrisa_<version>-<revision>_<arch>.deb from the project.
PACKAGE_FILE = $(PACKAGE_BUILD)/veltrisa_*.deb
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get

package: deps-package
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRISA_TESTS=OFF \
	    -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

package-check: deps-package-check package
	lintian --fail-on error,warning --info $(PACKAGE_FILE)
