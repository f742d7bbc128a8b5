"""The page on a phone and for readers who need more: the results brought
into view after "계산하기", the number keyboards and their Enter key, the
message box and the about box in the narrow layout, the reader's own font
size, the wide window's place, and Korean line breaks."""

import pytest
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from test_page import (ABOUT, CALCULATE, FIELD_IDS, JOB_OTHER, about_box, control, focused_id, labels, message,
                       tap, type_into, wait_until_gone)

RESULT_GROUP = ("var box = arguments[0].closest('fieldset').getBoundingClientRect();"
                "return box.top >= 0 && box.bottom <= innerHeight")


@pytest.fixture
def phone(page):
    """The page on a 360 x 740 phone's screen, as the page is opened there."""
    with page.phone(360, 740):
        page.driver.refresh()
        WebDriverWait(page.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready !== undefined"))
        yield page


def results_in_view(page):
    """The results' group box is all inside the viewport."""
    return page.driver.execute_script(RESULT_GROUP, control(page, 1012))


@pytest.mark.parametrize("motion", [
    "no-preference",
    pytest.param("reduce", marks=pytest.mark.chromium_only(
        "the reader's motion setting is emulated through Chromium's DevTools protocol"))])
def test_results_come_into_view_after_calculate(phone, oracle, motion, request):
    if motion == "reduce":
        phone.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                     {"features": [{"name": "prefers-reduced-motion", "value": motion}]})
        request.addfinalizer(lambda: phone.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []}))
    assert not results_in_view(phone)  # below the fold at first
    tap(phone, control(phone, 1006))
    phone.driver.switch_to.active_element.send_keys(Keys.CONTROL, "a")
    phone.driver.switch_to.active_element.send_keys("200")
    tap(phone, control(phone, CALCULATE))
    if motion == "reduce":  # no scrolling animation: there at once
        assert results_in_view(phone)
    WebDriverWait(phone.driver, 5).until(lambda _: results_in_view(phone))
    assert labels(phone) == oracle({1006: "200"})["labels"]
    assert focused_id(phone) == CALCULATE


def test_results_follow_the_calculate_button(phone):
    """On the phone nothing stands between "계산하기" and the results; the
    screen's order is the Tab order."""
    order = phone.driver.execute_script("""
        var shown = Array.from(document.querySelectorAll('[data-dialog=main] .client > *'));
        var calculate = document.querySelector('[data-control-id="1010"]');
        var results = document.querySelector('[data-control-id="1012"]').closest('fieldset');
        var box = function (e) { return e.getBoundingClientRect(); };
        var between = shown.filter(function (e) {
          return box(e).top >= box(calculate).bottom && box(e).bottom <= box(results).top && e !== results;
        });
        return {between: between.length, gap: box(results).top - box(calculate).bottom,
                buttonsSideBySide: box(calculate).top === box(document.querySelector('[data-control-id="1011"]')).top};
        """)
    assert order["between"] == 0 and order["gap"] < 24 and order["buttonsSideBySide"], order


def test_number_fields_call_up_the_number_keyboard(page):
    modes = {i: (control(page, i).get_attribute("inputmode"), control(page, i).get_attribute("enterkeyhint"))
             for i in FIELD_IDS}
    assert modes == {1006: ("numeric", "go"), 1007: ("numeric", "go"), 1008: ("decimal", "go"),
                     1009: ("numeric", "go")}


@pytest.mark.parametrize("box", ["message", "about"])
def test_dialogs_on_a_phone(phone, box):
    if box == "message":
        type_into(phone, 1006, "abc")
        tap(phone, control(phone, CALCULATE))
        dialog, find = message(phone), message
    else:
        tap(phone, control(phone, ABOUT))
        dialog, find = about_box(phone), about_box
    look = phone.driver.execute_script("""
        var box = arguments[0], style = getComputedStyle(box), backdrop = getComputedStyle(box, '::backdrop');
        var button = box.querySelector('button').getBoundingClientRect();
        return {button: button.height, border: parseFloat(style.borderTopWidth), shadow: style.boxShadow,
                backdrop: backdrop.backgroundColor};""", dialog)
    assert look["button"] >= 40, look
    assert look["border"] >= 1 and look["shadow"] != "none", look
    alpha = float(look["backdrop"].rstrip(")").split(",")[-1])
    assert alpha >= 0.3, look
    tap(phone, dialog.find_element(By.TAG_NAME, "button"))
    wait_until_gone(phone, find)


