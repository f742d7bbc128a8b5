"""The chart under the results: the best layout across monster defenses,
drawn after each calculation. What the page draws is compared with the Linux
build of the same chart module (the oracle, given the width and text size
the page gave the chart), never with numbers written here; the points are
read with real key presses, the pointer and touch taps."""

import math

import pytest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from test_page import ABOUT, CALCULATE, apply, control, message, tap, type_into, wait_until_gone

CHART = '[data-dialog="main"] figure[data-chart="defense"]'
WORKED_EXAMPLE = {1006: "200", 1007: "50", 1008: "85", 1009: "300"}


def chart(page):
    found = page.driver.find_elements(By.CSS_SELECTOR, CHART)
    return found[0] if found else None


def plot(page):
    return page.driver.find_element(By.CSS_SELECTOR, CHART + " .chart-plot")


def table(page):
    return page.driver.find_element(By.CSS_SELECTOR, '[data-dialog="main"] details.chart-table')


def drawn(page):
    """Everything the page drew, as numbers and texts read back from the SVG
    and the table."""
    return page.driver.execute_script("""
        var figure = document.querySelector(arguments[0]);
        var svg = figure.querySelector('svg');
        var number = function (e, name) { return Number(e.getAttribute(name)); };
        var text = function (e) {
          return {x: number(e, 'x'), y: number(e, 'y'), text: e.textContent,
                  anchor: ['anchor-start', 'anchor-middle', 'anchor-end'].findIndex(function (a) {
                    return e.classList.contains(a); }),
                  upright: e.hasAttribute('transform')};
        };
        var all = function (selector) { return Array.from(svg.querySelectorAll(selector)); };
        var lines = function (kind) {
          return all('line.' + kind).map(function (e) {
            return [number(e, 'x1'), number(e, 'y1'), number(e, 'x2'), number(e, 'y2')]; });
        };
        var plot = figure.querySelector('.chart-plot');
        return {
          viewBox: svg.getAttribute('viewBox').split(' ').map(Number),
          font: parseFloat(getComputedStyle(svg).fontSize),
          plotWidth: plot.clientWidth,
          bands: all('g.band').map(function (g) {
            var rect = g.querySelector('rect');
            return {from: Number(g.dataset.from), to: Number(g.dataset.to), left: number(rect, 'x'),
                    width: number(rect, 'width'), fill: getComputedStyle(rect).fill,
                    title: g.querySelector('title').textContent};
          }),
          labels: all('text.band-label').map(function (e) {
            var t = text(e); t.band = Number(e.dataset.band); return t; }),
          tickLabels: all('text.tick-label').map(text),
          infinity: all('text.infinity-label').map(text),
          title: all('text.axis-title').map(text),
          markerLabel: all('text.marker-label').map(text),
          marker: lines('marker'),
          ticks: lines('tick'),
          grid: lines('grid'),
          axes: lines('axis'),
          curve: all('path.curve').map(function (e) { return e.getAttribute('d'); }),
          aboveScale: all('path.above-scale').map(function (e) { return e.getAttribute('d'); }),
          rows: Array.from(document.querySelectorAll('details.chart-table tr')).map(function (r) {
            return {text: r.textContent, current: r.getAttribute('aria-current') === 'true'}; }),
          summary: document.querySelector('details.chart-table summary').textContent,
          caption: figure.querySelector('figcaption').textContent,
          legend: figure.querySelector('.chart-legend').textContent,
          valueNow: Number(plot.getAttribute('aria-valuenow')),
          valueMin: Number(plot.getAttribute('aria-valuemin')),
          valueMax: Number(plot.getAttribute('aria-valuemax')),
          valueText: plot.getAttribute('aria-valuetext'),
          reading: figure.querySelector('.chart-reading').textContent,
          cursor: lines('cursor'),
        };""", CHART)


def expected_chart(page, oracle, setup):
    """The oracle's chart for the size the page gave its own."""
    shown = drawn(page)
    result = oracle(setup, {"width": shown["viewBox"][2], "font": shown["font"]})
    assert result["message"] is None
    return shown, result["chart"], result["readings"]


