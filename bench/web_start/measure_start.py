#!/usr/bin/python3
"""Start of the calculator page against the smallest emscripten page, both
opened from disk in the same headless Chromium, alternately. Start is the
time from navigation to the page's ready mark: the module compiled and run,
the window built and its controls filled. Prints the medians, their ratio
and the pages' sizes. A measurement, not a test: the machine is shared.

    measure_start.py TARVEL_HTML MINIMAL_HTML [ROUNDS]"""

import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from browser import Browser  # noqa: E402


def start_ms(browser, url):
    browser.open(url)
    return browser.driver.execute_script("return performance.getEntriesByName('tarvel-ready')[0].startTime")


def main():
    pages = [pathlib.Path(p).resolve() for p in sys.argv[1:3]]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 21
    browser = Browser()
    try:
        for page in pages:  # warm the browser's own caches alike
            start_ms(browser, page.as_uri())
        times = {page: [] for page in pages}
        for _ in range(rounds):
            for page in pages:
                times[page].append(start_ms(browser, page.as_uri()))
    finally:
        browser.quit()
    medians = [statistics.median(times[page]) for page in pages]
    for page, median in zip(pages, medians):
        print(f"{page.name}: {page.stat().st_size} bytes, ready after {median:.1f} ms "
              f"(median of {rounds}; {min(times[page]):.1f}-{max(times[page]):.1f})")
    print(f"ratio: {medians[0] / medians[1]:.2f}")


if __name__ == "__main__":
    main()
