"""The calculator page in each browser engine, used as a player uses it: real
key presses, clicks and taps, controls found by their template identifiers
(data-control-id). What the page shows after a calculation is compared with
the Linux build of the same window logic (the oracle), never with texts
written here; the messages, which the program's string table fixes, are
written out."""

import time

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

LABEL_IDS = range(1012, 1025)
FIELD_IDS = [1006, 1007, 1008, 1009]
LIST_IDS = [1001, 1002, 1003]
CALCULATE, ABOUT, JOB_ZERO, JOB_OTHER = 1010, 1011, 1004, 1005
DEFAULT_FIELDS = {1006: "0", 1007: "0", 1008: "66.67", 1009: "300"}
DEFAULT_LISTS = {1001: "40", 1002: "40", 1003: "30"}

NOT_INTEGER = "정수를 입력하십시오."
NOT_NUMBER = "숫자를 입력하십시오."


def control(page, control_id):
    return page.driver.find_element(By.CSS_SELECTOR, f'[data-dialog="main"] [data-control-id="{control_id}"]')


def labels(page):
    return [control(page, i).get_attribute("textContent") for i in LABEL_IDS]


def fields(page):
    return {i: control(page, i).get_attribute("value") for i in FIELD_IDS}


def lists(page):
    return {i: page.driver.execute_script("return arguments[0].selectedOptions[0].text", control(page, i))
            for i in LIST_IDS}


def collect_garbage(page):
    """A garbage collection once the page has run the frame and the timers it
    had pending: a window closed a moment ago may still be held by them, and
    a busy machine runs them late. What outlives it is what the page keeps."""
    page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1]; requestAnimationFrame(() => setTimeout(done, 200));")
    page.driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})


def focused_id(page):
    return page.driver.execute_script(
        "var e = document.activeElement; return e && e.dataset.controlId ? Number(e.dataset.controlId) : null")


def selection(page):
    return page.driver.execute_script(
        "var e = document.activeElement; return [e.selectionStart, e.selectionEnd, e.value.length]")


def replace_text(field, text):
    """Clicks a field and types `text` key by key over what it held."""
    field.click()
    field.send_keys(Keys.CONTROL, "a")
    field.send_keys(Keys.BACKSPACE)
    if text:
        field.send_keys(text)


def type_into(page, field_id, text):
    replace_text(control(page, field_id), text)


def choose(page, list_id, entry):
    """Picks a list entry with the keyboard, as from a closed list. The list
    gets the focus without a click: a click opens the engine's own popup,
    which Firefox opens after the click has returned and which would then
    take the arrow keys."""
    select = control(page, list_id)
    page.driver.execute_script("arguments[0].focus()", select)
    options = [o.text for o in select.find_elements(By.TAG_NAME, "option")]
    current = options.index(lists(page)[list_id])
    target = options.index(entry)
    for _ in range(abs(target - current)):
        select.send_keys(Keys.ARROW_DOWN if target > current else Keys.ARROW_UP)


def dialog_box(page, kind):
    """The open window of this kind (its data-dialog), or None."""
    boxes = page.driver.find_elements(By.CSS_SELECTOR, f'dialog[data-dialog="{kind}"]')
    return boxes[0] if boxes else None


def dialog_control(page, kind, control_id):
    return dialog_box(page, kind).find_element(By.CSS_SELECTOR, f'[data-control-id="{control_id}"]')


def open_dialog(page, button, kind):
    """Clicks `button` and waits for the window of this kind; returns it."""
    button.click()
    WebDriverWait(page.driver, 10).until(lambda _: dialog_box(page, kind) is not None)
    return dialog_box(page, kind)


def message(page):
    return dialog_box(page, "message")


def wait_until_gone(page, dialog):
    """A closed dialog leaves the page, and the program hears of it, in a task
    of its own after the click or key that closed it."""
    WebDriverWait(page.driver, 10).until(lambda _: dialog(page) is None)


def apply(page, setup):
    for control_id, value in setup.items():
        if control_id in LIST_IDS:
            choose(page, control_id, value)
        elif control_id in (JOB_ZERO, JOB_OTHER):
            control(page, control_id).click()
        else:
            type_into(page, control_id, value)