def rgb(colour):
    return "rgb({}, {}, {})".format(*(int(colour[i:i + 2], 16) for i in (1, 3, 5)))


def expected_text(text):
    return {k: text[k] for k in ("x", "y", "text", "anchor", "upright")}


def assert_drawn_as_the_oracle_says(shown, expected, fill="colour"):
    """`fill`: the oracle's fills of the reader's scheme, "colour" (light)
    or "dark_colour"."""
    assert shown["viewBox"] == [0, 0, expected["width"], expected["height"]]
    assert shown["viewBox"][2] == shown["plotWidth"]
    assert [(b["from"], b["to"], b["left"], b["width"], b["fill"], b["title"]) for b in shown["bands"]] == [
        (b["from"], b["to"], b["left"], b["right"] - b["left"], rgb(b[fill]), b["row"]) for b in expected["bands"]]
    assert shown["legend"] == expected["legend"]
    assert {label.pop("band"): label for label in shown["labels"]} == {
        i: expected_text(b["label"]) for i, b in enumerate(expected["bands"]) if b["label"] is not None}
    assert shown["tickLabels"] == [expected_text(t["label"]) for t in expected["x_ticks"] + expected["y_ticks"]]
    assert [t[0] for t in shown["ticks"]] == [t["position"] for t in expected["x_ticks"]]
    assert [g[1] for g in shown["grid"]] == [t["position"] for t in expected["y_ticks"]]
    assert shown["infinity"] == ([] if expected["infinity"] is None else [expected_text(expected["infinity"])])
    assert shown["title"] == [expected_text(expected["x_title"])]
    assert shown["curve"] == [expected["curve"]]
    assert shown["aboveScale"] == ([expected["above_scale"]] if expected["above_scale"] else [])
    left, top, right, bottom = expected["plot"]
    assert shown["marker"] == [[expected["marker"]["x"], top, expected["marker"]["x"], bottom]]
    assert shown["markerLabel"] == [expected_text(expected["marker"]["label"])]
    assert shown["axes"] == [[left, bottom, right, bottom], [left, top, left, bottom]]
    assert [r["text"] for r in shown["rows"]] == [b["row"] for b in expected["bands"]]
    assert [r["current"] for r in shown["rows"]] == [b["current"] for b in expected["bands"]]


# --- when it is drawn ------------------------------------------------------

def test_drawn_after_each_calculation_in_its_place(page):
    assert chart(page) is None or not chart(page).is_displayed()
    control(page, CALCULATE).click()
    assert chart(page).is_displayed() and table(page).is_displayed()
    shown = drawn(page)
    assert shown["caption"] == "방어율에 따른 최적 배치와 대미지 상승률"
    assert shown["summary"] == "방어율별 최적 배치"
    # Under the results, in the reading order: after the window's controls,
    # the chart and then its table; Tab reaches the chart after the buttons.
    order = page.driver.execute_script("""
        var main = document.querySelector('[data-dialog=main]');
        var last = main.querySelector('.client [data-control-id="1024"]');
        var figure = main.querySelector('figure.chart'), details = main.querySelector('details.chart-table');
        window.drawnFigure = figure;
        return [!!(last.compareDocumentPosition(figure) & Node.DOCUMENT_POSITION_FOLLOWING),
                !!(figure.compareDocumentPosition(details) & Node.DOCUMENT_POSITION_FOLLOWING)];""")
    assert order == [True, True]
    control(page, ABOUT).click()
    wait_until_gone_about(page)
    ActionChains(page.driver).send_keys(Keys.TAB).perform()
    assert page.driver.switch_to.active_element == plot(page)

    type_into(page, 1009, "700")
    control(page, CALCULATE).click()
    again = drawn(page)
    assert again["valueMax"] == 875 and again["valueNow"] == 700
    assert page.driver.execute_script("return document.querySelector(arguments[0]) === window.drawnFigure", CHART)

    # Results that did not come take the chart with them.
    type_into(page, 1009, "1001")
    control(page, CALCULATE).click()
    message(page).find_element(By.TAG_NAME, "button").click()
    wait_until_gone(page, message)
    assert not chart(page).is_displayed() and not table(page).is_displayed()
    type_into(page, 1009, "300")
    control(page, CALCULATE).click()
    assert chart(page).is_displayed() and drawn(page)["valueNow"] == 300