# --- the reader's font size ---------------------------------------------------

@pytest.mark.chromium_only("the default font size is set through Chromium's DevTools protocol")
@pytest.mark.parametrize("width", [800, 360], ids=["wide", "narrow"])
def test_text_follows_the_default_font_size(page, page_url, width):
    def measure(size):
        page.driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": size}})
        page.open(page_url)
        return page.driver.execute_script("""
            var label = document.querySelector('label[for="control-1006"]');
            return [parseFloat(getComputedStyle(label).fontSize),
                    document.querySelector('[data-dialog=main]').getBoundingClientRect().width];""")
    with page.screen(width, 800):
        try:
            normal, large = measure(16), measure(24)
        finally:
            page.driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": 16}})
    assert large[0] == normal[0] * 1.5
    if width == 800:  # the window's dialog units follow its font
        assert large[1] > normal[1] * 1.4


WINDOW_AND_STRIP = """
    var middle = function (b) { return (b.left + b.right) / 2; };
    var window = document.querySelector('[data-dialog=main]').getBoundingClientRect();
    var buttons = Array.from(document.querySelectorAll('.actions button')).map(function (b) {
      return b.getBoundingClientRect(); });
    return {page: document.documentElement.clientWidth, left: window.left, width: window.width, top: window.top,
            middle: middle(window), strip: (buttons[0].left + buttons[buttons.length - 1].right) / 2,
            stripTop: buttons[0].top, bottom: window.bottom,
            text: parseFloat(getComputedStyle(document.querySelector('label[for="control-1006"]')).fontSize)};"""


@pytest.mark.parametrize("width,least_text,least_share", [(760, 12, 0.8), (900, 14, 0.75), (1280, 14, 0.7),
                                                          (1600, 14, 0.7)],
                         ids=["template_size_760", "scaled_900", "scaled_1280", "scaled_1600"])
def test_wide_window_in_the_middle(page, page_url, width, least_text, least_share):
    """Up to 900 px the window keeps its template's size; from there it grows
    with the page, its text at least 14 px; the button strip is centred
    under it."""
    with page.screen(width, 800):
        page.open(page_url)
        box = page.driver.execute_script(WINDOW_AND_STRIP)
    assert abs(box["middle"] - box["page"] / 2) <= 1 and box["top"] < 40, box
    assert box["text"] >= least_text and box["width"] >= least_share * box["page"] - 2 * 16, box
    assert box["width"] <= box["page"], box
    assert abs(box["strip"] - box["middle"]) <= 1 and box["stripTop"] > box["bottom"], box


@pytest.mark.parametrize("width,zoom", [(412, 1), (320, 4)], ids=["phone_412", "zoom_400_percent"])
def test_korean_words_are_not_broken(page, page_url, width, zoom):
    """Every line of every text ends at a space or at the text's end; 400 %
    zoom of a 1280 px window is a 320 px wide page."""
    with page.phone(width, 900, scale=zoom):
        page.open(page_url)
        assert page.driver.execute_script("return innerWidth") == width
        control(page, ABOUT).click()
        broken = page.driver.execute_script("""
            var broken = [];
            var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
            for (var node = walker.nextNode(); node; node = walker.nextNode()) {
              var text = node.textContent, range = document.createRange(), lastTop = null;
              for (var i = 0; i < text.length; ++i) {
                range.setStart(node, i); range.setEnd(node, i + 1);
                var rects = range.getClientRects();
                if (!rects.length) continue;
                var top = rects[0].top;
                // A new line starts at i: the character before must be a space.
                if (lastTop !== null && top > lastTop + 2 && !/\\s/.test(text[i - 1]) && !/\\s/.test(text[i]))
                  broken.push(text.slice(Math.max(0, i - 5), i) + '/' + text.slice(i, i + 3));
                lastTop = top;
              }
            }
            return broken;""")
        page.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        wait_until_gone(page, about_box)
    assert broken == []
