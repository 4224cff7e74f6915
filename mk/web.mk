# The web page.
#   make web     builds the three editions to WebAssembly into build-web/site/ (kept there, so a
#                second build only redoes what changed)
#   make serve   serves build-web/site/ on http://127.0.0.1:8080/
# The test command's part: the page's tests in headless chromium (test-web), and a benchmark
# part for `make bench` (bench-web: the page's weight, its first screen and its idle CPU).
# BENCH_WEB_PARTS=pass (or any of the benchmark's part names) runs only those parts.
WEB_BUILD ?= build-web
WEB_NODE := $(WEB_BUILD)/node
# emscripten's JavaScript optimizer finds Debian's node-acorn there.
WEB_ENV := NODE_PATH=/usr/share/nodejs
# What the browser tests and the benchmark are given.
WEB_TEST_ENV := TINTWELL_SITE=$(abspath $(WEB_BUILD)/site) \
	TINTWELL_NODE_MODULES=$(abspath $(WEB_NODE)/node_modules) TINTWELL_NATIVE=$(abspath $(BUILD))

.PHONY: web serve test-web bench-web clean-web

web: deps
	@test -f $(WEB_BUILD)/CMakeCache.txt || \
		$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

serve: web
	python3 scripts/serve_site.py --port 8080 --directory $(WEB_BUILD)/site

# The test driver, pinned by tests/web/package-lock.json; nothing is fetched again until the
# lock changes.
$(WEB_NODE)/node_modules/.installed: tests/web/package.json tests/web/package-lock.json
	mkdir -p $(WEB_NODE)
	cp tests/web/package.json tests/web/package-lock.json $(WEB_NODE)/
	cd $(WEB_NODE) && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
	touch $@

test: test-web

test-web: web build $(WEB_NODE)/node_modules/.installed
	$(WEB_TEST_ENV) node --test tests/web/*.test.mjs

bench: bench-web

bench-web: web build $(WEB_NODE)/node_modules/.installed
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target editor_pass_alone_web
	$(WEB_TEST_ENV) node bench/page_bench.mjs $(BENCH_WEB_PARTS)

clean: clean-web
clean-web:
	rm -rf $(WEB_BUILD)
