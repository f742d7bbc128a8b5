"""Fixtures of the page's browser suite: the page, the oracle and one
headless Chromium per test module. TARVEL_PAGE names the built tarvel.html,
TARVEL_ORACLE the Linux build of tarvel-window-oracle."""

import json
import os
import pathlib
import subprocess
import sys

import pytest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from browser import Browser  # noqa: E402


def pytest_configure(config):
    config.addinivalue_line(
        "markers", "chromium_only: needs what only Chromium offers (touch emulation, the DevTools protocol)")


@pytest.fixture(scope="session")
def page_url():
    return pathlib.Path(os.environ["TARVEL_PAGE"]).resolve().as_uri()


@pytest.fixture(scope="session")
def oracle():
    """The labels, message and focus that the Linux window logic gives for a
    setup: {control id: value} in the order the user sets them; given the
    size the page gave its defense chart ({"width": .., "font": ..}), also
    that chart as the page must draw it."""
    program = os.environ["TARVEL_ORACLE"]

    def run(setup, chart_size=None):
        arguments = [program, json.dumps({str(k): v for k, v in setup.items()})]
        if chart_size is not None:
            arguments.append(json.dumps(chart_size))
        text = subprocess.run(arguments, check=True, capture_output=True, text=True).stdout
        return json.loads(text)

    return run


@pytest.fixture(scope="module")
def browser():
    b = Browser()
    yield b
    b.quit()


@pytest.fixture
def page(browser, page_url):
    """The page opened afresh; afterwards the page must have made no request
    beyond its own file and written nothing to the console."""
    browser.requests()
    browser.console_messages()
    browser.open(page_url)
    yield browser
    assert browser.console_messages() == []
    requests = browser.requests()
    # The page's document asks for nothing but itself and what it holds
    # (the icon, a data: address), and nothing at all goes to a network.
    assert [url for document, url in requests
            if document.startswith(page_url) and not url.startswith((page_url, "data:"))] == []
    assert [url for _, url in requests if not url.startswith(("file:", "chrome:", "about:", "data:"))] == []
