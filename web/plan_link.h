#pragma once
// The re-roll plan window's fields in the page's address: "odds", "cost"
// and "target" (see setup_link.h), written only from inputs that give a
// plan, and read back only when they would.

#include "layout_search.h"
#include "reroll_plan_dialog.h"
#include "setup_link.h"

#include <optional>
#include <vector>

namespace tarvel::web {

// The link's values for the kept texts when the fields give a plan for the
// job, none while no chance is typed, and nullopt when a field does not
// convert or a rule is broken: the link then keeps what it had.
std::optional<std::vector<LinkValue>> PlanLinkValues(const PlanFieldTexts& kept, JobKind job);

// Takes a link's "odds", "cost" or "target" into the kept texts when the
// value is one the fields would take for the job, the others as they are;
// false, and nothing changes, when it is not.
bool TakePlanLinkValue(const LinkValue& value, JobKind job, PlanFieldTexts& kept);

} // namespace tarvel::web
