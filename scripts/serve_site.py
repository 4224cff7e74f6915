#!/usr/bin/env python3
"""Serves the Tintwell web page (build-web/site/ by default) on this machine only.

    scripts/serve_site.py [--port N] [--directory DIR]

Prints the address, then serves until interrupted. Port 0 takes any free port; the address
printed names it. Files are sent with their types (WebAssembly as application/wasm) and marked
to be checked again on every load, so a rebuilt page is never taken from the cache. Where the
build wrote a file compressed beside itself (NAME.gz, no older than the file) and the browser
takes gzip, that is sent instead, as the same file with Content-Encoding: gzip.
"""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".css": "text/css",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def send_head(self):
        compressed = self.compressed_path()
        if compressed is None:
            return super().send_head()
        try:
            body = open(compressed, "rb")
        except OSError:
            return super().send_head()
        size = os.fstat(body.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(self.translate_path(self.path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(size))
        self.end_headers()
        return body

    def compressed_path(self):
        """The .gz beside the file asked for, when there is one and the browser takes gzip."""
        accepted = [part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")]
        if "gzip" not in accepted:
            return None
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or not os.path.isfile(path + ".gz"):
            return None
        # A file changed since it was compressed is sent as it is now.
        if os.path.getmtime(path + ".gz") < os.path.getmtime(path):
            return None
        return path + ".gz"

    def log_message(self, format, *args):
        pass  # quiet: the address is all that is printed


def main():
    parser = argparse.ArgumentParser(description="Serve the Tintwell web page.")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--directory", default="build-web/site")
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.directory)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    except OSError as error:
        print(f"cannot serve on port {args.port}: {error.strerror}", file=sys.stderr)
        return 1
    print(f"Tintwell is served at http://127.0.0.1:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
