# The real window in the test command: each edition driven as a user would drive it, through the
# X server's keyboard and mouse, in a virtual display with a window manager
# (tests/window/user_session.sh).
.PHONY: test-window-session

test: test-window-session

test-window-session: build
	tests/window/with_xvfb.sh --wm tests/window/user_session.sh $(BUILD)