def wait_until_gone_about(page):
    page.driver.find_element(By.CSS_SELECTOR, 'dialog[data-dialog="about"] [data-control-id="1"]').click()
    wait_until_gone(page, lambda p: (p.driver.find_elements(By.CSS_SELECTOR, 'dialog[data-dialog="about"]')
                                     or [None])[0])


# --- what it draws ---------------------------------------------------------

CHARTS = {
    "worked_example": WORKED_EXAMPLE,
    "defaults": {},
    "zero_job_and_other_magnitudes": {1001: "35", 1002: "30", 1003: "20", 1004: "", 1006: "120", 1007: "30",
                                      1008: "90.5"},
    "infinite_gains": {1008: "60", 1009: "800"},
    "highest_defense": {1006: "2000", 1007: "1000", 1008: "100", 1009: "1000"},
    "nearly_zero_baseline": {1008: "90", 1009: "1000"},
}


@pytest.mark.parametrize("setup", CHARTS.values(), ids=CHARTS.keys())
def test_draws_what_the_linux_chart_module_lays_out(page, oracle, setup):
    apply(page, setup)
    control(page, CALCULATE).click()
    shown, expected, readings = expected_chart(page, oracle, setup)
    assert_drawn_as_the_oracle_says(shown, expected)
    assert shown["valueMin"] == 0 and shown["valueMax"] == len(readings) - 1
    assert shown["valueNow"] == expected["typed_point"]
    assert shown["reading"] == shown["valueText"] == readings[expected["typed_point"]]


def test_infinite_gains(page, oracle):
    """Infinite gains run along the top, labelled 무한대, and read so. (The
    fields' ranges let no undefined gain, 0/0, reach the chart.)"""
    setup = CHARTS["infinite_gains"]
    apply(page, setup)
    control(page, CALCULATE).click()
    shown, expected, readings = expected_chart(page, oracle, setup)
    assert [t["text"] for t in shown["infinity"]] == ["무한대"]
    assert readings[-1].endswith("상승률 무한대")
    plot(page).send_keys(Keys.END)
    now = drawn(page)
    assert now["reading"] == readings[-1]
    # The cursor's dot sits on the line labelled 무한대.
    dot = page.driver.execute_script(
        "var d = document.querySelector('figure.chart circle.cursor-dot'); return Number(d.getAttribute('cy'))")
    assert dot == expected["infinity_y"]
    assert [line[1] for line in page.driver.execute_script(
        "return Array.from(document.querySelectorAll('figure.chart line.infinity')).map(function (e) {"
        " return [e.getAttribute('x1'), Number(e.getAttribute('y1'))]; })")] == [expected["infinity_y"]]


def test_gains_near_a_zero_baseline_leave_the_scale(page, oracle):
    """At 실질 방무 90 against defense 1000 the score without the lines falls
    to a few units in the last place and the gain to about 10^17 %: the
    scale follows the rest of the curve, the points above it run along its
    top edge under a mark, and they read as their value, short."""
    setup = CHARTS["nearly_zero_baseline"]
    apply(page, setup)
    control(page, CALCULATE).click()
    shown, expected, readings = expected_chart(page, oracle, setup)
    assert shown["aboveScale"] == [expected["above_scale"]] and expected["above_scale"].count("M") == 1
    top_label = shown["tickLabels"][-1]["text"]
    assert top_label.endswith("%") and float(top_label[:-1]) < 10000
    assert readings[-1] == "방어율 1000%  131/131/332  상승률 93.6경%"
    plot(page).send_keys(Keys.END)
    assert drawn(page)["reading"] == readings[-1]
    dot = page.driver.execute_script(
        "var d = document.querySelector('figure.chart circle.cursor-dot'); return Number(d.getAttribute('cy'))")
    assert dot == expected["y_ticks"][-1]["position"]
    # The table's last row is the sweep table's: the short form.
    assert shown["rows"][-1]["text"].endswith("상승률 737.848%~93.6경%")


