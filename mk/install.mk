# Installing as a desktop program does:
#   make install PREFIX=DIR   the programs, man pages, desktop entries, icon and documents
#                             under DIR (default /usr/local), the programs stripped
#   make package              build/tintwell_VERSION_ARCH.deb, for apt-get install ./tintwell_*.deb
PREFIX ?= /usr/local

.PHONY: install package test-install
test: test-install

install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

package: build
	cd $(BUILD) && cpack -G DEB

test-install: build
	tests/install/install_test.sh $(BUILD)
