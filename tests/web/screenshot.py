#!/usr/bin/python3
"""Pictures of the web page for the README: the wide layout after the
worked example's calculation, and the phone layout (360 x 740 CSS px) as it
opens and after a tap on "계산하기", which brings the results into view; the
defense chart under the results in both, the phone's with its table open;
then the comparison window over each, opened on the worked example with the
player's lines of the link.

    screenshot.py TARVEL_HTML DOCS_FOLDER"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import Browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

LINK = "#boss-damage=200&attack=50&ignore-defense=85&monster-defense=300"
COMPARE_LINK = LINK + "&current=231/221/332"


def open_compare(browser, picture):
    from selenium.webdriver.common.by import By
    browser.driver.find_element(By.CSS_SELECTOR, ".actions [data-command-id]").click()
    browser.driver.save_screenshot(picture)


def show(browser, selector):
    browser.driver.execute_script(f"document.querySelector('{selector}').scrollIntoView({{block: 'start'}})")


def main():
    page, docs = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
    browser = Browser(width=760, height=720)
    try:
        browser.open(page.as_uri() + LINK)
        browser.driver.save_screenshot(str(docs / "web-wide.png"))
        show(browser, "figure.chart")
        browser.driver.save_screenshot(str(docs / "web-chart-wide.png"))
        browser.open(page.as_uri() + COMPARE_LINK)
        open_compare(browser, str(docs / "web-compare-wide.png"))
        browser.emulate_phone(360, 740)
        browser.open(page.as_uri() + LINK)
        browser.driver.save_screenshot(str(docs / "web-narrow.png"))
        # No scrolling animation: the picture shows where the page comes to rest.
        browser.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                       {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        browser.driver.find_element(By.CSS_SELECTOR, '[data-control-id="1010"]').click()
        browser.driver.save_screenshot(str(docs / "web-narrow-results.png"))
        browser.driver.execute_script("document.querySelector('details.chart-table').open = true")
        show(browser, "figure.chart")
        browser.driver.save_screenshot(str(docs / "web-chart-narrow.png"))
        browser.open(page.as_uri() + COMPARE_LINK)
        open_compare(browser, str(docs / "web-compare-narrow.png"))
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
