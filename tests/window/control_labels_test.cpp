// The order that puts each labelled field or list right after its label.

#include "control_labels.h"
#include "dialog_template.h"
#include "resource_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace {

using tarvel::DialogTemplate;

class LabelledOrderTest : public testing::TestWithParam<int> {
protected:
    const DialogTemplate& Template() const { return *tarvel::FindDialogTemplate(GetParam()); }
};

// A front-end moves every control once: an index lost or repeated would leave
// a control out of place or drop it from the Tab order.
TEST_P(LabelledOrderTest, PlacesEveryControlOnce)
{
    std::vector<std::size_t> order = tarvel::LabelledOrder(Template());
    std::sort(order.begin(), order.end());
    std::vector<std::size_t> all(Template().controls.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    EXPECT_EQ(order, all);
}

TEST_P(LabelledOrderTest, EachLabelledControlFollowsItsLabel)
{
    const auto controls = Template().controls;
    const std::vector<std::size_t> order = tarvel::LabelledOrder(Template());
    for (std::size_t k = 1; k < order.size(); ++k) {
        const auto kind = controls[order[k]].kind;
        if (kind != tarvel::ControlKind::Edit && kind != tarvel::ControlKind::DropDownList)
            continue;
        if (const auto* label = tarvel::LabelOf(Template(), controls[order[k]])) {
            EXPECT_EQ(&controls[order[k - 1]], label) << "control " << controls[order[k]].id;
        }
    }
}

// The tab stops keep their sequence, so the keyboard order is the template's.
TEST_P(LabelledOrderTest, KeepsTheTabStopSequence)
{
    const auto controls = Template().controls;
    std::vector<int> templateTabStops;
    for (const auto& control : controls) {
        if (control.style & tarvel::kTabStop)
            templateTabStops.push_back(control.id);
    }
    std::vector<int> orderedTabStops;
    for (const std::size_t index : tarvel::LabelledOrder(Template())) {
        if (controls[index].style & tarvel::kTabStop)
            orderedTabStops.push_back(controls[index].id);
    }
    EXPECT_EQ(orderedTabStops, templateTabStops);
}

// The controls of the group that holds position k of an order: from the group
// start at or before it up to the next group start.
std::vector<int> GroupAround(std::span<const tarvel::ControlTemplate> controls, const std::vector<std::size_t>& order,
                             std::size_t k)
{
    std::size_t first = k;
    while (first > 0 && !(controls[order[first]].style & tarvel::kGroupStart))
        --first;
    std::vector<int> ids{controls[order[first]].id};
    for (std::size_t i = first + 1; i < order.size() && !(controls[order[i]].style & tarvel::kGroupStart); ++i)
        ids.push_back(controls[order[i]].id);
    return ids;
}

// The arrow keys move among a radio button's group: no label may join it or
// end it early.
TEST_P(LabelledOrderTest, KeepsTheRadioButtonsGroups)
{
    const auto controls = Template().controls;
    std::vector<std::size_t> templateOrder(controls.size());
    std::iota(templateOrder.begin(), templateOrder.end(), std::size_t{0});
    const std::vector<std::size_t> order = tarvel::LabelledOrder(Template());
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (controls[order[k]].kind != tarvel::ControlKind::RadioButton)
            continue;
        EXPECT_EQ(GroupAround(controls, order, k), GroupAround(controls, templateOrder, order[k]))
            << "radio button " << controls[order[k]].id;
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, LabelledOrderTest,
                         testing::Values(tarvel::IDD_TARVEL_DIALOG, tarvel::IDD_ABOUTBOX, tarvel::IDD_COMPARE_DIALOG,
                                         tarvel::IDD_SWEEP_DIALOG, tarvel::IDD_GAME_STATS_DIALOG,
                                         tarvel::IDD_REROLL_PLAN_DIALOG),
                         [](const testing::TestParamInfo<int>& info) {
                             switch (info.param) {
                             case tarvel::IDD_TARVEL_DIALOG:
                                 return std::string("MainWindow");
                             case tarvel::IDD_ABOUTBOX:
                                 return std::string("AboutBox");
                             case tarvel::IDD_COMPARE_DIALOG:
                                 return std::string("CompareDialog");
                             case tarvel::IDD_GAME_STATS_DIALOG:
                                 return std::string("GameStatsBox");
                             case tarvel::IDD_REROLL_PLAN_DIALOG:
                                 return std::string("RerollPlan");
                             default:
                                 return std::string("SweepBox");
                             }
                         });

} // namespace
