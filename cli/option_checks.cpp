/*
 * Turns option texts into checked values and holds the refusal message they share. Each public
 * check reads the text first and then applies range or layout rules, so a caller gets either a
 * usable value or an ArgumentError. All refusals end in Reject, including those other files raise
 * through RejectOptionValue. Layouts and patterns pass through a common form check and rule
 * tables, with separate wording for the player's own lines.
 */
#include "option_checks.h"

#include "argument_text.h"
#include "comparison_text.h"
#include "field_text.h"
#include "layout_notation.h"
#include "number_text.h"
#include "resource_ids.h"
#include "string_table.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace tarvel::cli {

namespace {

// Why a written layout is refused, by the rule it breaks.
constexpr std::pair<LayoutRule, const char*> kLayoutRuleMessages[] = {
    {LayoutRule::KindOutOfRange, "옵션 종류는 1, 2, 3 중 하나여야 합니다."},
    {LayoutRule::BossLineOnEmblem, "엠블렘에는 보스 몬스터 공격 시 데미지(1) 옵션을 둘 수 없습니다."},
    {LayoutRule::AllBossDamage, "무기나 보조 무기의 세 줄을 모두 보스 몬스터 공격 시 데미지(111)로 둘 수 없습니다."},
    {LayoutRule::AllIgnoreDefense, "한 아이템의 세 줄을 모두 몬스터 방어율 무시(333)로 둘 수 없습니다."},
    {LayoutRule::ZeroSecondaryDiffers, "제로의 보조 무기는 무기와 같은 옵션이어야 합니다."},
};

// Shared by the layout and pattern messages, so the meaning of the digits is worded once.
constexpr const char* kNotationHelp = "(1 보스 몬스터 공격 시 데미지, 2 공격력(마력), 3 몬스터 방어율 무시)";

// Names of --job values; the first matching entry wins.
constexpr std::pair<std::string_view, JobKind> kJobNames[] = {
    {"zero", JobKind::Zero},
    {"other", JobKind::OtherJob},
};

// Builds the option, the quoted text and the reason into one message. The text goes through
// ShownArgument first and is not inserted raw.
[[noreturn]] void Reject(std::string_view option, std::string_view text, std::string_view reason)
{
    std::string message(option);
    message += " 값 \"";
    message += ShownArgument(text);
    message += "\": ";
    message += reason;
    throw ArgumentError(message);
}

} // namespace

void RejectOptionValue(std::string_view option, std::string_view text, std::string_view reason)
{
    Reject(option, text, reason);
}

// Both limits are inclusive. Text that is no whole number and a number out of range get different
// messages.
std::int32_t CheckWholeNumber(std::string_view option, std::string_view text, std::int32_t nMin,
                              std::int32_t nMax)
{
    const std::optional<std::int32_t> read = ReadWholeNumber(text);
    if (!read)
        Reject(option, text, LoadStringText(IDP_PARSE_INT));
    if (*read < nMin || *read > nMax)
        Reject(option, text,
               FormatRangeMessage(LoadStringText(IDP_PARSE_INT_RANGE), WriteWholeNumber(nMin), WriteWholeNumber(nMax)));
    return *read;
}

// Both limits are inclusive, so with finite limits an infinity is refused as out of range.
double CheckDecimal(std::string_view option, std::string_view text, double dMin, double dMax)
{
    const std::optional<double> read = ReadDecimal(text);
    if (!read)
        Reject(option, text, LoadStringText(IDP_PARSE_REAL));
    // Written so that nan fails as well.
    if (!(*read >= dMin && *read <= dMax))
        Reject(option, text,
               FormatRangeMessage(LoadStringText(IDP_PARSE_REAL_RANGE), WriteShortest(dMin), WriteShortest(dMax)));
    return *read;
}

std::int32_t CheckChoice(std::string_view option, std::string_view text, std::span<const std::int32_t> offered)
{
    const std::optional<std::int32_t> read = ReadWholeNumber(text);
    // An empty optional equals no number, so unreadable text needs no test of its own and gets the
    // same message as a number that is not offered.
    for (const std::int32_t value : offered) {
        if (read == value)
            return value;
    }
    Reject(option, text, WriteWholeNumbers(offered) + " 중 하나를 입력하십시오.");
}

// The match is exact and case-sensitive: "zero" is taken, "Zero" is refused.
JobKind CheckJob(std::string_view option, std::string_view text)
{
    for (const auto& [name, job] : kJobNames) {
        if (text == name)
            return job;
    }
    Reject(option, text, "zero(제로)와 other(그 외 직업) 중 하나를 입력하십시오.");
}

// The reverse of CheckJob over the same table. A JobKind without an entry gives an empty name,
// which the help text would show as an empty default.
std::string_view JobArgumentName(JobKind job)
{
    for (const auto& [name, named] : kJobNames) {
        if (named == job)
            return name;
    }
    return {};
}

