"""The re-roll plan window, "재설정 계획", on the page: opened with a click
from the comparison window, chances typed key by key, its texts compared
with the Linux build of the same window logic (the oracle) given the same
setup, picks and typing; its names, its link values and the narrow page."""

import re

import pytest
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from test_compare import WEAPON, compare_box, fragment, item, open_compare, pick
from test_page import JOB_ZERO, dialog_box, dialog_control, message, open_dialog, replace_text, tap, wait_until_gone

OK = 1
OPEN_PLAN = 1172
TARGET = 1425
COST_WEAPON, COST_SECONDARY, COST_EMBLEM = 1421, 1422, 1423
SUMMARY, SPREAD, FIRST_ITEM, KEEP = 1431, 1432, 1433, 1434
ODDS_ROWS = [1441, 1442, 1443]
RESULTS = [SUMMARY, SPREAD, FIRST_ITEM, KEEP] + ODDS_ROWS
CHANCES = list(range(1401, 1413)) + [1414, 1415, 1417, 1418]
ITEMS = ["무기", "보조 무기", "엠블렘"]
KINDS = ["보공", "공퍼", "방무"]

# Made-up round rates, in the order the fields are read.
ROUND_RATES = [(1401, "10"), (1402, "20"), (1403, "5"), (1404, "6"), (1405, "15"), (1406, "4"),
               (1407, "8"), (1408, "20"), (1409, "6"), (1410, "5"), (1411, "15"), (1412, "5"),
               (1414, "20"), (1415, "6"), (1417, "15"), (1418, "5")]
ROUND_ODDS = "10/20/5/6/15/4/8/20/6/5/15/5/20/6/15/5"
# Attack lines everywhere: far enough from the best that every target is
# some way off.
ALL_ATTACK = [(list_id, 1) for list_id in range(1101, 1107)] + [(list_id, 0) for list_id in range(1107, 1110)]


def field_name(field_id):
    if field_id == TARGET:
        return "목표 : 최적 배치 대미지의"
    if field_id in (COST_WEAPON, COST_SECONDARY, COST_EMBLEM):
        return f"{ITEMS[field_id - COST_WEAPON]} 1회 비용"
    offset = field_id - 1401
    return f"{ITEMS[offset // 6]} {'선두' if offset % 6 < 3 else '후미'} {KINDS[offset % 3]}"


def plan_box(page):
    return dialog_box(page, "plan")


def plan_item(page, control_id):
    return dialog_control(page, "plan", control_id)


def open_plan(page):
    return open_dialog(page, item(page, OPEN_PLAN), "plan")


def type_plan(page, field_id, text):
    field = plan_item(page, field_id)
    replace_text(field, text)
    assert field.get_attribute("value") == text


def results(page):
    return {str(i): plan_item(page, i).get_attribute("textContent") for i in RESULTS}


def expect(oracle, typed, setup=None, picks=()):
    request = dict(setup or {})
    request["compare"] = {"start": None, "picks": [list(p) for p in picks],
                          "plan": {"fields": [list(t) for t in typed]}}
    texts = oracle(request)["compare"]["plan"]["texts"]
    return {str(i): texts[str(i)] for i in RESULTS}


def in_fragment(page, name):
    found = re.search(rf"[#&]{name}=([^&]*)", fragment(page))
    return found.group(1) if found else None


# --- opening and typing --------------------------------------------------------

def test_opens_from_the_comparison_for_its_lines(page, oracle):
    open_compare(page)
    picks = [(WEAPON[0], 1)]
    pick(page, *picks[0])
    box = open_plan(page)
    assert page.driver.execute_script("return arguments[0].matches(':modal')", box)
    assert box.find_element(By.CSS_SELECTOR, "h2").text == "재설정 계획"
    # Until a chance is typed the results say what to type.
    assert results(page) == expect(oracle, [], picks=picks)
    assert "확률을 입력하면" in results(page)[str(SUMMARY)]
    for field_id, text in ROUND_RATES:
        type_plan(page, field_id, text)
    expected = expect(oracle, ROUND_RATES, picks=picks)
    assert results(page) == expected
    assert "예상 비용" in expected[str(SUMMARY)] and "다시 돌리세요" in expected[str(FIRST_ITEM)] or \
        "같습니다" in expected[str(FIRST_ITEM)]
    tap(page, plan_item(page, OK))
    wait_until_gone(page, plan_box)
    assert compare_box(page) is not None


