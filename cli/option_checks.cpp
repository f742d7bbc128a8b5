#include "option_checks.h"

#include "field_text.h"
#include "layout_notation.h"
#include "number_text.h"
#include "resource_ids.h"
#include "string_table.h"

#include <array>
#include <optional>
#include <utility>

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

// Names of --job values; the first matching entry wins.
constexpr std::pair<std::string_view, JobKind> kJobNames[] = {
    {"zero", JobKind::Zero},
    {"other", JobKind::OtherJob},
};

[[noreturn]] void Reject(std::string_view option, std::string_view text, std::string_view reason)
{
    std::string message(option);
    message += " 값 \"";
    message += text;
    message += "\": ";
    message += reason;
    throw ArgumentError(message);
}

} // namespace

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
    for (const std::int32_t value : offered) {
        if (read == value)
            return value;
    }
    Reject(option, text, WriteWholeNumbers(offered) + " 중 하나를 입력하십시오.");
}

JobKind CheckJob(std::string_view option, std::string_view text)
{
    for (const auto& [name, job] : kJobNames) {
        if (text == name)
            return job;
    }
    Reject(option, text, "zero(제로)와 other(그 외 직업) 중 하나를 입력하십시오.");
}

std::string_view JobArgumentName(JobKind job)
{
    for (const auto& [name, named] : kJobNames) {
        if (named == job)
            return name;
    }
    return {};
}

PotentialLayout CheckLayoutText(std::string_view option, std::string_view text, JobKind job)
{
    const std::optional<PotentialLayout> layout = ParseLayout(text);
    if (!layout)
        Reject(option, text,
               "배치는 131/121/322처럼 무기/보조 무기/엠블렘 순서로 1~3의 숫자 세 개씩을 \"/\"로 나누어 쓰십시오 "
               "(1 보스 몬스터 공격 시 데미지, 2 공격력(마력), 3 몬스터 방어율 무시).");
    const LayoutRule rule = CheckLayout(*layout, job);
    for (const auto& [broken, reason] : kLayoutRuleMessages) {
        if (rule == broken)
            Reject(option, text, reason);
    }
    return *layout;
}

} // namespace tarvel::cli