namespace {

// Refuses a layout that breaks `rule`, in the words of --layout.
void RejectBrokenRule(std::string_view option, std::string_view text, LayoutRule rule)
{
    // Returning without a throw means accepted: a valid layout matches no entry. For the same
    // reason a new LayoutRule needs an entry here, or layouts that break it would pass.
    for (const auto& [broken, reason] : kLayoutRuleMessages) {
        if (rule == broken)
            Reject(option, text, reason);
    }
}

// The same for the player's own lines and patterns, which name Zero's rule
// as the windows do; the windows' label has no full stop, a message does.
void RejectPlayersBrokenRule(std::string_view option, std::string_view text, LayoutRule rule)
{
    // Has to precede the general call, whose table also has an entry for this rule and would throw
    // with the wording of --layout.
    if (rule == LayoutRule::ZeroSecondaryDiffers)
        Reject(option, text, FormatBrokenRuleText(rule, ItemKind::Secondary) + ".");
    RejectBrokenRule(option, text, rule);
}

// Checks the notation only. The rules are left to the callers because they differ in wording.
PotentialLayout ReadLayoutText(std::string_view option, std::string_view text)
{
    const std::optional<PotentialLayout> layout = ParseLayout(text);
    if (!layout)
        Reject(option, text,
               std::string("배치는 131/121/322처럼 무기/보조 무기/엠블렘 순서로 1~3의 숫자 세 개씩을 \"/\"로 나누어 "
                           "쓰십시오 ") + kNotationHelp + ".");
    return *layout;
}

} // namespace

PotentialLayout CheckLayoutText(std::string_view option, std::string_view text, JobKind job)
{
    const PotentialLayout layout = ReadLayoutText(option, text);
    // RejectBrokenRule comes back only if the rule has no message, so reaching the return means no
    // listed rule is broken.
    RejectBrokenRule(option, text, CheckLayout(layout, job));
    return layout;
}

// Applies the same form and rules as CheckLayoutText; only the message for Zero's secondary
// differs.
PotentialLayout CheckCurrentLayoutText(std::string_view option, std::string_view text, JobKind job)
{
    const PotentialLayout layout = ReadLayoutText(option, text);
    RejectPlayersBrokenRule(option, text, CheckLayout(layout, job));
    return layout;
}

LayoutPattern CheckPatternText(std::string_view option, std::string_view text, JobKind job)
{
    const std::optional<LayoutPattern> pattern = ParsePattern(text);
    if (!pattern)
        Reject(option, text,
               std::string("패턴은 13\?/\?\?\?/332처럼 무기/보조 무기/엠블렘 순서로 1~3의 숫자나 아무 옵션이든 좋은 줄의 ? "
                           "세 개씩을 \"/\"로 나누어 쓰십시오 ") + kNotationHelp + ".");
    RejectPlayersBrokenRule(option, text, CheckPattern(*pattern, job));
    return *pattern;
}

DefenseRangeValue CheckDefenseRange(std::string_view option, std::string_view text)
{
    // Collects one entry per field, empty where the text is not a whole number, so that count and
    // content can be judged together afterwards.
    std::vector<std::optional<std::int32_t>> fields;
    // "0:1000:10" gives 0, 1000 and 10. The round that finds no further colon takes the rest of
    // the text and ends the loop.
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        fields.push_back(ReadWholeNumber(text.substr(start, colon == std::string_view::npos ? colon : colon - start)));
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    // Both the count and each field must hold before the fields are dereferenced below.
    bool wholeNumbers = fields.size() == 2 || fields.size() == 3;
    for (const auto& field : fields)
        wholeNumbers = wholeNumbers && field.has_value();
    if (!wholeNumbers)
        Reject(option, text, "FROM:TO 또는 FROM:TO:STEP처럼 정수 두 개나 세 개를 \":\"로 나누어 쓰십시오 (예: 0:1000:10).");
    // The step is 1 when only two fields were given.
    const DefenseRangeValue range{*fields[0], *fields[1], fields.size() == 3 ? *fields[2] : 1};
    // Both ends are tested against both limits, so a bad end is named before the order of the two
    // is judged.
    if (range.nFrom < 0 || range.nTo > 1000 || range.nTo < 0 || range.nFrom > 1000)
        Reject(option, text, "FROM과 TO는 0 이상 1000 이하여야 합니다.");
    // Equal ends are allowed: 300:300 is a range of one value.
    if (range.nFrom > range.nTo)
        Reject(option, text, "FROM은 TO보다 클 수 없습니다.");
    // Tested last, so 1000:0:0 is refused for its order and not for its step. A step wider than
    // the range, as in 0:10:1000, is accepted.
    if (range.nStep < 1 || range.nStep > 1000)
        Reject(option, text, "STEP은 1 이상 1000 이하여야 합니다.");
    return range;
}

} // namespace tarvel::cli
