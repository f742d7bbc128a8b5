"""The comparison window, "잠재능력 비교", on the page: opened from its button
under the calculator with real clicks, keys and taps, its lists changed with
the keyboard. Every text it shows is compared with the Linux build of the
same window logic (the oracle), given the same setup and the same picks."""

import re

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from test_page import (CALCULATE, JOB_ZERO, apply, collect_garbage, control, dialog_box, dialog_control, focused_id,
                       fragment, labels, message, open_dialog, replace_text, selection, tap, type_into,
                       wait_until_gone)

OK = 1
CANCEL = 2
FILL_FROM_GAME = 1171
OPEN_PLAN = 1172
GAME_FIELDS = [1301, 1302, 1303]
ANSWER = 1124
NOTHING_TO_IMPROVE = "지금 옵션이 이미 가장 좋습니다. 어느 아이템을 다시 돌려도 대미지가 오르지 않습니다."
LIST_IDS = list(range(1101, 1110))
WEAPON, SECONDARY, EMBLEM = LIST_IDS[0:3], LIST_IDS[3:6], LIST_IDS[6:9]
ROWS = ["무기", "보조 무기", "엠블렘"]
COLUMNS = ["선두", "후미 1", "후미 2"]


def open_button(page):
    return page.driver.find_element(By.CSS_SELECTOR, '.actions [data-command-id]')


def compare_box(page):
    return dialog_box(page, "compare")


def item(page, control_id):
    return dialog_control(page, "compare", control_id)


def open_compare(page):
    return open_dialog(page, open_button(page), "compare")


def shown(page, oracle_compare):
    """What the page shows of what the oracle reports: every result text, and
    each list's selected entry and whether it takes input."""
    texts = {int(i): item(page, int(i)).get_attribute("textContent") for i in oracle_compare["texts"]}
    lists = {int(i): {"entry": int(item(page, int(i)).get_attribute("selectedIndex")),
                      "enabled": item(page, int(i)).is_enabled()}
             for i in oracle_compare["lists"]}
    return {"texts": {str(k): v for k, v in texts.items()}, "lists": {str(k): v for k, v in lists.items()}}


def entries(page, list_id):
    return [o.get_attribute("textContent") for o in item(page, list_id).find_elements(By.TAG_NAME, "option")]


def pick(page, list_id, entry):
    """Moves a closed list to an entry with the arrow keys, each step a change
    of its own, as a keyboard user does."""
    select = item(page, list_id)
    page.driver.execute_script("arguments[0].focus()", select)
    current = int(select.get_attribute("selectedIndex"))
    for _ in range(abs(entry - current)):
        ActionChains(page.driver).send_keys(Keys.ARROW_DOWN if entry > current else Keys.ARROW_UP).perform()
    assert int(select.get_attribute("selectedIndex")) == entry


def expect(oracle, setup, start=None, picks=()):
    request = dict(setup)
    request["compare"] = {"start": start, "picks": [list(p) for p in picks]}
    return oracle(request)["compare"]


def current_in_fragment(page):
    found = re.search(r"[#&]current=([^&]*)", fragment(page))
    return found.group(1) if found else None


# --- opening -----------------------------------------------------------------

def test_button_stands_under_the_window(page):
    button = open_button(page)
    assert button.text == "잠재능력 비교..."
    window = page.driver.find_element(By.CSS_SELECTOR, '[data-dialog="main"]')
    assert button.rect["y"] >= window.rect["y"] + window.rect["height"]
    # Outside the window's frame, so none of the window's controls.
    assert page.driver.execute_script("return arguments[0].closest('.window')", button) is None
    # Tab reaches it after the window's last button.
    page.driver.execute_script("arguments[0].focus()", control(page, 1011))
    ActionChains(page.driver).send_keys(Keys.TAB).perform()
    assert page.driver.switch_to.active_element == button


