/*
 * Turns the address's fragment into a list of values and such a list back into a fragment, both
 * steered by the table of link keys. Reading cuts the text at "&" and then at the first "=", looks
 * the name up, and keeps a value only after its length, its characters and its form for the key's
 * target have passed. Writing walks the same table but checks nothing, so callers must hand over
 * text already in the link's form. Nothing is remembered between calls.
 */
#include "setup_link.h"

#include "field_text.h"
#include "layout_notation.h"
#include "resource_ids.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tarvel::web {

namespace {

// Longer values are no number of any field or entry.
constexpr std::size_t kMaxValueLength = 32;

// The writer finds a value's name by `controlId` alone, so no two keys may share one; a list of
// several fields goes by the identifier of its first.
struct LinkKey {
    std::string_view name;
    int controlId;
    LinkTarget target;
    std::size_t maxLength = kMaxValueLength;
};

// Must equal the number of chance fields of the plan window, since TakePlanLinkValue refuses a
// list of another length. With 32 characters and a "/" for each entry, the whole value may take 16
// * 33 = 528.
constexpr std::size_t kOddsEntries = 16;

// Link order: the window's reading order.
constexpr LinkKey kLinkKeys[] = {
    {"ignore-defense-first", IDC_IED_FIRST_COMBO, LinkTarget::List},
    {"boss-first", IDC_BOSS_FIRST_COMBO, LinkTarget::List},
    {"boss-trailing", IDC_BOSS_TRAILING_COMBO, LinkTarget::List},
    {"job", IDC_JOB_ZERO, LinkTarget::Job},
    {"boss-damage", IDC_BOSS_DAMAGE_EDIT, LinkTarget::Integer},
    {"attack", IDC_ATTACK_EDIT, LinkTarget::Integer},
    {"ignore-defense", IDC_IGNORE_DEFENSE_EDIT, LinkTarget::Real},
    {"monster-defense", IDC_MONSTER_DEFENSE_EDIT, LinkTarget::Integer},
    {"current", IDD_COMPARE_DIALOG, LinkTarget::Layout},
    {"odds", IDC_PLAN_WEAPON_FIRST_BOSS, LinkTarget::Odds, kOddsEntries * (kMaxValueLength + 1)},
    {"cost", IDC_PLAN_COST_WEAPON, LinkTarget::Costs, 3 * (kMaxValueLength + 1)},
    {"target", IDC_PLAN_TARGET, LinkTarget::Real},
};

// What names and values are made of; anything else makes its pair malformed.
bool IsLinkCharacter(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-' ||
           c == u'.' || c == u'+' || c == u'/';
}

// Numbers between "/", each within the length of one value; blanks only
// where allowed.
bool ListFits(std::string_view text, std::size_t minCount, std::size_t maxCount, bool blanks)
{
    // An empty text still counts as one blank entry, and "10//5" as three.
    std::size_t count = 0;
    for (const std::string_view entry : SplitLinkList(text)) {
        ++count;
        if (entry.size() > kMaxValueLength)
            return false;
        if (!(entry.empty() && blanks) && !ReadDecimal(entry))
            return false;
    }
    return count >= minCount && count <= maxCount;
}

bool ValueFits(const LinkKey& key, std::string_view text)
{
    switch (key.target) {
    case LinkTarget::Integer:
        return ReadWholeNumber(text).has_value();
    case LinkTarget::Real:
        return ReadDecimal(text).has_value();
    case LinkTarget::Job:
        return JobRadioOf(text) != 0;
    case LinkTarget::List:
        return ReadWholeNumber(text).has_value();
    case LinkTarget::Layout:
        return ParseLayout(text).has_value();
    case LinkTarget::Odds:
        return ListFits(text, kOddsEntries, kOddsEntries, true);
    // The job is not known here, so both counts pass; TakePlanLinkValue later insists on two for
    // Zero and three otherwise.
    case LinkTarget::Costs:
        return ListFits(text, 2, 3, false);
    }
    return false;
}

} // namespace

// The entries are views into the caller's characters, which must outlive them. There is at least
// one entry, and "1/" gives "1" and a blank.
std::vector<std::string_view> SplitLinkList(std::string_view text)
{
    std::vector<std::string_view> entries;
    while (true) {
        const std::size_t slash = text.find('/');
        entries.push_back(text.substr(0, slash));
        if (slash == std::string_view::npos)
            return entries;
        text.remove_prefix(slash + 1);
    }
}

std::string_view JobLinkText(int radioId) { return radioId == IDC_JOB_ZERO ? "zero" : "other"; }

int JobRadioOf(std::string_view text)
{
    if (text == "zero")
        return IDC_JOB_ZERO;
    if (text == "other")
        return IDC_JOB_OTHER;
    return 0;
}

std::vector<LinkValue> ReadSetupLink(std::u16string_view fragment)
{
    std::vector<LinkValue> values;
    // The first pair with a name decides for it, whether its value is good
    // or not; later pairs with that name are ignored.
    bool named[std::size(kLinkKeys)] = {};
    while (!fragment.empty()) {
        const std::size_t end = std::min(fragment.find(u'&'), fragment.size());
        const std::u16string_view pair = fragment.substr(0, end);
        // The last pair has no "&" after it: for "job=zero" `end` is 8, and the cap keeps the
        // removal at 8 instead of 9, past the end.
        fragment.remove_prefix(std::min(end + 1, fragment.size()));

        const std::size_t equals = pair.find(u'=');
        const std::u16string_view name = pair.substr(0, equals);
        const auto key = std::find_if(std::begin(kLinkKeys), std::end(kLinkKeys), [name](const LinkKey& k) {
            return std::equal(name.begin(), name.end(), k.name.begin(), k.name.end());
        });
        // The name is claimed before its value is looked at, so "job=x&job=zero" sets no job.
        if (key == std::end(kLinkKeys) || std::exchange(named[key - std::begin(kLinkKeys)], true))
            continue;
        // Must precede the cut below: npos + 1 wraps to 0 and would make the whole pair its own
        // value.
        if (equals == std::u16string_view::npos)
            continue;
        const std::u16string_view value = pair.substr(equals + 1);
        if (value.size() > key->maxLength || !std::all_of(value.begin(), value.end(), IsLinkCharacter))
            continue;
        // Narrowing loses nothing, as only ASCII characters got this far.
        const std::string ascii(value.begin(), value.end());
        if (ValueFits(*key, ascii))
            values.push_back({key->controlId, key->target, ascii});
    }
    return values;
}

// Values whose control has no key are dropped.
std::string WriteSetupLink(const std::vector<LinkValue>& values)
{
    std::string fragment;
    for (const LinkKey& key : kLinkKeys) {
        for (const LinkValue& value : values) {
            if (value.controlId != key.controlId)
                continue;
            if (!fragment.empty())
                fragment += '&';
            fragment += key.name;
            fragment += '=';
            fragment += value.text;
        }
    }
    return fragment;
}

} // namespace tarvel::web