# --- opening ---------------------------------------------------------------

def test_opens_with_the_template_and_the_defaults(page, oracle):
    main = page.driver.find_element(By.CSS_SELECTOR, '[data-dialog="main"]')
    assert len(main.find_elements(By.CSS_SELECTOR, "[data-control-id]")) == 37
    assert page.driver.title == "타르벨"
    assert fields(page) == DEFAULT_FIELDS
    assert lists(page) == DEFAULT_LISTS
    assert control(page, JOB_OTHER).is_selected() and not control(page, JOB_ZERO).is_selected()
    assert labels(page)[:4] == ["대미지 상승률 : 0.000%", "최적 보공+댐퍼 : 0 %", "최적 공(마력)퍼 : 0 %",
                                "최적 실질 방무 : 0.000000 %"]
    assert focused_id(page) == 1006


def test_fields_and_lists_are_named_by_their_labels(page):
    for control_id in FIELD_IDS + LIST_IDS:
        label = page.driver.find_element(By.CSS_SELECTOR, f'label[for="control-{control_id}"]')
        assert label.text.endswith(":")
        assert page.driver.execute_script("return arguments[0].labels.length", control(page, control_id)) == 1


def test_results_are_polite_live_regions(page):
    for control_id in LABEL_IDS:
        live = page.driver.execute_script(
            "return arguments[0].closest('[aria-live]')?.getAttribute('aria-live')", control(page, control_id))
        assert live == "polite"


def test_lists_show_their_whole_entries(page):
    """A closed list is at least as wide as the engine draws its widest
    entry with its arrow (WebKit draws the arrow inside the list's width)."""
    for list_id in LIST_IDS:
        widths = page.driver.execute_script("""
            var list = arguments[0], shown = list.getBoundingClientRect().width;
            list.style.width = 'max-content';
            var needed = list.getBoundingClientRect().width;
            list.style.width = '';
            return [shown, needed];""", control(page, list_id))
        assert widths[0] >= widths[1], (list_id, widths)


# --- typed calculations ----------------------------------------------------

CALCULATIONS = {
    "defaults": {},
    "worked_example": {1006: "200", 1007: "50", 1008: "85", 1009: "300"},
    "zero_job_and_other_magnitudes": {1001: "35", 1002: "30", 1003: "20", JOB_ZERO: "", 1006: "120",
                                      1007: "30", 1008: "90.5"},
    "zero_baseline_gives_inf": {1008: "60", 1009: "300"},
    "all_attack_lines": {1006: "2000", 1008: "100"},
    "upper_bounds": {1006: "2000", 1007: "1000", 1008: "100", 1009: "1000"},
    "lower_bounds": {1006: "0", 1007: "0", 1008: "0", 1009: "0"},
    "fields_take_blanks_and_one_percent": {1006: " 150%", 1007: "+7", 1008: "1e2", 1009: "12 % "},
    "long_fraction": {1008: "66.670000000000001", 1006: "300"},
    "tiny_and_subnormal": {1008: "4.9e-324", 1006: "10"},
    "job_back_to_other": {JOB_ZERO: "", JOB_OTHER: "", 1006: "500"},
}


@pytest.mark.parametrize("setup", CALCULATIONS.values(), ids=CALCULATIONS.keys())
def test_calculation_shows_what_the_linux_window_shows(page, oracle, setup):
    apply(page, setup)
    control(page, CALCULATE).click()
    expected = oracle(setup)
    assert expected["message"] is None
    assert message(page) is None
    assert labels(page) == expected["labels"]


def test_a_boss_line_shows_two_lines(page):
    control(page, CALCULATE).click()
    assert [line.strip() for line in control(page, 1016).text.splitlines()] == ["보스 몬스터 공격 시 데미지 :", "+40%"]


# --- bad input -------------------------------------------------------------

