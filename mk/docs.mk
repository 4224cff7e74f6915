# make docs-pictures: plays the guide's tapes (docs/pictures/tapes/) and keeps their shots as the
# guide's pictures in docs/pictures/. The docs-pictures test checks they are current.
.PHONY: docs-pictures

docs-pictures: build
	cmake -DMODE=update -DPROGRAMS=$(abspath $(BUILD)) -DPNG_SAME=$(abspath $(BUILD))/tests/tintwell_png_same \
	  -DSOURCE_DIR=$(CURDIR) -DWORKDIR=$(abspath $(BUILD))/docs-pictures -P tests/docs/docs_pictures.cmake
