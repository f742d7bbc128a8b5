// tarvel-window-oracle: what the Linux build of the shared window logic
// shows for a setup, so that the browser tests compare the page against the
// program rather than against texts written by hand.
//
// Input, one JSON object as the only argument: control identifiers as keys
// ("1001": "35" selects that entry of list 1001, "1006": "200" types into
// field 1006; an identifier of a radio button with any value clicks it).
// The window opens with its defaults, takes the input in the order given,
// and "계산하기" is pressed. Output, one JSON object: "labels", the thirteen
// result and line labels, results first; "message", the message shown or
// null; "focus", the field that took the focus and its selection after the
// message, or null.
//
// With a second argument, {"width": W, "font": F}, the size the page gave
// its defense chart, a successful calculation also gives "chart": the chart
// laid out for that size as the page must draw it (bands, ticks, curve, the
// marks of points above the scale, marker, table rows) and "readings", the
// text of every point.
//
// With a key "compare", {"start": "131/121/332" or null, "picks": [[list,
// entry], ...]}, the comparison window then opens on the calculation's
// results, its lists started at "start" when given, and the picks are made
// in order. Output "compare": {"texts": {label: text}} for every label the
// window's template addresses, and {"lists": {list: {"entry": selected
// entry, "enabled": takes input}}}. With a key "plan" in "compare",
// {"fields": [[field, text], ...]}, the re-roll plan window is opened from
// the comparison window afterwards and the texts typed in order: output
// "plan": {"texts": {label: text}} for every result label of its template.

#include "calculator_dialog.h"
#include "chart_reading.h"
#include "comparison_dialog.h"
#include "reroll_plan_dialog.h"
#include "reroll_plan_fields.h"
#include "defense_chart.h"
#include "dialog_template.h"
#include "layout_notation.h"
#include "resource_ids.h"

#include <nlohmann/json.hpp>
#include <utf8.h>

#include <iostream>
#include <map>
#include <optional>
#include <string>

using namespace tarvel;

namespace {

// The controls as plain texts; lists hold their entries and the selection.
class RecordingWindow : public DialogWindow {
public:
    std::u16string GetItemText(int id) const override
    {
        const auto found = m_texts.find(id);
        return found == m_texts.end() ? std::u16string() : found->second;
    }
    void SetItemText(int id, std::u16string_view text) override { m_texts[id] = text; }
    bool AddListEntry(int id, std::u16string_view text) override
    {
        m_entries[id].emplace_back(text);
        return true;
    }
    void SelectListEntry(int id, int index) override { m_selection[id] = index; }
    std::u16string SelectedListText(int id) const override
    {
        return m_entries.at(id).at(static_cast<std::size_t>(m_selection.at(id)));
    }
    void CheckRadio(int) override {}
    void EnableItem(int id, bool enabled) override { m_enabled[id] = enabled; }
    void ShowWarningMessage(std::u16string_view text) override
    {
        if (!m_message)
            m_message = std::u16string(text);
    }
    void FocusAndSelectAll(int id) override { m_focus = id; }

    int EntryIndex(int id, const std::u16string& text) const
    {
        const auto& entries = m_entries.at(id);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i] == text)
                return static_cast<int>(i);
        }
        throw std::invalid_argument("no such entry");
    }

    std::map<int, std::u16string> m_texts;
    std::map<int, std::vector<std::u16string>> m_entries;
    std::map<int, int> m_selection;
    std::map<int, bool> m_enabled;
    std::optional<std::u16string> m_message;
    std::optional<int> m_focus;
};

class OracleDialog : public CalculatorDialog {
public:
    OracleDialog()
    {
        // The window's own start: template texts, then the transfer and the choices.
        for (const ControlTemplate& control : FindDialogTemplate(IDD)->controls)
            m_window.SetItemText(control.id, utf8::utf8to16(control.text));
        InitDialogControls();
        SelectInitialChoices();
    }

