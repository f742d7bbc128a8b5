"""The page when something goes wrong: a browser that cannot run it, bursts
of calculations, many opened and closed boxes, and links that arrive at
awkward moments or hold too much."""

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from test_page import (ABOUT, CALCULATE, DEFAULT_FIELDS, FIELD_IDS, NOT_INTEGER, collect_garbage, control, fields,
                       focused_id, fragment, labels, message, type_into, wait_until_gone)


# --- a browser that cannot run the page -------------------------------------

@pytest.mark.parametrize("missing", ["WebAssembly", "DecompressionStream", None],
                         ids=["no_webassembly", "no_decompression_stream", "nothing_missing"])
def test_start_failure_says_what_is_missing(browser, page_url, missing):
    """The object is taken away before the page's own script runs."""
    if not browser.preloads:
        pytest.skip(f"{browser.name}'s WebDriver runs no script before a page's own")
    added = browser.run_before_page(f"delete self.{missing};" if missing else "")
    browser.console_messages()
    try:
        browser.driver.get("about:blank")
        browser.driver.get(page_url)
        failure = browser.driver.find_element(By.ID, "start-failure")
        if missing is None:
            WebDriverWait(browser.driver, 20).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready !== undefined"))
            assert not failure.is_displayed()
            return
        WebDriverWait(browser.driver, 20).until(lambda _: failure.is_displayed())
        shown = [line.get_attribute("data-needs") for line in failure.find_elements(By.CSS_SELECTOR, "[data-needs]")
                 if line.is_displayed()]
        assert shown == [missing]
        assert failure.get_attribute("role") == "alert"
        text = failure.text
        assert missing in text and "Chrome" in text and "Firefox 113" in text and "Safari 16.4" in text
        assert "win64.zip" in text and ".deb" in text
        assert browser.driver.find_elements(By.CSS_SELECTOR, "[data-dialog]") == []
        assert browser.console_messages() == []
    finally:
        browser.stop_running_before_page(added)


# --- many calculations, many boxes --------------------------------------------

def test_a_burst_of_distinct_calculations_ends_at_the_last_setup(page):
    """600 calculations of different setups as fast as the driver types
    them: the page writes the address seldom enough that the browser never
    throttles it, and last with the setup on screen."""
    steps = [Keys.BACKSPACE * 4 + str(1000 + n) + Keys.ENTER for n in range(600)]
    type_into(page, 1006, "")
    control(page, 1006).send_keys("".join(steps))
    assert fields(page)[1006] == "1599"
    assert fragment(page) == ("#ignore-defense-first=40&boss-first=40&boss-trailing=30&job=other"
                              "&boss-damage=1599&attack=0&ignore-defense=66.67&monster-defense=300")
    assert page.console_messages() == []


def test_a_burst_of_calculations_keeps_the_address(page):
    """Enter held down in a field: 500 calculations, the address written
    only when it changes, so the browser never throttles it."""
    type_into(page, 1006, "200")
    control(page, 1006).send_keys(Keys.ENTER * 250)
    type_into(page, 1007, "50")
    control(page, 1007).send_keys(Keys.ENTER * 250)
    assert fragment(page) == ("#ignore-defense-first=40&boss-first=40&boss-trailing=30&job=other"
                              "&boss-damage=200&attack=50&ignore-defense=66.67&monster-defense=300")
    assert page.console_messages() == []


