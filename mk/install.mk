# Installing as a desktop program does:
#   make install PREFIX=DIR   the programs, man pages, desktop entries, MIME type, icon and
#                             documents under DIR (default /usr/local), the programs stripped
#   make package              build/tintwell_VERSION_ARCH.deb, for apt-get install ./tintwell_*.deb
# Both build only what is installed. The test command's part (test-install) checks an install
# into a fresh prefix and the .deb in a scratch root, with lintian (tests/install/install_test.sh).
PREFIX ?= /usr/local
INSTALLED := $(PROGRAMS) tintwell_icon

.PHONY: install package test-install
test: test-install

install:
	@scripts/install-deps.sh run
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED)
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

package:
	@scripts/install-deps.sh package
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED)
	cd $(BUILD) && cpack -G DEB

test-install: build
	tests/install/install_test.sh $(BUILD)