    void Set(int id, const std::string& value)
    {
        switch (id) {
        case IDC_IED_FIRST_COMBO:
            m_window.SelectListEntry(id, m_window.EntryIndex(id, utf8::utf8to16(value)));
            OnCbnSelchangeIgnoreDefenseFirst();
            break;
        case IDC_BOSS_FIRST_COMBO:
            m_window.SelectListEntry(id, m_window.EntryIndex(id, utf8::utf8to16(value)));
            OnCbnSelchangeBossFirst();
            break;
        case IDC_BOSS_TRAILING_COMBO:
            m_window.SelectListEntry(id, m_window.EntryIndex(id, utf8::utf8to16(value)));
            OnCbnSelchangeBossTrailing();
            break;
        case IDC_JOB_ZERO:
            OnBnClickedJobZero();
            break;
        case IDC_JOB_OTHER:
            OnBnClickedJobOther();
            break;
        default:
            m_window.SetItemText(id, utf8::utf8to16(value));
        }
    }

    using CalculatorDialog::LastInputs;
    using CalculatorDialog::LastValues;
    // The comparison window as its menu entry opens it on these results.
    nlohmann::json Compare(const nlohmann::ordered_json& request) const;

    RecordingWindow m_window;

protected:
    DialogWindow& Window() override { return m_window; }
};

nlohmann::json TextJson(const ChartText& text)
{
    return {{"x", text.x}, {"y", text.y}, {"anchor", static_cast<int>(text.anchor)}, {"upright", text.upright},
            {"text", text.text}};
}

nlohmann::json TicksJson(const std::vector<ChartTick>& ticks)
{
    nlohmann::json out = nlohmann::json::array();
    for (const ChartTick& tick : ticks)
        out.push_back({{"position", tick.position}, {"label", TextJson(tick.label)}});
    return out;
}

nlohmann::json ChartJson(const DefenseSweep& sweep, const DefenseChart& chart)
{
    nlohmann::json out;
    out["width"] = chart.width;
    out["height"] = chart.height;
    out["plot"] = {chart.plotLeft, chart.plotTop, chart.plotRight, chart.plotBottom};
    out["bands"] = nlohmann::json::array();
    for (const ChartBand& band : chart.bands) {
        out["bands"].push_back({{"from", band.nFrom}, {"to", band.nTo}, {"left", band.left}, {"right", band.right},
                                {"colour", band.colour}, {"dark_colour", band.darkColour}, {"layout", band.layout}, {"row", band.row},
                                {"current", band.holdsTypedDefense},
                                {"label", band.label ? TextJson(*band.label) : nlohmann::json()}});
    }
    out["x_ticks"] = TicksJson(chart.xTicks);
    out["y_ticks"] = TicksJson(chart.yTicks);
    out["infinity"] = chart.infinityLabel ? TextJson(*chart.infinityLabel) : nlohmann::json();
    out["infinity_y"] = chart.infinityY ? nlohmann::json(*chart.infinityY) : nlohmann::json();
    out["curve"] = chart.curve;
    out["above_scale"] = chart.aboveScaleMarks;
    out["marker"] = {{"x", chart.markerX}, {"label", TextJson(chart.markerLabel)}};
    out["x_title"] = TextJson(chart.xTitle);
    out["legend"] = std::string(kChartLegend);
    out["typed_point"] = TypedDefensePoint(sweep, chart);
    return out;
}

class OracleComparison : public ComparisonDialog {
public:
    using ComparisonDialog::ComparisonDialog;
    using ComparisonDialog::InitDialogControls;

    RecordingWindow m_window;

protected:
    DialogWindow& Window() override { return m_window; }
};

class OraclePlan : public RerollPlanDialog {
public:
    using RerollPlanDialog::InitDialogControls;
    using RerollPlanDialog::RerollPlanDialog;

    RecordingWindow m_window;

protected:
    DialogWindow& Window() override { return m_window; }
};

nlohmann::json Plan(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& current,
                    const nlohmann::ordered_json& request)
{
    PlanFieldTexts kept;
    OraclePlan plan(inputs, values, current, kept);
    const DialogTemplate& dialogTemplate = *FindDialogTemplate(OraclePlan::IDD);
    for (const ControlTemplate& control : dialogTemplate.controls)
        plan.m_window.SetItemText(control.id, utf8::utf8to16(control.text));
    plan.InitDialogControls();
    for (const auto& typed : request["fields"]) {
        const int id = typed[0].get<int>();
        plan.m_window.SetItemText(id, utf8::utf8to16(typed[1].get<std::string>()));
        plan.OnFieldChanged(id);
    }
    nlohmann::json texts = nlohmann::json::object();
    for (const ControlTemplate& control : dialogTemplate.controls) {
        if (control.kind == ControlKind::Label && control.id != IDC_STATIC)
            texts[std::to_string(control.id)] = utf8::utf16to8(plan.m_window.GetItemText(control.id));
    }
    return {{"texts", texts}};
}