BAD_INPUT = {
    "letters_in_an_integer_field": (1006, "abc", NOT_INTEGER),
    "empty_integer_field": (1007, "", NOT_INTEGER),
    "lone_minus": (1009, "-", NOT_INTEGER),
    "above_the_boss_damage_range": (1006, "2001", "0에서 2000 사이의 정수를 입력하십시오."),
    "above_the_attack_range": (1007, "1001", "0에서 1000 사이의 정수를 입력하십시오."),
    "negative_monster_defense": (1009, "-1", "0에서 1000 사이의 정수를 입력하십시오."),
    "letters_in_the_real_field": (1008, "abc", NOT_NUMBER),
    "real_above_its_range": (1008, "1e3", "0에서 100 사이의 숫자를 입력하십시오."),
    "infinity": (1008, "inf", "0에서 100 사이의 숫자를 입력하십시오."),
    "half_above_the_real_range": (1008, "100.5", "0에서 100 사이의 숫자를 입력하십시오."),
    # After the number only white space with at most one "%" may follow.
    "grouped_digits": (1006, "1,250", NOT_INTEGER),
    "two_percent_signs": (1007, "12%%", NOT_INTEGER),
    "fraction_in_an_integer_field": (1009, "90.5", NOT_INTEGER),
    "decimal_comma_in_the_real_field": (1008, "66,67", NOT_NUMBER),
}


@pytest.mark.parametrize("field_id,text,expected", BAD_INPUT.values(), ids=BAD_INPUT.keys())
def test_bad_input_warns_then_selects_the_field(page, oracle, field_id, text, expected):
    type_into(page, field_id, text)
    control(page, CALCULATE).click()
    box = message(page)
    assert box.get_attribute("role") == "alertdialog"
    assert box.find_element(By.CSS_SELECTOR, "h2").text == "타르벨"
    assert box.find_element(By.CSS_SELECTOR, "p").text == expected
    assert [b.text for b in box.find_elements(By.TAG_NAME, "button")] == ["확인"]
    # The window behind the message takes no input.
    assert page.driver.execute_script("return document.querySelector('[data-dialog=main]').matches(':modal')") \
        is False
    box.find_element(By.TAG_NAME, "button").click()
    wait_until_gone(page, message)
    assert focused_id(page) == field_id
    assert selection(page) == [0, len(text), len(text)]
    result = oracle({field_id: text})
    assert result["message"] == expected and result["focus"] == field_id
    assert labels(page) == result["labels"]


def test_only_the_first_failing_field_warns(page):
    type_into(page, 1006, "abc")
    type_into(page, 1009, "5000")
    control(page, CALCULATE).click()
    assert message(page).find_element(By.CSS_SELECTOR, "p").text == NOT_INTEGER
    page.driver.switch_to.active_element.send_keys(Keys.ENTER)  # the message's button has the focus
    wait_until_gone(page, message)
    assert focused_id(page) == 1006


def test_escape_closes_the_message_too(page):
    type_into(page, 1008, "x")
    control(page, CALCULATE).send_keys(Keys.ENTER)
    assert message(page) is not None
    page.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
    wait_until_gone(page, message)
    assert focused_id(page) == 1008 and selection(page) == [0, 1, 1]


def test_nan_gives_the_reset_texts_without_a_message(page, oracle):
    control(page, CALCULATE).click()
    type_into(page, 1008, "nan")
    control(page, CALCULATE).click()
    assert message(page) is None
    assert labels(page) == oracle({1008: "nan"})["labels"]


@pytest.mark.chromium_only("a paste's insertion goes through Chromium's DevTools protocol")
@pytest.mark.parametrize("text,expected", [("9" * 100_000, "0에서 2000 사이의 정수를 입력하십시오."),
                                           ("가" * 100_000, NOT_INTEGER)], ids=["digits", "hangul"])
def test_pasting_100000_characters(page, text, expected):
    field = control(page, 1006)
    field.click()
    field.send_keys(Keys.CONTROL, "a")
    page.driver.execute_cdp_cmd("Input.insertText", {"text": text})  # as a paste inserts it
    control(page, CALCULATE).click()
    assert message(page).find_element(By.CSS_SELECTOR, "p").text == expected
    message(page).find_element(By.TAG_NAME, "button").click()
    wait_until_gone(page, message)
    assert focused_id(page) == 1006
    assert selection(page) == [0, 100_000, 100_000]


