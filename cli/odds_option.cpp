/*
 * Parses the --odds text by splitting it at "/", then ":", then ",", and converts the pieces into
 * RerollOdds. Wrong counts get a message describing the whole form, while a bad number is reported
 * with its item, line and chance. CheckOddsRules then judges the values; it is public because
 * chances from a file go through the same rules.
 */
#include "odds_option.h"

#include "field_text.h"
#include "option_checks.h"
#include "plan_text.h"

#include <string>
#include <vector>

namespace tarvel::cli {

namespace {

// A line's chances in the order they are typed, and their names.
constexpr double LineChances::*kOtherItemsChances[] = {&LineChances::dBoss, &LineChances::dAttack,
                                                       &LineChances::dIgnoreDefense};
// Parallel to kOtherItemsChances: the same index must mean the same chance in both, as with the
// emblem's pair below.
constexpr const char* kOtherItemsNames[] = {"보공", "공퍼", "방무"};
constexpr double LineChances::*kEmblemChances[] = {&LineChances::dAttack, &LineChances::dIgnoreDefense};
constexpr const char* kEmblemNames[] = {"공퍼", "방무"};

// Keeps empty parts, so "1,,2" gives three and an empty text gives one; the result is never empty.
// The parts are views into `text` and live only as long as it does.
std::vector<std::string_view> SplitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        // After a trailing separator this equals the text's length, which find and substr both
        // accept, and the last part comes out empty.
        start = end + 1;
    }
}

[[noreturn]] void RejectForm(std::string_view option, std::string_view text)
{
    RejectOptionValue(option, text,
                      "확률은 " + std::string(kOddsExample) +
                          "처럼 무기/보조 무기/엠블렘 순서로, 아이템마다 선두 줄과 후미 줄의 확률(%)을 \":\"로 나누어 "
                          "쓰십시오. 한 줄의 확률은 보공,공퍼,방무 순서이고 엠블렘은 공퍼,방무입니다.");
}

// `line` is the piece to read, while `text` is the option's whole value and serves only for
// messages.
LineChances ReadLine(std::string_view option, std::string_view text, std::string_view line, ItemKind item,
                     int position)
{
    const std::vector<std::string_view> numbers = SplitAt(line, ',');
    const bool emblem = item == ItemKind::Emblem;
    const std::size_t expected = emblem ? std::size(kEmblemChances) : std::size(kOtherItemsChances);
    // A third number on the emblem can only be a boss chance.
    if (emblem && numbers.size() == std::size(kOtherItemsChances))
        RejectOptionValue(option, text, FormatOddsRuleText({OddsRule::BossOnEmblem, item, position}) + ".");
    // Guards the loop below, which indexes `numbers` up to `expected`.
    if (numbers.size() != expected)
        RejectForm(option, text);
    LineChances chances;
    for (std::size_t i = 0; i < expected; ++i) {
        // Only the form is checked here; a number outside the allowed chances is left for
        // CheckOddsRules.
        const std::optional<double> read = ReadDecimal(numbers[i]);
        if (!read)
            RejectOptionValue(option, text,
                              FormatOddsLineName(item, position) + "의 " + (emblem ? kEmblemNames : kOtherItemsNames)[i] +
                                  " 확률을 숫자로 쓰십시오 (소수점은 \".\").");
        chances.*(emblem ? kEmblemChances : kOtherItemsChances)[i] = *read;
    }
    return chances;
}

} // namespace

RerollOdds CheckOddsText(std::string_view option, std::string_view text, JobKind job)
{
    const std::vector<std::string_view> items = SplitAt(text, '/');
    if (items.size() != kItemCount)
        RejectForm(option, text);
    RerollOdds odds;
    for (int item = 0; item < kItemCount; ++item) {
        const std::vector<std::string_view> lines = SplitAt(items[item], ':');
        if (lines.size() != 2)
            RejectForm(option, text);
        // Relies on the ItemKind values running in the typed order, with the emblem last.
        const auto kind = static_cast<ItemKind>(item);
        odds.items[item].first = ReadLine(option, text, lines[0], kind, 0);
        odds.items[item].trailing = ReadLine(option, text, lines[1], kind, 1);
    }
    CheckOddsRules(option, text, odds, job);
    return odds;
}

void CheckOddsRules(std::string_view option, std::string_view text, const RerollOdds& odds, JobKind job)
{
    const OddsCheck check = CheckOdds(odds, job);
    if (check.rule != OddsRule::Valid)
        RejectOptionValue(option, text, FormatOddsRuleText(check) + ".");
}

} // namespace tarvel::cli
