#!/usr/bin/python3
"""Checks the released web page: sealed (one file, at most 1 MB, a policy
that allows its one script and one style sheet by their hashes and nothing
from outside) and working (opened from disk in headless Chromium, it gives
the answers of tarvel-cli from the .deb for the same stats).

    check_web_page.py sealed PAGE
    check_web_page.py answers PAGE TARVEL_CLI"""

import base64
import hashlib
import html.parser
import pathlib
import subprocess
import sys

MAX_SIZE = 1_000_000


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.scripts, self.styles, self.policy, self.addresses = [], [], None, []
        self._open = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "meta" and attrs.get("http-equiv") == "Content-Security-Policy":
            self.policy = attrs["content"]
        self.addresses += [attrs[a] for a in ("src", "href") if a in attrs]
        if tag in ("script", "style"):
            self._open = []
            (self.scripts if tag == "script" else self.styles).append(self._open)

    def handle_endtag(self, tag):
        if tag in ("script", "style"):
            self._open = None

    def handle_data(self, data):
        if self._open is not None:
            self._open.append(data)


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def sealed(path):
    data = pathlib.Path(path).read_bytes()
    assert len(data) <= MAX_SIZE, f"{len(data)} bytes"
    page = Page()
    page.feed(data.decode("utf-8"))
    scripts = ["".join(s) for s in page.scripts]
    styles = ["".join(s) for s in page.styles]
    assert len(scripts) == 1 and len(styles) == 1, (len(scripts), len(styles))
    directives = {d.split()[0]: d.split()[1:] for d in page.policy.split(";")}
    assert directives["default-src"] == ["'none'"], directives
    assert directives["script-src"] == [digest(scripts[0]), "'wasm-unsafe-eval'"], directives["script-src"]
    assert directives["style-src"] == [digest(styles[0])], directives["style-src"]
    assert all(a.startswith("data:") for a in page.addresses), page.addresses
    print(f"{path}: {len(data)} bytes, policy {page.policy[:60]}...")


def answers(path, cli):
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "web"))
    from browser import Browser
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys

    stats = {1006: "200", 1007: "50", 1008: "85", 1009: "300"}
    report = subprocess.run([cli, "--boss-damage", "200", "--attack", "50", "--ignore-defense", "85",
                             "--monster-defense", "300"], check=True, capture_output=True, text=True).stdout
    expected = [line.strip() for line in report.splitlines()[1:5]]
    browser = Browser()
    try:
        browser.open(pathlib.Path(path).resolve().as_uri())
        find = lambda i: browser.driver.find_element(By.CSS_SELECTOR, f'[data-dialog="main"] [data-control-id="{i}"]')
        for field, text in stats.items():
            find(field).send_keys(Keys.CONTROL, "a", Keys.BACKSPACE)
            find(field).send_keys(text)
        find(1010).click()
        shown = [find(i).get_attribute("textContent") for i in range(1012, 1016)]
        assert shown == expected, (shown, expected)
        assert browser.console_messages() == []
        print("the page's results:", shown)
    finally:
        browser.quit()


if __name__ == "__main__":
    {"sealed": sealed, "answers": answers}[sys.argv[1]](*sys.argv[2:])