def test_an_invalid_chance_is_said_in_words(page, oracle):
    open_compare(page)
    open_plan(page)
    typed = ROUND_RATES + [(1405, "abc")]
    for field_id, text in typed:
        type_plan(page, field_id, text)
    shown = results(page)
    assert shown == expect(oracle, typed)
    assert shown[str(SUMMARY)] == "무기 후미 공퍼 칸에는 숫자를 입력하십시오."
    assert all(shown[str(i)] == "" for i in RESULTS[1:])
    assert message(page) is None


def test_the_answer_follows_the_target_and_the_cost(page, oracle):
    open_compare(page)
    for list_id, entry in ALL_ATTACK:
        pick(page, list_id, entry)
    open_plan(page)
    for field_id, text in ROUND_RATES:
        type_plan(page, field_id, text)
    at99 = results(page)
    typed = ROUND_RATES + [(TARGET, "90")]
    type_plan(page, TARGET, "90")
    at90 = results(page)
    assert at90 != at99 and at90 == expect(oracle, typed, picks=ALL_ATTACK)
    assert "예상 비용" in at90[str(SUMMARY)]
    typed.append((COST_WEAPON, "2.5"))
    type_plan(page, COST_WEAPON, "2.5")
    assert results(page) == expect(oracle, typed, picks=ALL_ATTACK) != at90


def test_every_field_is_named_by_its_row_and_column(page):
    open_compare(page)
    open_plan(page)
    for field_id in CHANCES + [COST_WEAPON, COST_SECONDARY, COST_EMBLEM, TARGET]:
        field = plan_item(page, field_id)
        assert page.driver.execute_script(
            "return Array.from(arguments[0].labels, function (l) { return l.textContent; })", field) \
            == [field_name(field_id)]
        assert field.accessible_name == field_name(field_id)


def test_zero_reads_no_secondary_field(page, oracle):
    page.driver.find_element(By.CSS_SELECTOR, f'[data-dialog="main"] [data-control-id="{JOB_ZERO}"]').click()
    open_compare(page)
    open_plan(page)
    assert not plan_item(page, 1407).is_enabled() and not plan_item(page, COST_SECONDARY).is_enabled()
    assert plan_item(page, 1401).is_enabled()
    type_plan(page, 1402, "20")
    assert results(page) == expect(oracle, [(1402, "20")], setup={JOB_ZERO: ""})


# --- the link ----------------------------------------------------------------

def test_link_keeps_the_inputs(page, oracle):
    open_compare(page)
    open_plan(page)
    typed = ROUND_RATES + [(TARGET, "95"), (COST_EMBLEM, "3")]
    for field_id, text in typed:
        type_plan(page, field_id, text)
    assert in_fragment(page, "odds") == ROUND_ODDS
    assert in_fragment(page, "cost") == "1/1/3"
    assert in_fragment(page, "target") == "95"
    shown_before = results(page)
    # A field that does not convert leaves the link as it was.
    type_plan(page, TARGET, "abc")
    assert in_fragment(page, "target") == "95"
    tap(page, plan_item(page, OK))
    wait_until_gone(page, plan_box)
    link = page.driver.current_url

    page.open(link)
    open_compare(page)
    open_plan(page)
    assert plan_item(page, TARGET).get_attribute("value") == "95"
    assert plan_item(page, 1401).get_attribute("value") == "10"
    assert results(page) == shown_before == expect(oracle, typed)