@pytest.mark.parametrize("how", ["click", "enter", "space"])
def test_opens_on_fresh_results(page, oracle, how):
    setup = {1006: "200", 1007: "50", 1008: "85"}
    apply(page, setup)
    if how == "click":
        open_button(page).click()
    else:
        open_button(page).send_keys(Keys.ENTER if how == "enter" else Keys.SPACE)
    box = compare_box(page)
    assert box.get_attribute("open") is not None
    assert page.driver.execute_script("return arguments[0].matches(':modal')", box)
    assert box.find_element(By.CSS_SELECTOR, "h2").text == "잠재능력 비교"
    assert len(box.find_elements(By.TAG_NAME, "select")) == 9
    assert focused_id(page) == WEAPON[0]
    # The button ran the calculate command first: the window shows the results
    # of the typed stats, and the lists start at their best layout.
    assert labels(page) == oracle(setup)["labels"]
    assert shown(page, expect(oracle, setup)) == expect(oracle, setup)
    assert "current=" not in fragment(page)


def test_the_answer_names_the_item_to_reroll_first(page, oracle):
    open_compare(page)
    assert item(page, ANSWER).get_attribute("textContent") == NOTHING_TO_IMPROVE
    pick(page, WEAPON[0], 1)
    expected = expect(oracle, {}, picks=[(WEAPON[0], 1)])
    assert shown(page, expected) == expected
    assert item(page, ANSWER).get_attribute("textContent").startswith("무기부터 다시 돌리세요. 대미지가 최대 ")


def test_entries_name_kind_and_magnitude(page):
    apply(page, {1002: "35", 1003: "20", 1001: "35"})
    open_compare(page)
    assert entries(page, WEAPON[0]) == ["보공 35%", "공퍼 12%", "방무 35%", "기타"]
    assert entries(page, WEAPON[1]) == ["보공 20%", "공퍼 9%", "방무 30%", "기타"]
    assert entries(page, EMBLEM[0]) == ["공퍼 12%", "방무 35%", "기타"]  # no boss entry on the emblem


BAD_FIELDS = {
    "letters": (1006, "abc", "정수를 입력하십시오."),
    "out_of_range": (1008, "100.5", "0에서 100 사이의 숫자를 입력하십시오."),
}


@pytest.mark.parametrize("field_id,text,expected", BAD_FIELDS.values(), ids=BAD_FIELDS.keys())
def test_a_failed_calculation_keeps_it_closed(page, oracle, field_id, text, expected):
    type_into(page, field_id, text)
    open_button(page).click()
    box = message(page)
    assert box.find_element(By.CSS_SELECTOR, "p").text == expected
    assert compare_box(page) is None
    box.find_element(By.TAG_NAME, "button").click()
    wait_until_gone(page, message)
    assert compare_box(page) is None
    assert focused_id(page) == field_id
    assert selection(page) == [0, len(text), len(text)]
    assert labels(page) == oracle({field_id: text})["labels"]


# --- the lines and the results -----------------------------------------------

# Setups with the picks made on them: (list, entry index).
PICKS = {
    "weapon_first_line_to_attack": ({1006: "200", 1007: "50", 1008: "85"}, [(WEAPON[0], 1)]),
    "emblem_all_ignore_defense": ({1006: "200"}, [(EMBLEM[0], 1), (EMBLEM[1], 1), (EMBLEM[2], 1)]),
    "several_items": ({1006: "150", 1009: "250"}, [(WEAPON[2], 2), (SECONDARY[0], 0), (EMBLEM[1], 0)]),
    "other_magnitudes": ({1001: "35", 1002: "30", 1003: "20", 1006: "120"}, [(SECONDARY[1], 1)]),
    "zero_weapon_lines": ({JOB_ZERO: "", 1006: "300", 1008: "90.5"}, [(WEAPON[0], 2), (WEAPON[1], 1)]),
    "zero_stats_give_inf": ({1008: "60"}, [(WEAPON[0], 1)]),
    "other_lines": ({1006: "200", 1007: "50", 1008: "85"}, [(WEAPON[2], 3), (EMBLEM[0], 2), (EMBLEM[1], 2)]),
}


