# Top-level driver: the Windows tree first (it makes Setuprun.exe), then the
# native tree, which embeds that image. BUILD_ROOT lets parallel work use
# trees of its own.
BUILD_ROOT ?= build
JOBS ?= $(shell nproc)
WIN := $(BUILD_ROOT)/win
NATIVE := $(BUILD_ROOT)/native
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all deps win native test test-native test-win demo dist install uninstall bench \
        screenshots clean

all: win native

deps:
	@scripts/setup-deps

# Configuring again is cheap and mends a tree whose last configure failed.
win: deps
	@cmake -S . -B $(WIN) $(CMAKE_GEN) --no-warn-unused-cli --toolchain cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(WIN) -j $(JOBS)

native: deps win
	@cmake -S . -B $(NATIVE) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCG_RUNTIME_IMAGE=$(abspath $(WIN))/runtime/Setuprun.exe >/dev/null
	@cmake --build $(NATIVE) -j $(JOBS)

test: all
	@scripts/run-tests $(BUILD_ROOT) $(JOBS)

# CASES=REGEX runs only the matching cases (ctest -R on the case names).
test-native: native
	@scripts/run-tests $(BUILD_ROOT) $(JOBS) native '$(CASES)'

test-win: win
	@scripts/run-tests $(BUILD_ROOT) $(JOBS) win '$(CASES)'

# The example folder made into a package by cgbuild, as the builder's shell
# command makes a folder into the temporary project.
DEMO ?= build/demo
demo: all
	@rm -rf $(DEMO) && mkdir -p $(DEMO)
	@cp -r examples/sample-app $(DEMO)/sample-app
	@$(NATIVE)/builder/cli/cgbuild/cgbuild --yes --quiet --builder-dir $(DEMO) \
	  --from-folder $(DEMO)/sample-app --store $(DEMO)/CargoMkr.prj
	@$(NATIVE)/builder/cli/cgpack/cgpack list $(DEMO)/sample-app.exe
	@echo "package: $(abspath $(DEMO))/sample-app.exe"
	@echo "report:  $(abspath $(DEMO))/sample-app.exe.txt"

# The release: $(BUILD_ROOT)/dist/CargomakerSetup.exe, built by cgbuild from
# the Cargomaker project (dist/cargomaker.prj.in), and a tarball of what
# make install installs; the same commit gives the same bytes.
dist: all
	@dist/make-dist $(WIN) $(NATIVE) $(BUILD_ROOT)/dist

# The Linux tools, the builder's launcher and the manual pages under PREFIX
# (DESTDIR in front, for packaging); make uninstall removes what the last
# make install listed in its manifest.
PREFIX ?= /usr/local
install: native
	@DESTDIR="$(DESTDIR)" cmake --install $(NATIVE) --prefix "$(PREFIX)" --strip

uninstall:
	@dist/uninstall-manifest $(NATIVE)/install_manifest.txt

# cgbuild against tar | gzip -6 on the same folders; then a package installed
# and uninstalled through the wizard under Wine against tar xzf.
bench: all
	@bench/run-bench $(BUILD_ROOT)
	@bench/run-install-bench $(BUILD_ROOT)

# Screenshots of the programs' windows under Xvfb into docs/screenshots/:
# every take_screenshots.sh under tests/ is run against this build root.
screenshots: win
	@for script in $$(find tests -name take_screenshots.sh | sort); do \
	  echo "screenshots: $$script"; bash $$script $(BUILD_ROOT) || exit 1; done

clean:
	rm -rf $(BUILD_ROOT)