# --- keys ------------------------------------------------------------------

def test_tab_order(page):
    """Reading order: the lists, the job, the four fields, then the two
    buttons; the window's six tab stops keep their order."""
    page.driver.execute_script("arguments[0].focus()", control(page, 1001))
    order = [focused_id(page)]
    for _ in range(9):
        ActionChains(page.driver).send_keys(Keys.TAB).perform()
        order.append(focused_id(page))
    assert order == [1001, 1002, 1003, JOB_OTHER, 1006, 1007, 1008, 1009, CALCULATE, ABOUT]
    backwards = []
    for _ in range(9):
        ActionChains(page.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        backwards.append(focused_id(page))
    assert backwards == order[-2::-1]


def test_arrow_keys_choose_the_job(page, oracle):
    control(page, JOB_OTHER).send_keys(Keys.ARROW_LEFT)
    assert control(page, JOB_ZERO).is_selected()
    type_into(page, 1006, "300")
    control(page, CALCULATE).click()
    assert labels(page) == oracle({JOB_ZERO: "", 1006: "300"})["labels"]
    assert "job=zero" in fragment(page)


@pytest.mark.parametrize("field_id,text", [(1006, "200"), (1008, "77.5"), (1009, "abc")],
                         ids=["whole_number", "decimal", "bad_input"])
def test_enter_in_a_field_presses_calculate(page, oracle, field_id, text):
    """As a web form's Enter and a phone keyboard's Go key do; the windows
    leave Enter in a field alone."""
    type_into(page, field_id, text)
    control(page, field_id).send_keys(Keys.ENTER)
    expected = oracle({field_id: text})
    if expected["message"] is not None:
        assert message(page).find_element(By.CSS_SELECTOR, "p").text == expected["message"]
        message(page).find_element(By.TAG_NAME, "button").click()
        wait_until_gone(page, message)
    assert labels(page) == expected["labels"]
    assert focused_id(page) == field_id


@pytest.mark.parametrize("control_id", [1002, JOB_OTHER])
def test_enter_on_a_list_or_the_job_does_nothing(page, control_id):
    type_into(page, 1006, "abc")
    page.driver.execute_script("arguments[0].focus()", control(page, control_id))
    ActionChains(page.driver).send_keys(Keys.ENTER).perform()
    assert message(page) is None
    assert labels(page)[1] == "최적 보공+댐퍼 : 0 %"


def test_enter_presses_the_focused_button(page, oracle):
    type_into(page, 1006, "200")
    control(page, CALCULATE).send_keys(Keys.ENTER)
    assert labels(page) == oracle({1006: "200"})["labels"]
    control(page, ABOUT).send_keys(Keys.ENTER)
    assert page.driver.find_element(By.CSS_SELECTOR, 'dialog[data-dialog="about"]').is_displayed()


@pytest.mark.parametrize("field_id", [1006, 1008, CALCULATE, 1002, JOB_OTHER])
def test_escape_changes_nothing(page, field_id):
    type_into(page, 1007, "12abc")
    url = page.driver.current_url
    target = control(page, field_id)
    ActionChains(page.driver).move_to_element(target).perform()
    page.driver.execute_script("arguments[0].focus()", target)
    for keys in ([Keys.ESCAPE], [Keys.SHIFT, Keys.ESCAPE], [Keys.ESCAPE] * 3):
        ActionChains(page.driver).send_keys(*keys).perform()
    assert fields(page)[1007] == "12abc"
    assert page.driver.current_url == url
    assert message(page) is None
    assert focused_id(page) == field_id


# --- about box -------------------------------------------------------------

def about_box(page):
    boxes = page.driver.find_elements(By.CSS_SELECTOR, 'dialog[data-dialog="about"]')
    return boxes[0] if boxes else None


@pytest.mark.parametrize("close", ["button", "enter", "escape", "shift_escape"])
def test_about_box(page, close):
    control(page, ABOUT).click()
    box = about_box(page)
    assert box.find_element(By.CSS_SELECTOR, "h2").text == "타르벨 정보"
    assert len(box.find_elements(By.CSS_SELECTOR, "[data-control-id]")) == 5
    # The build's version, as the desktop windows show it.
    texts = [item.text for item in box.find_elements(By.CSS_SELECTOR, "[data-control-id]")]
    assert "버전 1.0.0.1" in texts
    assert focused_id(page) == 1  # "확인"
    ok = box.find_element(By.CSS_SELECTOR, '[data-control-id="1"]')
    assert ok.text == "확인"
    if close == "button":
        ok.click()
    elif close == "enter":
        ok.send_keys(Keys.ENTER)
    elif close == "escape":
        ok.send_keys(Keys.ESCAPE)
    else:
        ok.send_keys(Keys.SHIFT, Keys.ESCAPE)
    wait_until_gone(page, about_box)
    assert focused_id(page) == ABOUT
    control(page, CALCULATE).click()  # the window works again
    assert labels(page)[0] != "대미지 상승률 : 0.000%"


# --- the link --------------------------------------------------------------

# The page writes the address at most every 100 ms, the latest setup last.
ADDRESS_SETTLES = 0.25


def fragment(page):
    """The address once the page's last write has gone in."""
    time.sleep(ADDRESS_SETTLES)
    return page.driver.execute_script("return location.hash")


def test_link_round_trip(page, page_url, oracle):
    setup = {1002: "35", 1003: "20", JOB_ZERO: "", 1006: "345", 1007: "21", 1008: "77.25", 1009: "250"}
    apply(page, setup)
    history = page.driver.execute_script("return history.length")
    control(page, CALCULATE).click()
    control(page, CALCULATE).click()
    assert fragment(page) == ("#ignore-defense-first=40&boss-first=35&boss-trailing=20&job=zero"
                              "&boss-damage=345&attack=21&ignore-defense=77.25&monster-defense=250")
    assert page.driver.execute_script("return history.length") == history  # replaced, not pushed
    link = page.driver.current_url
    shown = labels(page)

    page.open(link)
    assert fields(page) == {1006: "345", 1007: "21", 1008: "77.25", 1009: "250"}
    assert lists(page) == {1001: "40", 1002: "35", 1003: "20"}
    assert control(page, JOB_ZERO).is_selected()
    assert labels(page) == shown == oracle(setup)["labels"]
    assert page.driver.current_url == link


COPY_LINK = 0x7F10  # the command of the button "링크 복사"
LINK_COPIED = "링크를 복사했습니다."
LINK_NOT_COPIED = "브라우저가 복사를 막았습니다. 선택된 링크를 Ctrl+C(Mac은 ⌘+C)로 복사하십시오."


def copy_link_button(page):
    return page.driver.find_element(By.CSS_SELECTOR, f'.actions [data-command-id="{COPY_LINK}"]')


def link_note(page):
    notes = page.driver.find_elements(By.CSS_SELECTOR, ".link-copy output")
    return notes[0].get_attribute("textContent") if notes else None


def test_copy_link_copies_the_setup_on_screen(page, page_url):
    """Two calculations in quick succession, then "링크 복사" at once: the
    link on the clipboard, pasted into a field, is the second setup's, also
    where the address is yet to be written."""
    type_into(page, 1006, "300")
    control(page, 1006).send_keys(Keys.ENTER)
    type_into(page, 1007, "40")
    control(page, 1007).send_keys(Keys.ENTER)
    copy_link_button(page).click()
    WebDriverWait(page.driver, 5).until(lambda _: link_note(page) == LINK_COPIED)
    assert page.driver.find_element(By.ID, "setup-link").is_displayed() is False
    type_into(page, 1008, "")
    control(page, 1008).send_keys(Keys.CONTROL, "v")
    assert control(page, 1008).get_attribute("value") == page_url + (
        "#ignore-defense-first=40&boss-first=40&boss-trailing=30&job=other"
        "&boss-damage=300&attack=40&ignore-defense=66.67&monster-defense=300")


@pytest.mark.parametrize("refusal", [
    "navigator.clipboard.writeText = function () { return Promise.reject(new DOMException('', 'NotAllowedError')); }",
    "Object.defineProperty(navigator, 'clipboard', {value: undefined})",
], ids=["clipboard_refuses", "no_clipboard"])
def test_a_refused_copy_leaves_the_link_selected(page, refusal):
    type_into(page, 1006, "250")
    control(page, CALCULATE).click()
    page.driver.execute_script(refusal)
    copy_link_button(page).click()
    WebDriverWait(page.driver, 5).until(lambda _: link_note(page) == LINK_NOT_COPIED)
    field = page.driver.find_element(By.ID, "setup-link")
    assert field.is_displayed()
    assert field.get_attribute("value") == page.driver.current_url
    assert "boss-damage=250" in field.get_attribute("value")
    assert page.driver.switch_to.active_element == field
    assert selection(page) == [0, len(field.get_attribute("value")), len(field.get_attribute("value"))]


def test_a_failed_calculation_keeps_the_last_link(page):
    type_into(page, 1006, "200")
    control(page, CALCULATE).click()
    assert "boss-damage=200" in fragment(page)
    link = page.driver.current_url
    type_into(page, 1006, "2001")
    control(page, CALCULATE).click()
    message(page).find_element(By.TAG_NAME, "button").click()
    assert page.driver.current_url == link


# Each fragment with what the page must make of it: the values it takes;
# everything else keeps its default.
MALFORMED_LINKS = {
    "letters": ("boss-damage=abc", {}),
    "out_of_range": ("boss-damage=2001&attack=50", {1007: "50"}),
    "negative": ("monster-defense=-1", {}),
    "empty_value": ("boss-damage=&attack=7", {1007: "7"}),
    "no_equals_sign": ("boss-damage&attack=7", {1007: "7"}),
    "unknown_name": ("boss=200&attack=7", {1007: "7"}),
    "first_occurrence_counts": ("boss-damage=200&boss-damage=300", {1006: "200"}),
    "first_occurrence_counts_out_of_range": ("boss-damage=5000&boss-damage=201", {}),
    "first_occurrence_counts_malformed": ("boss-damage=abc&boss-damage=200", {}),
    "number_with_trailing_text": ("boss-damage=200abc", {}),
    "exponent_in_an_integer": ("boss-damage=2e2", {}),
    "exponent_in_the_real": ("ignore-defense=8.5e1", {1008: "8.5e1"}),
    "nan": ("ignore-defense=nan", {}),
    "infinity": ("ignore-defense=inf", {}),
    "huge_exponent": ("ignore-defense=1e999", {}),
    "not_an_entry": ("boss-first=36&boss-trailing=20", {1003: "20"}),
    "unknown_job": ("job=hero&boss-damage=10", {1006: "10"}),
    "script": ("boss-damage=<script>alert(1)</script>", {}),
    "markup": ("job=<img src=x onerror=alert(1)>&attack=3", {1007: "3"}),
    "percent_encoded": ("boss-damage=%32%30%30", {}),
    "hangul": ("boss-damage=이백", {}),
    "only_ampersands": ("&&&", {}),
}


@pytest.mark.parametrize("text,taken", MALFORMED_LINKS.values(), ids=MALFORMED_LINKS.keys())
def test_malformed_link_values_keep_their_defaults(page, page_url, oracle, text, taken):
    page.open(page_url + "#" + text)
    assert message(page) is None
    expected_fields = dict(DEFAULT_FIELDS)
    expected_fields.update({k: v for k, v in taken.items() if k in FIELD_IDS})
    assert fields(page) == expected_fields
    expected_lists = dict(DEFAULT_LISTS)
    expected_lists.update({k: v for k, v in taken.items() if k in LIST_IDS})
    assert lists(page) == expected_lists
    assert control(page, JOB_OTHER).is_selected()
    assert labels(page) == oracle(taken)["labels"]
    # Only the page's own script runs, and nothing from the address became markup.
    assert page.driver.execute_script("return document.scripts.length") == 1
    assert page.driver.find_elements(By.CSS_SELECTOR, "img:not([data-control-id])") == []


def test_changing_the_fragment_of_the_open_page(page, oracle):
    page.driver.execute_script("location.hash = 'boss-damage=600&job=zero'")
    assert fields(page)[1006] == "600"
    assert labels(page) == oracle({JOB_ZERO: "", 1006: "600"})["labels"]


# --- narrow screen ---------------------------------------------------------

def test_narrow_layout_on_a_phone(page, oracle):
    with page.phone(360, 740):
        geometry = page.driver.execute_script("""
            var page = document.documentElement;
            return {
              width: innerWidth,
              scroll: page.scrollWidth - page.clientWidth,
              controls: Array.from(document.querySelectorAll('[data-dialog=main] [data-control-id]')).map(function (e) {
                var shown = e.type === 'radio' ? e.parentElement : e;
                shown.scrollIntoView({block: 'center'});
                var box = shown.getBoundingClientRect();
                // Nothing covers it: its own middle is its own.
                var hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
                return {id: Number(e.dataset.controlId), tag: e.tagName, type: e.type || '',
                        uncovered: shown.contains(hit) || (hit !== null && hit.contains(shown)),
                        left: box.left, right: box.right, width: box.width, height: box.height,
                        font: parseFloat(getComputedStyle(e).fontSize),
                        visible: e.checkVisibility()};
              })
            };""")
        assert geometry["width"] == 360
        assert geometry["scroll"] == 0
        assert len(geometry["controls"]) == 37
        for c in geometry["controls"]:
            assert c["visible"] and c["uncovered"] and c["width"] > 0 and c["height"] > 0, c
            assert 0 <= c["left"] and c["right"] <= 360, c
            assert c["font"] >= 14, c
            if c["tag"] in ("INPUT", "SELECT", "BUTTON"):
                assert c["height"] >= 40, c
        # One column: every control starts below the one before it, or beside
        # it inside the same row of a field.
        tops = page.driver.execute_script("""
            return Array.from(document.querySelectorAll('[data-dialog=main] .client input, '
                + '[data-dialog=main] .client select, [data-dialog=main] .client button'))
              .map(function (e) { return e.getBoundingClientRect().top; });""")
        assert tops == sorted(tops)
        type_into(page, 1006, "200")
        control(page, CALCULATE).click()
        assert labels(page) == oracle({1006: "200"})["labels"]


def tap(page, element):
    """A finger's tap through WebDriver's touch pointer; a click where the
    engine takes no touch input, for rows about what a phone's screen shows
    rather than about the finger."""
    if not page.touch:
        element.click()
        return
    # A pointer's actions go where they are told, in view or not; a thumb
    # first scrolls to what it taps.
    page.driver.execute_script("arguments[0].scrollIntoView({block: 'nearest'})", element)
    finger = PointerInput(interaction.POINTER_TOUCH, "finger")
    actions = ActionBuilder(page.driver, mouse=finger)
    actions.pointer_action.move_to(element).pointer_down().pointer_up()
    actions.perform()


def test_taps_on_a_phone(page, oracle):
    """Taps, as a thumb gives them, then the phone's keyboard."""
    if not page.touch:
        pytest.skip(f"{page.name}'s WebDriver gives no touch input")
    with page.phone(360, 740):
        tap(page, control(page, 1006))
        assert focused_id(page) == 1006
        page.driver.switch_to.active_element.send_keys(Keys.CONTROL, "a")
        page.driver.switch_to.active_element.send_keys("200")
        tap(page, control(page, CALCULATE))
        assert labels(page) == oracle({1006: "200"})["labels"]


# --- the file itself -------------------------------------------------------

def test_policy_allows_only_the_page_itself(page):
    policy = page.driver.execute_script(
        "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
    directives = dict(d.strip().split(" ", 1) for d in policy.split(";"))
    assert directives["default-src"] == "'none'"
    assert "'wasm-unsafe-eval'" in directives["script-src"]
    assert "'unsafe-eval'" not in policy and "'unsafe-inline'" not in policy
    assert all(s.startswith("'sha256-") or s == "'wasm-unsafe-eval'" for s in directives["script-src"].split())
    assert page.driver.execute_script(
        "return [document.cookie, localStorage.length, sessionStorage.length, "
        "performance.getEntriesByType('resource').length]") == ["", 0, 0, 0]
