#pragma once
// What the re-roll plan says in words: the texts the plan window shows, kept
// apart from any window so that the command line can print the same. UTF-8,
// "." as the decimal point whatever the C locale says.

#include "reroll_odds.h"
#include "reroll_plan.h"

#include <string>

namespace tarvel {

// "최적 배치 대미지의 99% 이상"
std::string FormatTargetText(double targetPercent);

struct PlanTexts {
    // The expected cost and re-rolls, or that the target is met or cannot be
    // reached; then the other texts are empty.
    std::string summary;
    std::string spread;    // the median and the 90th percentile of the cost
    std::string firstItem; // "무기부터 다시 돌리세요", or which items start equally well
    std::string keep;      // the first item's results worth keeping
};

PlanTexts ComposePlanTexts(const RerollPlan& plan, double targetPercent);

// One item's odds of beating its lines and of reaching its best, or
// "나아질 수 없음".
std::string FormatItemOddsText(const ItemOdds& odds);

// The rule the chances break, naming the item and the line, in plain words
// and without numbers from the fields; empty for valid chances.
std::string FormatOddsRuleText(const OddsCheck& check);
// The same for the target and the costs.
std::string FormatPlanRuleText(PlanRule rule);

} // namespace tarvel
