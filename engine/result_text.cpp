#include "result_text.h"

#include "printf_format.h"

namespace tarvel {

namespace {

// printf formats of the four result labels, and their texts after a reset.
constexpr const char* kGainFormat = "대미지 상승률 : %.3lf%%";
constexpr const char* kBossFormat = "최적 보공+댐퍼 : %d%%";
constexpr const char* kAttackFormat = "최적 공(마력)퍼 : %d%%";
constexpr const char* kIgnoreDefenseFormat = "최적 실질 방무 : %lf%%";

constexpr const char* kResetFormats[kResultTextCount] = {
    "대미지 상승률 : 0.000%%",
    "최적 보공+댐퍼 : 0%%",
    "최적 공(마력)퍼 : 0%%",
    "최적 실질 방무 : 0.000000%%",
};

// Line formats by kind (row) and first / trailing line (column). The boss
// format takes the magnitude; the others carry their fixed magnitude, except
// an ignore-defense first line, whose magnitude the user picks. Row 0 is a
// 기타 line, which only a kept pattern or an evaluated layout can hold.
struct LineFormat {
    const char* first;
    const char* trailing;
};
constexpr LineFormat kLineFormats[] = {
    {"기타", "기타"},
    {"보스 몬스터 공격 시 데미지 :\n +%d%%", "보스 몬스터 공격 시 데미지 :\n +%d%%"},
    {"공격력(마력) : +12%%", "공격력(마력) : +9%%"},
    {"몬스터 방어율 무시 : +%d%%", "몬스터 방어율 무시 : +30%%"},
};

constexpr const char* kItemShortNames[kItemCount] = {"무기", "보조", "엠블"};
constexpr const char* kPositionSuffixes[kLinesPerItem] = {" 선두 옵션", " 후미 옵션 1", " 후미 옵션 2"};

} // namespace

ResultTexts FormatResultTexts(const CalculationResult& result)
{
    return {
        FormatPrintf(kGainFormat, {result.dDamageGain}),
        FormatPrintf(kBossFormat, {result.nBestBossDamage}),
        FormatPrintf(kAttackFormat, {result.nBestAttackPercent}),
        FormatPrintf(kIgnoreDefenseFormat, {result.dBestIgnoreDefense}),
    };
}

ResultTexts ResetResultTexts()
{
    ResultTexts texts;
    for (int i = 0; i < kResultTextCount; ++i)
        texts[i] = FormatPrintf(kResetFormats[i]);
    return texts;
}

std::string FormatLineText(PotentialLineKind kind, int position, const LineValues& values)
{
    const auto row = static_cast<int>(kind);
    if (row < 0 || row >= static_cast<int>(std::size(kLineFormats)))
        return {};
    const LineFormat& format = kLineFormats[row];
    // Formats without a directive ignore the argument.
    return FormatPrintf(position == 0 ? format.first : format.trailing, {LineMagnitude(kind, position, values)});
}

std::string ResetLineText(ItemKind item, int position)
{
    return std::string(kItemShortNames[static_cast<int>(item)]) + kPositionSuffixes[position];
}

} // namespace tarvel
