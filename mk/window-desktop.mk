# The window as a desktop program, in real windows under Xvfb: screenshots, the size limits,
# fullscreen, a window destroyed from outside, no display.
.PHONY: test-window-desktop
test: test-window-desktop

test-window-desktop: build
	tests/window/desktop_test.sh $(BUILD)