@pytest.mark.parametrize("typed,axis_end", [("0", 400), ("300", 400), ("333", 417), ("700", 875), ("1000", 1000)],
                         ids=["no_defense", "below_320", "rounded_up", "a_quarter_more", "highest"])
def test_marker_at_the_typed_defense(page, typed, axis_end):
    type_into(page, 1009, typed)
    control(page, CALCULATE).click()
    shown = drawn(page)
    assert shown["valueMax"] == axis_end
    left, bottom, right, _ = shown["axes"][0]
    x = left + int(typed) * (right - left) / axis_end
    assert [m[0] for m in shown["marker"]] == [x]
    assert shown["markerLabel"][0]["text"] == f"입력 {typed}%"
    assert shown["valueNow"] == int(typed)
    assert shown["reading"].startswith(f"방어율 {typed}%  ")
    # The typed defense's band holds the result the window shows.
    current = [b for b in shown["bands"] if b["from"] <= int(typed) <= b["to"]]
    assert len(current) == 1 and current[0]["left"] <= x <= current[0]["left"] + current[0]["width"]
    assert [r["current"] for r in shown["rows"]].count(True) == 1


# --- reading a point -------------------------------------------------------

def test_arrow_keys_read_points(page, oracle):
    apply(page, WORKED_EXAMPLE)
    control(page, CALCULATE).click()
    shown, expected, readings = expected_chart(page, oracle, WORKED_EXAMPLE)
    control(page, ABOUT).send_keys(Keys.TAB)  # the chart is the next stop
    assert page.driver.switch_to.active_element == plot(page)
    scroll = page.driver.execute_script("return [scrollX, scrollY]")
    for key, defense in [(Keys.ARROW_RIGHT, 301), (Keys.ARROW_RIGHT, 302), (Keys.ARROW_UP, 303),
                         (Keys.ARROW_LEFT, 302), (Keys.ARROW_DOWN, 301), (Keys.PAGE_UP, 311),
                         (Keys.PAGE_DOWN, 301), (Keys.HOME, 0), (Keys.ARROW_LEFT, 0), (Keys.END, 400),
                         (Keys.ARROW_RIGHT, 400)]:
        ActionChains(page.driver).send_keys(key).perform()
        now = drawn(page)
        assert (now["valueNow"], now["reading"], now["valueText"]) == (defense, readings[defense], readings[defense])
        left, _, right, _ = now["axes"][0]
        assert now["cursor"][0][0] == left + defense * (right - left) / 400
    # The keys read points; they neither scroll the page nor leave the chart.
    assert page.driver.execute_script("return [scrollX, scrollY]") == scroll
    assert page.driver.switch_to.active_element == plot(page)


def defense_under(shown, client_x, svg_left):
    """The defense nearest to a pointer at client_x, the chart drawn at one
    unit per CSS pixel."""
    left, _, right, _ = shown["axes"][0]
    return max(0, min(shown["valueMax"], math.floor((client_x - svg_left - left) * shown["valueMax"]
                                                    / (right - left) + 0.5)))


def test_pointing_reads_a_point(page, oracle):
    apply(page, WORKED_EXAMPLE)
    control(page, CALCULATE).click()
    shown, expected, readings = expected_chart(page, oracle, WORKED_EXAMPLE)
    svg = page.driver.find_element(By.CSS_SELECTOR, CHART + " svg")
    box = page.driver.execute_script("var b = arguments[0].getBoundingClientRect(); return [b.left, b.width]", svg)
    for offset in (-200, -37, 0, 150, 260):
        # Offsets from the middle of the chart, whole pixels.
        ActionChains(page.driver).move_to_element_with_offset(svg, offset, 0).perform()
        now = drawn(page)
        client_x = page.driver.execute_script(
            "return Math.floor(arguments[0].getBoundingClientRect().left + arguments[0].getBoundingClientRect().width / 2)"
            " + arguments[1]", svg, offset)
        defense = defense_under(shown, client_x, box[0])
        assert abs(now["valueNow"] - defense) <= 1
        assert now["reading"] == readings[now["valueNow"]]


