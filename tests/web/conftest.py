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
    config.addinivalue_line("markers", "chromium_only: needs Chromium's own protocol (CDP) or its emulation")


@pytest.fixture(scope="session")
def page_url():
    return pathlib.Path(os.environ["TARVEL_PAGE"]).resolve().as_uri()


@pytest.fixture(scope="session")
def oracle():
    """The labels, message and focus that the Linux window logic gives for a
    setup: {control id: value} in the order the user sets them."""
    program = os.environ["TARVEL_ORACLE"]

    def run(setup):
        text = subprocess.run([program, json.dumps({str(k): v for k, v in setup.items()})],
                              check=True, capture_output=True, text=True).stdout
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
