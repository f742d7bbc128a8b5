#pragma once
// What the re-roll plan window says in words, as its labels hold it. Every
// sentence the command line says as well (the target, the rules, the first
// item and a tie, the keep list, the chances, the costs) comes from
// plan_text.h, so that the two never word one thing twice; these only put
// them into the window's labels. UTF-8, "." as the decimal point whatever
// the C locale says.

#include "reroll_odds.h"
#include "reroll_plan.h"

#include <string>

namespace tarvel {

struct PlanTexts {
    // The expected cost and re-rolls, or that the target is met or cannot be
    // reached; then the other texts are empty.
    std::string summary;
    std::string spread;    // the median and the 90th percentile of the cost
    std::string firstItem; // "무기부터 다시 돌리세요", or which items start equally well
    std::string keep;      // the first item's results worth keeping, in the game's words
};

// values: the magnitudes the results to keep are written with, as the game
// shows the lines.
PlanTexts ComposePlanTexts(const RerollPlan& plan, const LineValues& values, double targetPercent);

// One item's odds of beating its lines and of reaching its best, or
// "나아질 수 없음".
std::string FormatItemOddsText(const ItemOdds& odds);

// The rule the chances break, naming the item and the line, or the rule the
// target or the costs break, as a sentence of the window; empty for valid
// values.
std::string OddsRuleSentence(const OddsCheck& check);
std::string PlanRuleSentence(PlanRule rule);

} // namespace tarvel
