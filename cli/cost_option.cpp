/*
 * Splits the text at commas, requires one field for each item of the job, then reads and checks
 * the fields in RerollItemsFor's order, so the first bad one is reported. The code relies on
 * RejectOptionValue not returning: after it, fields and items are taken to pair up and `read` to
 * hold a number.
 */
#include "cost_option.h"

#include "comparison_text.h"
#include "field_text.h"
#include "option_checks.h"
#include "plan_text.h"
#include "reroll_plan.h"

#include <string>
#include <vector>

namespace tarvel::cli {

RerollCosts CheckCostText(std::string_view option, std::string_view text, JobKind job)
{
    const std::vector<RerollItem> items = RerollItemsFor(job);
    std::vector<std::string_view> fields;
    // Empty fields are kept: "1,,2" gives three, the middle one empty, and an empty text gives
    // one. They count towards the number of costs.
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (fields.size() != items.size()) {
        std::string form;
        for (const RerollItem item : items)
            form += (form.empty() ? "" : ",") + RerollItemName(item);
        RejectOptionValue(option, text,
                          "재설정 한 번의 비용을 " + form + " 순서로 숫자 " + std::to_string(items.size()) +
                              "개를 \",\"로 나누어 쓰십시오 (예: " + (items.size() == 2 ? "1,1" : "1,1,1") + ").");
    }
    PlanSettings settings;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::optional<double> read = ReadDecimal(fields[i]);
        if (!read)
            RejectOptionValue(option, text, RerollItemName(items[i]) + "의 비용을 숫자로 쓰십시오 (소수점은 \".\").");
        // Entries without an item of this job keep their default.
        settings.aCosts[i] = *read;
        // One cost at a time, so that the message can name its item.
        PlanSettings alone;
        alone.aCosts[i] = *read;
        if (const PlanRule rule = CheckPlanSettings(alone, job); rule != PlanRule::Valid)
            RejectOptionValue(option, text, FormatPlanRuleText(rule) + " (" + RerollItemName(items[i]) + ").");
    }
    return settings.aCosts;
}

} // namespace tarvel::cli