@pytest.mark.parametrize("setup,picks", PICKS.values(), ids=PICKS.keys())
def test_every_change_rewrites_the_results(page, oracle, setup, picks):
    apply(page, setup)
    open_compare(page)
    done = []
    for list_id, entry in picks:
        pick(page, list_id, entry)
        done.append((list_id, entry))
        assert shown(page, expect(oracle, setup, picks=done)) == expect(oracle, setup, picks=done)
    assert message(page) is None


def test_an_illegal_layout_names_the_rule_without_numbers(page, oracle):
    setup = {1006: "200"}
    open_compare(page)
    picks = [(WEAPON[0], 0), (WEAPON[1], 0), (WEAPON[2], 0)]  # three boss lines
    for list_id, entry in picks:
        pick(page, list_id, entry)
    expected = expect(oracle, {}, picks=picks)
    assert shown(page, expected) == expected
    texts = [t for t in expected["texts"].values() if t]
    best_lines = {str(i) for i in (1111, 1112, 1113)}
    assert all(not re.search(r"\d", t) for i, t in expected["texts"].items() if i not in best_lines), texts
    assert any("보공" in t for t in texts)
    assert message(page) is None
    assert setup  # the stats play no part in the rule


def test_zero_secondary_follows_the_weapon(page, oracle):
    setup = {JOB_ZERO: "", 1006: "300"}
    apply(page, setup)
    open_compare(page)
    for list_id in SECONDARY:
        assert not item(page, list_id).is_enabled()
    pick(page, WEAPON[1], 2)
    assert int(item(page, SECONDARY[1]).get_attribute("selectedIndex")) == 2
    expected = expect(oracle, setup, picks=[(WEAPON[1], 2)])
    assert shown(page, expected) == expected
    # Tab passes over the lists that take no input.
    page.driver.execute_script("arguments[0].focus()", item(page, WEAPON[2]))
    ActionChains(page.driver).send_keys(Keys.TAB).perform()
    assert focused_id(page) == EMBLEM[0]


# --- keys, names, closing ------------------------------------------------------