def dom_counts(page):
    collect_garbage(page)
    metrics = {m["name"]: m["value"] for m in page.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
    return metrics["Nodes"], metrics["JSEventListeners"]


@pytest.mark.chromium_only("garbage collection on demand and the DOM's node and listener counts come from "
                            "Chromium's DevTools protocol")
def test_closed_about_boxes_are_released(page):
    # Keys only, and no handle on the box: every element WebDriver hands
    # out stays referenced by WebDriver for the life of the page.
    def about_box_open():
        return page.driver.execute_script("return document.querySelector('dialog[data-dialog=about]') !== null")

    def cycle():
        ActionChains(page.driver).send_keys(Keys.ENTER).perform()  # "프로그램 정보"
        assert about_box_open() and focused_id(page) == 1
        ActionChains(page.driver).send_keys(Keys.ENTER).perform()  # "확인"
        WebDriverWait(page.driver, 10).until(lambda _: not about_box_open())

    page.driver.execute_script("arguments[0].focus()", control(page, ABOUT))
    page.driver.execute_cdp_cmd("Performance.enable", {})
    try:
        cycle()
        nodes, listeners = dom_counts(page)
        for _ in range(300):
            cycle()
        after = dom_counts(page)
    finally:
        page.driver.execute_cdp_cmd("Performance.disable", {})
    assert after[0] - nodes <= 5 and after[1] - listeners <= 5, (nodes, listeners, after)


# --- links at awkward moments -------------------------------------------------

def change_address(page, text):
    page.driver.execute_script("location.hash = arguments[0]", text)


def test_a_link_that_leaves_a_bad_field_shows_nothing(page, oracle):
    type_into(page, 1006, "abc")
    shown = labels(page)
    change_address(page, "attack=5")
    WebDriverWait(page.driver, 5).until(lambda _: fields(page)[1007] == "5")
    assert message(page) is None
    assert fields(page) == {**DEFAULT_FIELDS, 1006: "abc", 1007: "5"}
    assert labels(page) == shown
    # Once every field converts, a link calculates again.
    type_into(page, 1006, "10")
    change_address(page, "attack=6")
    WebDriverWait(page.driver, 5).until(lambda _: fields(page)[1007] == "6")
    assert labels(page) == oracle({1006: "10", 1007: "6"})["labels"]


def test_the_latest_link_applies_after_the_message(page, oracle):
    type_into(page, 1006, "abc")
    control(page, CALCULATE).click()
    box = message(page)
    change_address(page, "boss-damage=300&attack=7")
    change_address(page, "boss-damage=400&attack=8")
    assert fields(page)[1006] == "abc"  # the window behind the message takes nothing
    box.find_element(By.TAG_NAME, "button").click()
    wait_until_gone(page, message)
    WebDriverWait(page.driver, 5).until(lambda _: fields(page)[1006] == "400")
    assert fields(page) == {**DEFAULT_FIELDS, 1006: "400", 1007: "8"}
    assert labels(page) == oracle({1006: "400", 1007: "8"})["labels"]
    assert fragment(page) == ("#ignore-defense-first=40&boss-first=40&boss-trailing=30&job=other"
                              "&boss-damage=400&attack=8&ignore-defense=66.67&monster-defense=300")


def invalid_fields(page):
    return [i for i in FIELD_IDS if control(page, i).get_attribute("aria-invalid") == "true"]


def test_the_failing_field_is_marked_invalid(page):
    type_into(page, 1006, "abc")
    type_into(page, 1009, "x")
    control(page, CALCULATE).click()
    assert message(page).find_element(By.CSS_SELECTOR, "p").text == NOT_INTEGER
    assert invalid_fields(page) == [1006]  # the transfer stopped there
    message(page).find_element(By.TAG_NAME, "button").click()
    wait_until_gone(page, message)
    type_into(page, 1006, "10")
    assert invalid_fields(page) == [1006]  # until the field next converts
    control(page, CALCULATE).click()
    assert invalid_fields(page) == [1009]
    message(page).find_element(By.TAG_NAME, "button").click()
    wait_until_gone(page, message)
    type_into(page, 1009, "300")
    control(page, CALCULATE).click()
    assert invalid_fields(page) == []


@pytest.mark.parametrize("text,taken", [
    ("attack=7&" + "x" * (4096 - 9), {1007: "7"}),
    ("attack=7&" + "x" * (4097 - 9), None),
    ("boss-damage=" + "9" * 100_000, None),
    ("attack=7&" + "x" * 1_000_000, None),
], ids=["4096_characters", "4097_characters", "100000_digits", "one_megabyte"])
def test_a_fragment_over_4kb_is_ignored_whole(page, page_url, oracle, text, taken):
    fresh = labels(page)
    page.open(page_url + "#" + text)
    assert message(page) is None
    if taken is None:
        assert fields(page) == DEFAULT_FIELDS
        assert labels(page) == fresh  # not even calculated
    else:
        assert fields(page) == {**DEFAULT_FIELDS, **taken}
        assert labels(page) == oracle(taken)["labels"]
