#!/usr/bin/python3
"""Start of the calculator page against the smallest emscripten page, both
opened from disk in the same browser, alternately. Ready is the time from
navigation to the page's ready mark: the module compiled and run, the
window built and its controls filled; first paint is the browser's first
contentful paint. Prints the medians, their ratios and the pages' sizes. A
measurement, not a test: the machine is shared, so read the ratios of one
run.

    measure_start.py TARVEL_HTML MINIMAL_HTML [ROUNDS] [--engine chromium|webkitgtk|firefox]"""

import argparse
import pathlib
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from browser import ENGINES  # noqa: E402

# The paint entry may come after the ready mark, and WebKitGTK adds it a
# little later than the others.
TIMES = """
var ready = performance.getEntriesByName('tarvel-ready')[0];
var paint = performance.getEntriesByName('first-contentful-paint')[0];
return ready && paint ? [ready.startTime, paint.startTime] : null;
"""


def start_ms(browser, url):
    browser.open(url)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        times = browser.driver.execute_script(TIMES)
        if times:
            return times
        time.sleep(0.02)
    raise RuntimeError(f"{browser.name}: no first contentful paint for {url}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tarvel")
    parser.add_argument("minimal")
    parser.add_argument("rounds", nargs="?", type=int, default=21)
    parser.add_argument("--engine", choices=list(ENGINES), default="chromium")
    args = parser.parse_args()
    pages = [pathlib.Path(p).resolve() for p in (args.tarvel, args.minimal)]
    browser = ENGINES[args.engine]()
    try:
        for page in pages:  # warm the browser's own caches alike
            start_ms(browser, page.as_uri())
        times = {page: [] for page in pages}
        for _ in range(args.rounds):
            for page in pages:
                times[page].append(start_ms(browser, page.as_uri()))
    finally:
        browser.quit()
    print(f"{browser.name} {browser.version}")
    medians = {}
    for page in pages:
        ready = [t[0] for t in times[page]]
        paint = [t[1] for t in times[page]]
        medians[page] = (statistics.median(ready), statistics.median(paint))
        print(f"{page.name}: {page.stat().st_size} bytes, ready after {medians[page][0]:.1f} ms "
              f"({min(ready):.1f}-{max(ready):.1f}), first paint after {medians[page][1]:.1f} ms "
              f"({min(paint):.1f}-{max(paint):.1f}); medians of {args.rounds}")
    tarvel, minimal = (medians[page] for page in pages)
    print(f"ratio: ready {tarvel[0] / minimal[0]:.2f}, first paint {tarvel[1] / minimal[1]:.2f}")


if __name__ == "__main__":
    main()
