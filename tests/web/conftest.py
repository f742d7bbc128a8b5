"""Fixtures of the page's browser suite: the page, the oracle and one browser
per engine. Every test that uses a browser runs in each
engine (Chromium, WebKitGTK, Firefox ESR; --engines picks some); a test
marked chromium_only("why") runs in Chromium and is skipped, with its reason,
in the others. TARVEL_PAGE names the built tarvel.html, TARVEL_ORACLE the
Linux build of tarvel-window-oracle."""

import json
import os
import pathlib
import subprocess
import sys

import pytest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from browser import ENGINES  # noqa: E402


def pytest_addoption(parser):
    parser.addoption("--engines", default=",".join(ENGINES),
                     help="the browser engines to run the suite in, comma-separated: " + ", ".join(ENGINES))


def pytest_configure(config):
    config.addinivalue_line(
        "markers", "chromium_only(reason): the test needs what only Chromium offers (its DevTools protocol: "
                   "touch emulation, the network log, text insertion); skipped in the other engines")


def pytest_collection_modifyitems(config, items):
    chosen = [name for name in config.getoption("--engines").split(",") if name]
    unknown = [name for name in chosen if name not in ENGINES]
    if unknown:
        raise pytest.UsageError(f"unknown engines {unknown}; there are {list(ENGINES)}")
    kept, left_out = [], []
    for item in items:
        engine = item.callspec.params.get("browser") if hasattr(item, "callspec") else None
        if engine and engine not in chosen:
            left_out.append(item)
            continue
        kept.append(item)
        marker = item.get_closest_marker("chromium_only")
        if marker and engine and engine != "chromium":
            reason = marker.args[0] if marker.args else "needs Chromium"
            item.add_marker(pytest.mark.skip(reason=f"Chromium only: {reason}"))
    if left_out:
        config.hook.pytest_deselected(items=left_out)
        items[:] = kept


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


# A parameter of the fixture itself, so that pytest runs the whole suite
# engine by engine with one browser each: starting a browser takes seconds
# (Firefox up to ten), once per engine rather than once per module.
@pytest.fixture(scope="session", params=list(ENGINES))
def browser(request):
    b = ENGINES[request.param]()
    yield b
    b.quit()


@pytest.fixture
def page(browser, page_url):
    """The page opened afresh; afterwards the page must have written nothing
    to the console and, where the engine keeps a network log, made no request
    beyond its own file."""
    browser.requests()
    browser.console_messages()
    browser.open(page_url)
    yield browser
    assert browser.console_messages() == []
    requests = browser.requests()
    if requests is None:
        return
    # The page's document asks for nothing but itself and what it holds
    # (the icon, a data: address), and nothing at all goes to a network.
    assert [url for document, url in requests
            if document.startswith(page_url) and not url.startswith((page_url, "data:"))] == []
    assert [url for _, url in requests if not url.startswith(("file:", "chrome:", "about:", "data:"))] == []