# --- the table -------------------------------------------------------------

def test_the_table_lists_the_bands(page, oracle):
    apply(page, WORKED_EXAMPLE)
    control(page, CALCULATE).click()
    shown, expected, _ = expected_chart(page, oracle, WORKED_EXAMPLE)
    details = table(page)
    assert details.get_attribute("open") is None
    rows = details.find_elements(By.TAG_NAME, "tr")
    # Each row on its own: WebKit's driver hands a list of elements to a
    # script as references, not as elements.
    visible = "return arguments[0].checkVisibility()"
    assert [page.driver.execute_script(visible, r) for r in rows] == [False] * len(rows)
    # Enter on its summary opens it, as anywhere on a page.
    plot(page).send_keys(Keys.TAB)
    assert page.driver.switch_to.active_element == details.find_element(By.TAG_NAME, "summary")
    ActionChains(page.driver).send_keys(Keys.ENTER).perform()
    assert details.get_attribute("open") is not None
    assert [page.driver.execute_script(visible, r) for r in rows] == [True] * len(rows)
    assert [r.get_attribute("textContent") for r in rows] == [b["title"] for b in shown["bands"]] == \
        [b["row"] for b in expected["bands"]]
    # The text keeps the command line's two blanks between its parts.
    assert page.driver.execute_script("return getComputedStyle(arguments[0]).whiteSpace",
                                      rows[0].find_element(By.TAG_NAME, "td")) == "pre-wrap"
    first, last = shown["bands"][0], shown["bands"][-1]
    assert (first["from"], last["to"]) == (0, 400)


# --- a phone ---------------------------------------------------------------

def test_fits_a_phone_and_reads_taps(page, oracle):
    apply(page, WORKED_EXAMPLE)
    control(page, CALCULATE).click()
    wide = drawn(page)["viewBox"][2]
    with page.phone(360, 740):
        # Drawn anew for the narrower width.
        WebDriverWait(page.driver, 10).until(lambda _: drawn(page)["viewBox"][2] == drawn(page)["plotWidth"])
        shown, expected, readings = expected_chart(page, oracle, WORKED_EXAMPLE)
        assert shown["viewBox"][2] < wide
        assert_drawn_as_the_oracle_says(shown, expected)
        table(page).find_element(By.TAG_NAME, "summary").click()
        geometry = page.driver.execute_script("""
            var page = document.documentElement;
            var boxes = Array.from(document.querySelectorAll(
                'figure.chart, figure.chart svg, details.chart-table, details.chart-table td')).map(function (e) {
              var b = e.getBoundingClientRect(); return [b.left, b.right]; });
            return {scroll: page.scrollWidth - page.clientWidth, boxes: boxes};""")
        assert geometry["scroll"] == 0
        for left, right in geometry["boxes"]:
            assert 0 <= left and right <= 360
        # A row breaks only between its parts, each on a line of its own.
        lines_per_part = page.driver.execute_script("""
            return Array.from(document.querySelectorAll('details.chart-table td .part')).map(function (part) {
              return part.getClientRects().length; });""")
        assert lines_per_part and set(lines_per_part) == {1}
        svg = page.driver.find_element(By.CSS_SELECTOR, CHART + " svg")
        page.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", svg)
        tap(page, svg)
        now = drawn(page)
        box = page.driver.execute_script("var b = arguments[0].getBoundingClientRect(); return [b.left, b.width]", svg)
        middle = math.floor(box[0] + box[1] / 2)
        assert abs(now["valueNow"] - defense_under(shown, middle, box[0])) <= 1
        assert now["reading"] == readings[now["valueNow"]]
        assert page.driver.switch_to.active_element == plot(page)