def test_tab_reaches_every_list_then_the_buttons(page):
    open_compare(page)
    order = [focused_id(page)]
    for _ in range(11):
        ActionChains(page.driver).send_keys(Keys.TAB).perform()
        order.append(focused_id(page))
    assert order == LIST_IDS + [FILL_FROM_GAME, OPEN_PLAN, OK]
    backwards = []
    for _ in range(11):
        ActionChains(page.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        backwards.append(focused_id(page))
    assert backwards == order[-2::-1]


def test_every_list_is_named_by_its_row_and_column(page):
    open_compare(page)
    for index, list_id in enumerate(LIST_IDS):
        name = f"{ROWS[index // 3]} {COLUMNS[index % 3]}"
        select = item(page, list_id)
        assert page.driver.execute_script(
            "return Array.from(arguments[0].labels, function (l) { return l.textContent; })", select) == [name]
        assert select.accessible_name == name


@pytest.mark.parametrize("close", ["button", "enter", "escape", "shift_escape"])
def test_closes_and_leaves_the_page(page, close):
    open_compare(page)
    ok = item(page, OK)
    assert ok.text == "확인"
    if close == "button":
        ok.click()
    elif close == "enter":
        ok.send_keys(Keys.ENTER)
    elif close == "escape":
        item(page, WEAPON[1]).send_keys(Keys.ESCAPE)
    else:
        ActionChains(page.driver).key_down(Keys.SHIFT).send_keys(Keys.ESCAPE).key_up(Keys.SHIFT).perform()
    wait_until_gone(page, compare_box)
    assert page.driver.switch_to.active_element == open_button(page)
    # The window works as before, and the comparison opens again.
    control(page, CALCULATE).click()
    open_compare(page)


@pytest.mark.chromium_only("garbage collection on demand goes through Chromium's DevTools protocol")
def test_closing_releases_the_window(page):
    """Nothing of a closed comparison window stays alive: after a garbage
    collection, weak references to its element and to one of its lists come
    back empty. Keys only, so that the driver holds none of its elements."""
    page.driver.execute_script("window.probes = []")
    # The window closed last was, about once in a dozen fresh browsers, still
    # held after several collections, while the ones before it never were;
    # so a fourth window, not probed, closes after the three that are.
    for probed in (True, True, True, False):
        open_button(page).click()
        if probed:
            page.driver.execute_script("""
                var box = document.querySelector('dialog[data-dialog=compare]');
                probes.push(new WeakRef(box), new WeakRef(box.querySelector('select')));""")
        ActionChains(page.driver).send_keys(Keys.ARROW_DOWN).perform()  # a pick: the results are rewritten
        ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
        WebDriverWait(page.driver, 10).until(
            lambda _: page.driver.execute_script("return document.querySelector('dialog') === null"))
    collect_garbage(page)
    assert page.driver.execute_script("return probes.map(function (p) { return p.deref() === undefined; })") \
        == [True] * 6


# --- the game-stats window ---------------------------------------------------------

def game_stats_box(page):
    return dialog_box(page, "game-stats")


def game_item(page, control_id):
    return dialog_control(page, "game-stats", control_id)


def open_game_stats(page):
    return open_dialog(page, item(page, FILL_FROM_GAME), "game-stats")


def type_into_game_stats(page, texts):
    for control_id, text in zip(GAME_FIELDS, texts):
        replace_text(game_item(page, control_id), text)


MAIN_STATS = [1006, 1007, 1008]

# The defaults with the lines 231/131/332 (the weapon's first line picked to
# attack): the game shows boss 30 + 40 + 30, attack 12 + 9 and one first and
# three trailing ignore-defense lines on 66.67.
GAME_STATS_WAYS = {
    "untouched_ok": (None, "ok", ["0", "0", "66.67000000000006"]),
    "typed_enter": (["300", "50", "95"], "enter", ["200", "29", "75.70456754130223"]),
    "typed_cancel": (["300", "50", "95"], "cancel", ["0", "0", "66.67"]),
}


@pytest.mark.parametrize("typed,way,main_fields", GAME_STATS_WAYS.values(), ids=GAME_STATS_WAYS.keys())
def test_game_stats_fill_the_main_window(page, oracle, typed, way, main_fields):
    open_compare(page)
    pick(page, WEAPON[0], 1)
    box = open_game_stats(page)
    assert box.find_element(By.CSS_SELECTOR, "h2").text == "게임 능력치로 채우기"
    assert page.driver.execute_script("return arguments[0].matches(':modal')", box)
    assert focused_id(page) == GAME_FIELDS[0]
    assert [game_item(page, i).get_attribute("value") for i in GAME_FIELDS] == ["100", "21", "93.14068600000002"]
    assert [game_item(page, i).accessible_name for i in GAME_FIELDS] == \
        ["게임에 보이는 보공+댐퍼(%)", "공(마력)퍼(%)", "실질 방무(%)"]
    if typed:
        type_into_game_stats(page, typed)
    if way == "ok":
        game_item(page, OK).click()
    elif way == "enter":
        game_item(page, GAME_FIELDS[2]).send_keys(Keys.ENTER)
    else:
        game_item(page, CANCEL).click()
    wait_until_gone(page, game_stats_box)
    assert message(page) is None
    assert [control(page, i).get_attribute("value") for i in MAIN_STATS] == main_fields
    # The comparison stays open with the player's lines and goes on from the
    # main window's new calculation.
    assert compare_box(page) is not None
    setup = dict(zip(MAIN_STATS, main_fields))
    expected = expect(oracle, setup, start="231/131/332")
    assert shown(page, expected) == expected
    assert labels(page) == oracle(setup)["labels"]


def test_game_stats_out_of_range_change_nothing(page, oracle):
    open_compare(page)
    pick(page, WEAPON[0], 1)
    before = shown(page, expect(oracle, {}, start="231/131/332"))
    open_game_stats(page)
    # Less boss damage than the 100 the lines hold.
    type_into_game_stats(page, ["99", "21", "95"])
    game_item(page, OK).click()
    box = message(page)
    assert box.find_element(By.CSS_SELECTOR, "p").text == "0에서 2000 사이의 정수를 입력하십시오."
    box.find_element(By.TAG_NAME, "button").click()
    wait_until_gone(page, message)
    assert game_stats_box(page) is not None
    assert focused_id(page) == GAME_FIELDS[0]
    assert selection(page) == [0, 2, 2]
    game_item(page, CANCEL).click()
    wait_until_gone(page, game_stats_box)
    assert [control(page, i).get_attribute("value") for i in MAIN_STATS] == ["0", "0", "66.67"]
    assert shown(page, expect(oracle, {}, start="231/131/332")) == before


# --- the link --------------------------------------------------------------------

def test_link_keeps_the_players_lines(page, page_url, oracle):
    setup = {1006: "200", 1007: "50", 1008: "85"}
    apply(page, setup)
    open_compare(page)
    picks = [(WEAPON[0], 1), (EMBLEM[2], 0)]
    for list_id, entry in picks:
        pick(page, list_id, entry)
    lines = current_in_fragment(page)
    assert re.fullmatch(r"[123]{3}/[123]{3}/[23]{3}", lines)
    shown_before = shown(page, expect(oracle, setup, picks=picks))
    item(page, OK).click()
    wait_until_gone(page, compare_box)
    assert current_in_fragment(page) == lines
    link = page.driver.current_url

    page.open(link)
    assert current_in_fragment(page) == lines
    open_compare(page)
    expected = expect(oracle, setup, start=lines)
    assert shown(page, expected) == expected == shown_before
    assert page.driver.current_url == link


def test_an_illegal_pick_keeps_the_last_legal_lines_in_the_link(page):
    open_compare(page)
    for list_id, entry in [(WEAPON[0], 1), (WEAPON[1], 0), (WEAPON[2], 0)]:
        pick(page, list_id, entry)
    legal = current_in_fragment(page)
    assert legal.startswith("211/")
    pick(page, WEAPON[0], 0)  # three boss lines
    assert current_in_fragment(page) == legal


# Each current= value with whether the page takes it: a legal layout for the
# link's job in the notation without blanks.
MALFORMED_CURRENT = {
    "legal": ("current=131/121/332", "131/121/332"),
    "legal_for_zero": ("job=zero&current=212/212/323", "212/212/323"),
    "other_lines": ("current=230/131/003", "230/131/003"),
    "other_lines_for_zero": ("job=zero&current=200/200/030", "200/200/030"),
    "kind_nine": ("current=131/121/392", None),
    "boss_line_beside_other_lines_on_the_emblem": ("current=131/121/010", None),
    "three_boss_lines": ("current=111/121/332", None),
    "boss_line_on_the_emblem": ("current=131/121/132", None),
    "zero_secondary_differs": ("job=zero&current=131/121/332", None),
    "zero_secondary_differs_job_after": ("current=131/121/332&job=zero", None),
    "kind_out_of_range": ("current=141/121/332", None),
    "too_short": ("current=131/121/33", None),
    "trailing_text": ("current=131/121/332x", None),
    "blanks": ("current=131 / 121 / 332", None),
    "percent_encoded_slashes": ("current=131%2F121%2F332", None),
    "empty": ("current=", None),
    "first_occurrence_counts": ("current=131/121/332&current=231/121/332", "131/121/332"),
    "script": ("current=<script>alert(1)</script>", None),
    "markup": ("current=<img src=x onerror=alert(1)>", None),
    "very_long": ("current=" + "131/" * 25_000, None),
}


@pytest.mark.parametrize("text,taken", MALFORMED_CURRENT.values(), ids=MALFORMED_CURRENT.keys())
def test_link_current_values(page, page_url, oracle, text, taken):
    page.open(page_url + "#" + text)
    assert message(page) is None
    setup = {JOB_ZERO: ""} if "job=zero" in text else {}
    open_compare(page)
    expected = expect(oracle, setup, start=taken)
    assert shown(page, expected) == expected
    assert current_in_fragment(page) == taken
    assert page.driver.execute_script("return document.scripts.length") == 1
    assert page.driver.find_elements(By.CSS_SELECTOR, "img:not([data-control-id])") == []


# --- narrow screen -----------------------------------------------------------------

def test_narrow_page_fills_the_screen_one_block_per_item(page, oracle):
    with page.phone(360, 740):
        button = open_button(page)
        results = control(page, 1024)  # the last of the result labels
        assert button.rect["y"] >= results.rect["y"] + results.rect["height"]
        page.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", button)
        tap(page, button)
        WebDriverWait(page.driver, 10).until(lambda _: compare_box(page) is not None)
        geometry = page.driver.execute_script("""
            var box = document.querySelector('dialog[data-dialog=compare]');
            var rect = box.getBoundingClientRect();
            var rows = Array.from(box.querySelectorAll('fieldset.row')).filter(function (r) {
              return r.querySelector('select'); });
            return {
              box: [rect.left, rect.top, rect.width, rect.height],
              screen: [document.documentElement.clientWidth, innerHeight],
              sideways: box.scrollWidth - box.clientWidth,
              page: document.documentElement.scrollWidth - document.documentElement.clientWidth,
              rows: rows.map(function (r) {
                return {title: r.querySelector('legend').textContent,
                        lists: Array.from(r.querySelectorAll('select'), function (s) { return Number(s.dataset.controlId); })};
              }),
              controls: Array.from(box.querySelectorAll('select, button'), function (e) {
                e.scrollIntoView({block: 'center'});
                var b = e.getBoundingClientRect();
                var hit = document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2);
                return {id: Number(e.dataset.controlId), left: b.left, right: b.right, height: b.height,
                        font: parseFloat(getComputedStyle(e).fontSize), uncovered: e === hit || e.contains(hit)};
              }),
              texts: Array.from(box.querySelectorAll('[data-control-id]'), function (e) {
                var b = e.getBoundingClientRect();
                return {id: Number(e.dataset.controlId), right: b.right, shown: e.checkVisibility()};
              })
            };""")
        # All of the screen the page has: 360 x 740, less the page's scroll
        # bar where it takes room (Firefox's, 12 px, beside a phone's layout).
        assert geometry["box"] == [0, 0] + geometry["screen"] and geometry["screen"][0] >= 348
        assert geometry["sideways"] == 0 and geometry["page"] == 0
        assert geometry["rows"] == [{"title": ROWS[i], "lists": LIST_IDS[3 * i:3 * i + 3]} for i in range(3)]
        for c in geometry["controls"]:
            assert c["uncovered"] and 0 <= c["left"] and c["right"] <= 360, c
            assert c["height"] >= 40 and c["font"] >= 14, c
        for t in geometry["texts"]:
            assert not t["shown"] or t["right"] <= 360, t
        # The lists one after the other, top to bottom.
        tops = [item(page, i).rect["y"] for i in LIST_IDS]
        assert tops == sorted(tops) and len(set(tops)) == 9
        pick(page, EMBLEM[0], 1)
        expected = expect(oracle, {}, picks=[(EMBLEM[0], 1)])
        assert shown(page, expected) == expected
        # The answer and the items' rows right after the nine lists, "확인"
        # after them; a pick at the top keeps the answer in view.
        answer = item(page, ANSWER)
        assert item(page, EMBLEM[2]).rect["y"] < answer.rect["y"] < item(page, 1131).rect["y"]
        assert item(page, 1163).rect["y"] < item(page, OK).rect["y"]
        page.driver.execute_script("arguments[0].scrollTop = 0", compare_box(page))
        pick(page, WEAPON[0], 1)
        expected = expect(oracle, {}, picks=[(EMBLEM[0], 1), (WEAPON[0], 1)])
        assert shown(page, expected) == expected
        assert answer.text.startswith("무기부터 다시 돌리세요.")
        assert page.driver.execute_script("""
            var b = arguments[0].getBoundingClientRect();
            return b.top >= 0 && b.bottom <= innerHeight;""", answer)
        tap(page, item(page, OK))
        wait_until_gone(page, compare_box)
