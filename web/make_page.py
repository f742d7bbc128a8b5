#!/usr/bin/env python3
"""Makes tarvel.html: one file that holds the page, its style, its script
and the WebAssembly module, and works opened from disk without a network.

The Content-Security-Policy allows the one script and the one style sheet by
their SHA-256 hashes, the module's compilation ('wasm-unsafe-eval'), and
images from data: addresses (the icon); everything else, every connection
included, is refused. The module is handed to the glue code compiled
(Module.instantiateWasm): left to itself, the glue would first try to fetch
it from a data: address, which the policy refuses with a console error.
The output depends on the inputs alone."""

import argparse
import base64
import gzip
import hashlib


# The page starts only in a browser that has what it needs: otherwise, and
# when the module cannot be made ready, it shows its start-failure section
# (the shell's #start-failure, with a line for each missing object) instead
# of an empty page. The check is plain old JavaScript, so that the browsers
# it speaks to can run it.
#
# The module travels gzip-compressed: the browser's parser takes a while
# over every byte of a page, and this makes the page about half as large.
# The browser's own DecompressionStream unpacks it, and the module is
# compiled as it comes out (instantiateStreaming); emscripten's glue takes
# the instance through Module.instantiateWasm. The glue runs inside the
# same function, which keeps its names off the window.
START = """(function () {
var failure = document.getElementById("start-failure");
function fail() { failure.hidden = false; }
var lines = failure.querySelectorAll("[data-needs]"), missing = false;
for (var n = 0; n < lines.length; ++n) {
  lines[n].hidden = typeof self[lines[n].getAttribute("data-needs")] !== "undefined";
  missing = missing || !lines[n].hidden;
}
if (missing) return fail();
// Base64 to bytes: natively where the browser can, as it is several times
// faster than a loop over the decoded text, which older browsers need.
function unpack(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  var packed = atob(text), bytes = new Uint8Array(packed.length);
  for (var i = 0; i < packed.length; ++i) bytes[i] = packed.charCodeAt(i);
  return bytes;
}
var Module = {instantiateWasm: function (imports, receive) {
  var bytes = unpack("MODULE");
  var unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
  WebAssembly.instantiateStreaming(new Response(unpacked, {headers: {"Content-Type": "application/wasm"}}), imports)
    .then(function (result) { receive(result.instance, result.module); }, fail);
  return {};
}};
"""
END = "\n})();\n"


def source_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--shell", required=True, help="the page's frame, with {placeholders}")
    parser.add_argument("--style", required=True, action="append",
                        help="a style sheet; several are joined in the order given")
    parser.add_argument("--glue", required=True, help="emscripten's JavaScript")
    parser.add_argument("--wasm", required=True)
    parser.add_argument("--icon", required=True, help="PNG")
    parser.add_argument("--title", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    def read_text(path):
        with open(path, encoding="utf-8") as f:
            return f.read()

    def read_base64(path):
        with open(path, "rb") as f:
            return base64.b64encode(f.read()).decode("ascii")

    style = "\n".join(read_text(path) for path in args.style)
    with open(args.wasm, "rb") as f:
        module = base64.b64encode(gzip.compress(f.read(), compresslevel=9, mtime=0)).decode("ascii")
    script = START.replace("MODULE", module) + read_text(args.glue) + END
    if "</" in style or "</" in script:
        raise SystemExit("make_page.py: a closing tag inside the style or the script would end it early")
    csp = "; ".join([
        "default-src 'none'",
        "script-src " + source_hash(script) + " 'wasm-unsafe-eval'",
        "style-src " + source_hash(style),
        "img-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = read_text(args.shell).format(
        csp=csp, title=args.title, icon="data:image/png;base64," + read_base64(args.icon), style=style,
        script=script)
    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)


if __name__ == "__main__":
    main()
