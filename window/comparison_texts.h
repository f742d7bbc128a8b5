#pragma once
// What the comparison window's result labels say for the player's lines:
// every text, by the label that shows it. An illegal layout gets the rule it
// breaks in plain words and no numbers.

#include "layout_search.h"
#include "potential_layout.h"

#include <string>
#include <vector>

namespace tarvel {

struct LabelText {
    int controlId;
    std::string text;
};

// Every result label of the window (the best layout's lines per item, the
// plain answer, the three gain texts, the four texts of each re-roll row),
// each exactly once,
// in that order. `best` is the best legal layout for inputs.nJob; `current`
// may be any layout, legal or not. Rows without an item (Zero re-rolls two)
// are empty.
std::vector<LabelText> ComposeComparisonTexts(const CalculationInputs& inputs, const LineValues& values,
                                              const PotentialLayout& current, const PotentialLayout& best);

// The rule the layout breaks and the first item that breaks it, in plain
// words; empty for a legal layout.
std::string BrokenRuleText(const PotentialLayout& layout, JobKind job);

} // namespace tarvel