nlohmann::json OracleDialog::Compare(const nlohmann::ordered_json& request) const
{
    OracleComparison comparison(LastInputs(), LastValues(), m_aLayout);
    const DialogTemplate& dialogTemplate = *FindDialogTemplate(OracleComparison::IDD);
    for (const ControlTemplate& control : dialogTemplate.controls)
        comparison.m_window.SetItemText(control.id, utf8::utf8to16(control.text));
    if (!request["start"].is_null()) {
        const std::optional<PotentialLayout> start = ParseLayout(request["start"].get<std::string>());
        if (!start || !comparison.StartAt(*start))
            throw std::invalid_argument("the lists cannot start there");
    }
    comparison.InitDialogControls();
    for (const auto& pick : request["picks"]) {
        const int id = pick[0].get<int>();
        const int entry = pick[1].get<int>();
        comparison.m_window.SelectListEntry(id, entry);
        comparison.OnListSelected(id, entry);
    }

    nlohmann::json texts = nlohmann::json::object();
    nlohmann::json lists = nlohmann::json::object();
    for (const ControlTemplate& control : dialogTemplate.controls) {
        if (control.kind == ControlKind::Label && control.id != IDC_STATIC)
            texts[std::to_string(control.id)] = utf8::utf16to8(comparison.m_window.GetItemText(control.id));
        if (control.kind == ControlKind::DropDownList) {
            lists[std::to_string(control.id)] = {{"entry", comparison.m_window.m_selection.at(control.id)},
                                                 {"enabled", comparison.m_window.m_enabled.at(control.id)}};
        }
    }
    nlohmann::json out = {{"texts", texts}, {"lists", lists}};
    if (request.contains("plan"))
        out["plan"] = Plan(LastInputs(), LastValues(), comparison.CurrentLayout(), request["plan"]);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: tarvel-window-oracle '{\"1006\": \"200\", ...}' ['{\"width\": 600, \"font\": 12}']\n";
        return 2;
    }
    const nlohmann::ordered_json input = nlohmann::ordered_json::parse(argv[1]);
    OracleDialog dialog;
    for (const auto& [key, value] : input.items()) {
        if (key != "compare")
            dialog.Set(std::stoi(key), value.get<std::string>());
    }
    const bool calculated = dialog.RunCalculateCommand();

    nlohmann::json output;
    output["labels"] = nlohmann::json::array();
    for (int id = IDC_RESULT_GAIN; id <= IDC_EMBLEM_LINE_3; ++id)
        output["labels"].push_back(utf8::utf16to8(dialog.m_window.GetItemText(id)));
    output["message"] = dialog.m_window.m_message ? nlohmann::json(utf8::utf16to8(*dialog.m_window.m_message))
                                                  : nlohmann::json();
    output["focus"] = dialog.m_window.m_focus ? nlohmann::json(*dialog.m_window.m_focus) : nlohmann::json();
    if (argc == 3 && calculated) {
        const nlohmann::json size = nlohmann::json::parse(argv[2]);
        const CalculationInputs inputs = dialog.LastInputs();
        const DefenseSweep sweep = SweepForChart(inputs, dialog.LastValues());
        const DefenseChart chart =
            LayOutDefenseChart(sweep, inputs.nMonsterDefense, size.at("width").get<double>(), size.at("font").get<double>());
        output["chart"] = ChartJson(sweep, chart);
        output["readings"] = nlohmann::json::array();
        for (std::size_t point = 0; point < sweep.points.size(); ++point)
            output["readings"].push_back(ReadChartPoint(sweep, chart, point).text);
    }
    if (input.contains("compare"))
        output["compare"] = calculated ? dialog.Compare(input["compare"]) : nlohmann::json();
    std::cout << output.dump() << '\n';
    return 0;
}
