"""The page where the reader asked for a dark colour scheme, in each engine:
its own browser, told so before it starts. The window's colours and the
chart's fills follow; the texts stay readable."""

import re

import pytest

from browser import ENGINES
from test_chart import assert_drawn_as_the_oracle_says, expected_chart
from test_page import CALCULATE, apply, control

WORKED_EXAMPLE = {1006: "200", 1007: "50", 1008: "85", 1009: "300"}


@pytest.fixture(scope="module")
def dark(browser, page_url):
    """A browser of the same engine whose pages are asked for dark colours,
    with the page open."""
    b = ENGINES[browser.name](dark=True)
    try:
        b.open(page_url)
        yield b
        assert b.console_messages() == []
    finally:
        b.quit()


def luminance(colour):
    """WCAG's relative luminance of a computed "rgb(r, g, b)"."""
    channels = [int(c) / 255 for c in re.findall(r"[\d.]+", colour)[:3]]
    linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


COLOURS = """
    var style = function (selector) { return getComputedStyle(document.querySelector(selector)); };
    var window = style('[data-dialog=main]'), field = style('[data-control-id="1006"]');
    var button = style('[data-control-id="1010"]'), action = style('.actions button');
    return {page: getComputedStyle(document.documentElement).backgroundColor,
            text: window.color, window: window.backgroundColor, fieldText: field.color, field: field.backgroundColor,
            buttonText: button.color, button: button.backgroundColor,
            actionText: action.color, action: action.backgroundColor};"""


def test_the_window_turns_dark_and_stays_readable(dark):
    colours = dark.driver.execute_script(COLOURS)
    for background in ("page", "window", "field", "button", "action"):
        assert luminance(colours[background]) < 0.05, (background, colours)
    for text, background in (("text", "window"), ("fieldText", "field"), ("buttonText", "button"),
                             ("actionText", "action")):
        assert contrast(colours[text], colours[background]) >= 4.5, (text, colours)


def test_the_chart_takes_the_dark_fills_and_light_ink(dark, oracle):
    apply(dark, WORKED_EXAMPLE)
    control(dark, CALCULATE).click()
    shown, expected, _ = expected_chart(dark, oracle, WORKED_EXAMPLE)
    assert_drawn_as_the_oracle_says(shown, expected, fill="dark_colour")
    ink = dark.driver.execute_script("""
        var svg = document.querySelector('figure.chart svg');
        return [getComputedStyle(svg.querySelector('text.tick-label')).fill,
                getComputedStyle(svg.querySelector('path.curve')).stroke];""")
    for fill in [band["fill"] for band in shown["bands"]]:
        for colour in ink:
            assert contrast(colour, fill) >= 4.5, (colour, fill)
