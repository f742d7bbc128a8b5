// The written form of a layout and the legality rules. The input is a text
// for ParseLayout; its first nine bytes, taken modulo 4, are also the kinds
// of a layout (0 being out of range) for FormatLayout and CheckLayout.
//
// Properties: a text that parses is the formatted layout with blanks around
// the "/" (FormatLayout of it gives the text without blanks) and reads back
// to the same layout; every formatted layout of kinds 1-3 parses back to
// itself; CheckLayout calls a layout legal for a job exactly when the walk
// of legal layouts visits it, and otherwise names a rule the layout breaks.

#include "layout_notation.h"
#include "potential_layout.h"

#include "fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace {

using tarvel::fuzz::Require;

std::set<tarvel::PotentialLayout> VisitedLayouts(tarvel::JobKind job)
{
    std::set<tarvel::PotentialLayout> visited;
    tarvel::ForEachLegalLayout(job, [&](const tarvel::PotentialLayout& layout) { visited.insert(layout); });
    return visited;
}

// 기타 (0) and the three effects.
bool KindsInRange(const tarvel::PotentialLayout& layout)
{
    return std::all_of(layout.begin(), layout.end(), [](tarvel::PotentialLineKind kind) {
        return kind >= tarvel::PotentialLineKind::OtherLine && kind <= tarvel::PotentialLineKind::IgnoreDefense;
    });
}

bool HasOtherLine(const tarvel::PotentialLayout& layout)
{
    return std::find(layout.begin(), layout.end(), tarvel::PotentialLineKind::OtherLine) != layout.end();
}

bool GroupIs(const tarvel::PotentialLayout& layout, int item, int kinds)
{
    const auto kind = [&](int position) { return static_cast<int>(layout[3 * item + position]); };
    return kind(0) * 100 + kind(1) * 10 + kind(2) == kinds;
}

// Whether the layout really breaks the rule CheckLayout names.
bool Breaks(const tarvel::PotentialLayout& layout, tarvel::LayoutRule rule, tarvel::JobKind job)
{
    using tarvel::LayoutRule;
    switch (rule) {
    case LayoutRule::Legal:
        return false;
    case LayoutRule::KindOutOfRange:
        return !KindsInRange(layout);
    case LayoutRule::BossLineOnEmblem:
        return std::find(layout.begin() + 6, layout.end(), tarvel::PotentialLineKind::BossDamage) != layout.end();
    case LayoutRule::AllBossDamage:
        return GroupIs(layout, 0, 111) || GroupIs(layout, 1, 111);
    case LayoutRule::AllIgnoreDefense:
        return GroupIs(layout, 0, 333) || GroupIs(layout, 1, 333) || GroupIs(layout, 2, 333);
    case LayoutRule::ZeroSecondaryDiffers:
        return job == tarvel::JobKind::Zero && !std::equal(layout.begin(), layout.begin() + 3, layout.begin() + 3);
    }
    return false;
}

bool BreaksAnyRule(const tarvel::PotentialLayout& layout, tarvel::JobKind job)
{
    using tarvel::LayoutRule;
    for (const LayoutRule rule : {LayoutRule::KindOutOfRange, LayoutRule::BossLineOnEmblem, LayoutRule::AllBossDamage,
                                  LayoutRule::AllIgnoreDefense, LayoutRule::ZeroSecondaryDiffers}) {
        if (Breaks(layout, rule, job))
            return true;
    }
    return false;
}

// Without 기타 the legal layouts are those the walk visits; with it, those
// that break no rule.
void CheckLegality(const tarvel::PotentialLayout& layout)
{
    static const std::set<tarvel::PotentialLayout> otherJob = VisitedLayouts(tarvel::JobKind::OtherJob);
    static const std::set<tarvel::PotentialLayout> zero = VisitedLayouts(tarvel::JobKind::Zero);
    for (const tarvel::JobKind job : {tarvel::JobKind::OtherJob, tarvel::JobKind::Zero}) {
        const tarvel::LayoutRule rule = tarvel::CheckLayout(layout, job);
        const bool legal = rule == tarvel::LayoutRule::Legal;
        if (!HasOtherLine(layout)) {
            const bool visited = (job == tarvel::JobKind::Zero ? zero : otherJob).contains(layout);
            Require(legal == visited, "CheckLayout calls legal what the walk visits");
        }
        Require(legal == !BreaksAnyRule(layout, job), "CheckLayout calls legal what breaks no rule");
        Require(legal || Breaks(layout, rule, job), "CheckLayout names a rule the layout breaks");
    }
}

void CheckParsedText(std::string_view text)
{
    const std::optional<tarvel::PotentialLayout> layout = tarvel::ParseLayout(text);
    if (!layout)
        return;
    std::string compact(text);
    std::erase(compact, ' ');
    Require(tarvel::FormatLayout(*layout) == compact, "a parsed text is the formatted layout plus blanks");
    Require(tarvel::ParseLayout(tarvel::FormatLayout(*layout)) == layout, "a parsed layout reads back");
    CheckLegality(*layout);
}

void CheckFormattedLayout(const std::uint8_t* data, std::size_t size)
{
    tarvel::PotentialLayout layout{};
    for (std::size_t i = 0; i < layout.size(); ++i)
        layout[i] = static_cast<tarvel::PotentialLineKind>(i < size ? data[i] % 5 : 1);
    const std::optional<tarvel::PotentialLayout> read = tarvel::ParseLayout(tarvel::FormatLayout(layout));
    Require(KindsInRange(layout) ? read == layout : !read, "a formatted layout reads back exactly when its kinds are 0-3");
    CheckLegality(layout);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckParsedText(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckFormattedLayout(data, size);
    return 0;
}
