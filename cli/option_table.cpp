/*
 * Holds the command line's vocabulary as two constant tables, one for options that carry a value
 * and one for switches, and finds rows in them by name. A row joins the help wording to what a
 * reader needs to check and store the value: its kind, its limits or offered numbers, and for some
 * kinds an accessor into CliOptions. Callers get spans or pointers into the tables themselves, so
 * nothing is copied and a row can be kept for as long as the program runs.
 */
#include "option_table.h"

namespace tarvel::cli {

namespace {

// Offered magnitudes, in the order the window lists them.
constexpr std::int32_t kBossFirstOffered[] = {40, 35, 30};
// The rows below keep spans over these arrays, so the arrays need static storage to outlive the
// calls and to let the table be constexpr.
constexpr std::int32_t kBossTrailingOffered[] = {30, 20};
constexpr std::int32_t kIgnoreDefenseFirstOffered[] = {40, 35};

constexpr ValueOption kValueOptions[] = {
    {"--boss-damage", "N", "잠재능력 9줄을 뺀 보스 몬스터 공격 시 데미지 + 데미지 %", ValueKind::WholeNumber, 0, 2000,
     {}, [](CliOptions& o) -> std::int32_t& { return o.inputs.nBossDamage; }},
    {"--attack", "N", "잠재능력 9줄을 뺀 공격력(마력) %", ValueKind::WholeNumber, 0, 1000, {},
     [](CliOptions& o) -> std::int32_t& { return o.inputs.nAttackPercent; }},
    {"--ignore-defense", "X", "잠재능력 9줄을 뺀 실질 몬스터 방어율 무시 %, 소수점은 \".\"", ValueKind::Decimal, 0,
     100},
    {"--monster-defense", "N", "몬스터 방어율 %", ValueKind::WholeNumber, 0, 1000, {},
     [](CliOptions& o) -> std::int32_t& { return o.inputs.nMonsterDefense; }},
    {"--boss-first", "N", "선두 옵션 보스 몬스터 공격 시 데미지 수치 %", ValueKind::Choice, 0, 0, kBossFirstOffered,
     [](CliOptions& o) -> std::int32_t& { return o.values.nBossFirstLine; }},
    {"--boss-trailing", "N", "후미 옵션 보스 몬스터 공격 시 데미지 수치 %", ValueKind::Choice, 0, 0,
     kBossTrailingOffered, [](CliOptions& o) -> std::int32_t& { return o.values.nBossTrailingLine; }},
    {"--ignore-defense-first", "N", "선두 옵션 몬스터 방어율 무시 수치 %", ValueKind::Choice, 0, 0,
     kIgnoreDefenseFirstOffered, [](CliOptions& o) -> std::int32_t& { return o.values.nIgnoreDefenseFirstLine; }},
    {"--job", "zero|other", "직업: zero는 제로(보조 무기가 무기와 같은 옵션), other는 그 외 직업", ValueKind::Job},
    {"--layout", "W/S/E",
     "이 배치도 평가합니다. 무기/보조 무기/엠블렘 순서로 줄마다 0 기타, 1 보스 몬스터 공격 시 데미지, "
     "2 공격력(마력), 3 몬스터 방어율 무시 (예: 131/121/322)",
     ValueKind::Layout},
    {"--keep", "PATTERN",
     "이 패턴에 맞는 배치 중에서만 최적 배치를 찾습니다. 배치 표기에서 정해 두지 않을 줄은 ?로 씁니다 "
     "(예: 13\?/\?\?\?/332). ?는 세 효과 중 하나이고 기타(0)는 정해 둔 줄에만 옵니다. "
     "최적 배치, --json, --ties, --current의 최적 배치, --sweep-defense가 모두 이 안에서 찾은 "
     "결과입니다",
     ValueKind::Pattern},
    {"--current", "W/S/E",
     "지금 가진 잠재능력 배치입니다. 세 효과가 아닌 줄은 0(기타)으로 씁니다. "
     "그 수치, 최적 배치와의 차이, 아이템마다 다시 설정하면 나올 수 있는 "
     "옵션 중 지금보다 나은 것을 보여 줍니다 (예: 132/121/322)",
     ValueKind::CurrentLayout},
    {"--sweep-defense", "FROM:TO[:STEP]",
     "몬스터 방어율 FROM부터 TO까지 STEP씩(기본 1) 최적 배치를 찾아, 같은 배치가 이어지는 구간마다 한 줄씩 "
     "보여 줍니다 (0 ≤ FROM ≤ TO ≤ 1000, 1 ≤ STEP ≤ 1000, 예: 0:1000:10)",
     ValueKind::DefenseRange},
    {"--odds", "CHANCES",
     "재설정 한 번에 각 줄이 보공, 공퍼, 방무로 나올 확률 %입니다. 무기/보조 무기/엠블렘 순서로, 아이템마다 선두 "
     "줄과 후미 줄(후미 두 줄은 같은 확률)의 확률을 \":\"로 나누고, 한 줄은 보공,공퍼,방무 순서로 씁니다. "
     "엠블렘은 공퍼,방무이고 남는 확률은 기타입니다. 제로도 세 아이템을 모두 쓰지만 보조 무기의 확률은 계산에 "
     "쓰지 않습니다. --current와 함께 "
     "아이템마다 지금보다 나아질 확률과 그때까지의 재설정 횟수를 보여 줍니다 "
     "(예: 10,20,5:6,15,4/8,20,6:5,15,5/20,6:15,5)",
     ValueKind::Odds},
    {"--odds-file", "FILE",
     "--odds의 확률을 JSON 파일(1 MB까지)에서 읽습니다. 키가 모두 있어야 하고 엠블렘에는 boss가 없습니다: "
     "{\"weapon\": {\"first\": {\"boss\": 10, \"attack\": 20, \"ignore_defense\": 5}, \"trailing\": {\"boss\": 6, "
     "\"attack\": 15, \"ignore_defense\": 4}}, \"secondary\": {...}, \"emblem\": {\"first\": {\"attack\": 20, "
     "\"ignore_defense\": 6}, \"trailing\": {...}}}",
     ValueKind::OddsFile},
    {"--target", "T", "재설정 계획의 목표: 최적 배치 대미지의 T% 이상, 소수점은 \".\"", ValueKind::TargetPercent, 50,
     100},
    {"--cost", "W,S,E",
     "재설정 계획에서 아이템마다 재설정 한 번의 비용(0보다 큰 숫자)입니다. 무기,보조 무기,엠블렘 순서이고 제로는 "
     "무기+보조 무기,엠블렘 두 개입니다. 비용이 모두 1이면 예상 비용은 재설정 횟수입니다",
     ValueKind::Costs},
};

// The two printing rows leave `field` null; a Set row must name the bool it turns on, because that
// member pointer is what ties the switch to CliOptions.
constexpr FlagOption kFlagOptions[] = {
    {"--help", "-h", "이 도움말을 보여 주고 끝냅니다", FlagAction::PrintHelp},
    {"--version", nullptr, "버전을 보여 주고 끝냅니다", FlagAction::PrintVersion},
    {"--json", nullptr,
     "결과를 텍스트 대신 JSON 하나로 출력합니다. 숫자가 아닌 대미지 상승률은 문자열로 씁니다: "
     "잠재능력 9줄이 없을 때의 점수가 0이면 \"Infinity\", 배치의 점수까지 0이면(0/0) \"NaN\"",
     FlagAction::Set, &CliOptions::bJson},
    {"--ties", nullptr, "최고 점수에 정확히 도달한 배치를 모두 방문 순서대로 함께 출력합니다", FlagAction::Set,
     &CliOptions::bTies},
    {"--stats-include-current", nullptr,
     "--boss-damage, --attack, --ignore-defense를 게임에 보이는 대로, 곧 --current의 잠재능력까지 더한 값으로 "
     "읽고, 그 잠재능력을 뺀 능력치로 계산합니다. --current가 필요합니다",
     FlagAction::Set, &CliOptions::bStatsIncludeCurrent},
    {"--plan", nullptr,
     "--current의 배치에서 목표(--target)에 이르는 예상 비용이 가장 낮은 재설정 계획을 보여 줍니다: 먼저 돌릴 "
     "아이템, 남길 결과(131처럼 줄마다 0 기타, 1 보공, 2 공퍼, 3 방무), 예상 비용과 모의 실험으로 구한 중앙값, "
     "90% 비용. --current와 --odds(또는 --odds-file)가 필요합니다",
     FlagAction::Set, &CliOptions::bPlan},
};

} // namespace

std::span<const ValueOption> ValueOptions()
{
    return kValueOptions;
}

std::span<const FlagOption> FlagOptions()
{
    return kFlagOptions;
}

const ValueOption* FindValueOption(std::string_view name)
{
    // Compares whole names, so --odds does not find --odds-file. Names must stay unique, since the
    // first match ends the scan.
    for (const ValueOption& row : kValueOptions) {
        if (name == row.name)
            return &row;
    }
    return nullptr;
}

const FlagOption* FindFlagOption(std::string_view name)
{
    for (const FlagOption& row : kFlagOptions) {
        // A switch without a short form holds nullptr, and building a string_view from that is
        // undefined, so the test must come before the comparison. "-h" finds the --help row.
        if (name == row.name || (row.shortName != nullptr && name == row.shortName))
            return &row;
    }
    return nullptr;
}

} // namespace tarvel::cli
