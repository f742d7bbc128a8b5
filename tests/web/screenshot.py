#!/usr/bin/python3
"""Pictures of the web page: the wide layout after the worked example's
calculation, and the phone layout (360 x 740 CSS px) at its top and at its
results.

    screenshot.py TARVEL_HTML FOLDER [ENGINE]

In Chromium, the default, they are web-wide.png, web-narrow.png and
web-narrow-results.png, the README's; in another engine (webkitgtk, firefox)
the engine ends each name: web-wide-webkitgtk.png."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import ENGINES  # noqa: E402

LINK = "#boss-damage=200&attack=50&ignore-defense=85&monster-defense=300"


def take(browser, path):
    """A picture once the page has been painted: WebKit's window shows its
    last frame, which just after a load or a resize can be still empty."""
    browser.driver.execute_script(
        "return new Promise(function (done) { requestAnimationFrame(function () { requestAnimationFrame(done); }); })")
    browser.driver.save_screenshot(str(path))


def main():
    page, folder = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
    engine = sys.argv[3] if len(sys.argv) > 3 else "chromium"
    suffix = "" if engine == "chromium" else "-" + engine
    folder.mkdir(parents=True, exist_ok=True)
    browser = ENGINES[engine](width=760, height=720)
    try:
        browser.open(page.as_uri() + LINK)
        take(browser, folder / f"web-wide{suffix}.png")
        with browser.phone(360, 740):
            browser.open(page.as_uri() + LINK)
            take(browser, folder / f"web-narrow{suffix}.png")
            browser.driver.execute_script(
                "document.querySelector('[data-control-id=\"1010\"]').scrollIntoView({block: 'start'})")
            take(browser, folder / f"web-narrow-results{suffix}.png")
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
