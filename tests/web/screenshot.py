#!/usr/bin/python3
"""Pictures of the web page: the wide layout after the worked example's
calculation, and the phone layout (360 x 740 CSS px) as it opens and after
a press on "계산하기", which brings the results into view; the defense chart
under the results in both, the phone's with its table open; then the
comparison window over each, opened on the worked example with the player's
lines of the link; then the re-roll plan window over the comparison, opened
by its button and given example chances key by key, on a screen tall
enough for the whole window, the phone's scrolled to its results.

    screenshot.py TARVEL_HTML FOLDER [ENGINE]

In Chromium, the default, they are the README's web-wide.png,
web-narrow.png, web-narrow-results.png, web-chart-wide.png,
web-chart-narrow.png, web-compare-wide.png, web-compare-narrow.png,
web-plan-wide.png and web-plan-narrow.png; in
another engine (webkitgtk, firefox) the engine ends each name:
web-wide-webkitgtk.png."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import ENGINES  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

LINK = "#boss-damage=200&attack=50&ignore-defense=85&monster-defense=300"
COMPARE_LINK = LINK + "&current=231/221/332"
PLAN_LINK = LINK + "&current=212/131/322"
OPEN_PLAN = 1172
# Example chances in percent, as a player copies them from the game's
# published table, not the game's own: by item (weapon, secondary, emblem)
# and line (first, trailing), boss, attack and ignore defense; the emblem
# rolls no boss line. Costs and target keep their first texts.
PLAN_CHANCES = [
    [("10", "20", "5"), ("6", "15", "4")],
    [("8", "20", "6"), ("5", "15", "5")],
    [(None, "20", "6"), (None, "15", "5")],
]


def take(browser, path):
    """A picture once the page has been painted and has stopped scrolling:
    WebKit's window shows its last frame, which just after a load or a
    resize can be still empty."""
    browser.driver.execute_script("""
        return new Promise(function (done) {
          var last = -1;
          (function settle() {
            requestAnimationFrame(function () {
              if (scrollY === last) { requestAnimationFrame(done); return; }
              last = scrollY; setTimeout(settle, 100);
            });
          })();
        });""")
    browser.driver.save_screenshot(str(path))


def show(browser, selector):
    browser.driver.execute_script(f"document.querySelector('{selector}').scrollIntoView({{block: 'start'}})")


def open_compare(browser):
    browser.driver.find_element(By.CSS_SELECTOR, ".actions [data-command-id]").click()


def open_plan(browser, page):
    """The comparison window on the plan's lines, then the plan window by its
    button, each chance typed into its field: 1401 + 6 * item + 3 * line +
    kind."""
    browser.open(page.as_uri() + PLAN_LINK)
    open_compare(browser)
    driver = browser.driver
    driver.find_element(By.CSS_SELECTOR, f'dialog[data-dialog="compare"] [data-control-id="{OPEN_PLAN}"]').click()
    WebDriverWait(driver, 10).until(lambda d: d.find_elements(By.CSS_SELECTOR, 'dialog[data-dialog="plan"]'))
    for item, lines in enumerate(PLAN_CHANCES):
        for line, kinds in enumerate(lines):
            for kind, text in enumerate(kinds):
                if text is not None:
                    field = driver.find_element(
                        By.CSS_SELECTOR,
                        f'dialog[data-dialog="plan"] [data-control-id="{1401 + 6 * item + 3 * line + kind}"]')
                    field.click()
                    field.send_keys(text)


def main():
    page, folder = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
    engine = sys.argv[3] if len(sys.argv) > 3 else "chromium"
    suffix = "" if engine == "chromium" else "-" + engine
    folder.mkdir(parents=True, exist_ok=True)
    browser = ENGINES[engine](width=760, height=720)
    try:
        browser.open(page.as_uri() + LINK)
        take(browser, folder / f"web-wide{suffix}.png")
        show(browser, "figure.chart")
        take(browser, folder / f"web-chart-wide{suffix}.png")
        browser.open(page.as_uri() + COMPARE_LINK)
        open_compare(browser)
        take(browser, folder / f"web-compare-wide{suffix}.png")
        # The plan window is taller than the wide window's 577 px of page;
        # a screen of 720 px shows it whole, "확인" included.
        with browser.screen(760, 720):
            open_plan(browser, page)
            take(browser, folder / f"web-plan-wide{suffix}.png")
        with browser.phone(360, 740):
            browser.open(page.as_uri() + LINK)
            take(browser, folder / f"web-narrow{suffix}.png")
            browser.driver.find_element(By.CSS_SELECTOR, '[data-control-id="1010"]').click()
            take(browser, folder / f"web-narrow-results{suffix}.png")
            browser.driver.execute_script("document.querySelector('details.chart-table').open = true")
            show(browser, "figure.chart")
            take(browser, folder / f"web-chart-narrow{suffix}.png")
            browser.open(page.as_uri() + COMPARE_LINK)
            open_compare(browser)
            take(browser, folder / f"web-compare-narrow{suffix}.png")
            open_plan(browser, page)
            show(browser, 'dialog[data-dialog="plan"] fieldset:has([data-control-id="1431"])')
            take(browser, folder / f"web-plan-narrow{suffix}.png")
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