# Each link with what the plan window shows for it: an invalid value is
# ignored, the fields keep their first texts.
LINK_VALUES = {
    "all_three": ("odds=" + ROUND_ODDS + "&cost=2/1/1&target=90", {1401: "10", COST_WEAPON: "2", TARGET: "90"}),
    "blank_chances": ("odds=" + "/".join(["10", "20"] + [""] * 10 + ["20", "", "15", ""]),
                      {1401: "10", 1403: "", TARGET: "99"}),
    "too_few_chances": ("odds=10/20/5", {1401: ""}),
    "line_above_100": ("odds=90/20/5/6/15/4/8/20/6/5/15/5/20/6/15/5", {1401: ""}),
    "chance_not_a_number": ("odds=1e/20/5/6/15/4/8/20/6/5/15/5/20/6/15/5", {1401: ""}),
    "cost_zero": ("cost=0/1/1", {COST_WEAPON: "1"}),
    "costs_of_zero_for_another_job": ("cost=2/3", {COST_WEAPON: "1", COST_EMBLEM: "1"}),
    "target_below_50": ("target=40", {TARGET: "99"}),
    "target_with_a_comma": ("target=99,5", {TARGET: "99"}),
    "first_occurrence_counts": ("target=90&target=95", {TARGET: "90"}),
}


@pytest.mark.parametrize("text,fields", LINK_VALUES.values(), ids=LINK_VALUES.keys())
def test_link_plan_values(page, page_url, text, fields):
    page.open(page_url + "#" + text)
    assert message(page) is None
    open_compare(page)
    open_plan(page)
    for field_id, value in fields.items():
        assert plan_item(page, field_id).get_attribute("value") == value, field_id


def test_zero_link_costs_the_pair_and_the_emblem(page, page_url):
    page.open(page_url + "#job=zero&cost=2/3")
    open_compare(page)
    open_plan(page)
    assert plan_item(page, COST_WEAPON).get_attribute("value") == "2"
    assert plan_item(page, COST_EMBLEM).get_attribute("value") == "3"


# --- narrow screen -----------------------------------------------------------------

def test_narrow_page_one_block_per_item_results_after_the_inputs(page, oracle):
    with page.phone(360, 740):
        open_compare(page)
        button = item(page, OPEN_PLAN)
        page.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", button)
        tap(page, button)
        WebDriverWait(page.driver, 10).until(lambda _: plan_box(page) is not None)
        type_plan(page, 1402, "20")
        geometry = page.driver.execute_script("""
            var box = document.querySelector('dialog[data-dialog=plan]');
            var rect = box.getBoundingClientRect();
            var rows = Array.from(box.querySelectorAll('fieldset.row'));
            function top(id) { return box.querySelector('[data-control-id="' + id + '"]').getBoundingClientRect().top; }
            return {
              box: [rect.left, rect.top, rect.width, rect.height],
              screen: [document.documentElement.clientWidth, innerHeight],
              sideways: box.scrollWidth - box.clientWidth,
              page: document.documentElement.scrollWidth - document.documentElement.clientWidth,
              rows: rows.map(function (r) {
                return {title: r.querySelector('legend').textContent,
                        fields: Array.from(r.querySelectorAll('input'), function (s) { return Number(s.dataset.controlId); })};
              }),
              controls: Array.from(box.querySelectorAll('input, button'), function (e) {
                var b = e.getBoundingClientRect();
                return {id: Number(e.dataset.controlId), left: b.left, right: b.right, height: b.height};
              }),
              lastField: top(1425), results: top(1431), ok: top(1)
            };""")
        assert geometry["box"] == [0, 0] + geometry["screen"] and geometry["screen"][0] >= 348
        assert geometry["sideways"] == 0 and geometry["page"] == 0
        assert geometry["rows"] == [
            {"title": "무기", "fields": [1401, 1402, 1403, 1421, 1404, 1405, 1406]},
            {"title": "보조 무기", "fields": [1407, 1408, 1409, 1422, 1410, 1411, 1412]},
            {"title": "엠블렘", "fields": [1414, 1415, 1423, 1417, 1418]}]
        for c in geometry["controls"]:
            assert 0 <= c["left"] and c["right"] <= 360 and c["height"] >= 40, c
        assert geometry["lastField"] < geometry["results"] < geometry["ok"]
        assert results(page) == expect(oracle, [(1402, "20")])
        tap(page, plan_item(page, OK))
        wait_until_gone(page, plan_box)
