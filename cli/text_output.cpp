#include "text_output.h"

#include "comparison_text.h"
#include "layout_notation.h"
#include "number_text.h"
#include "plan_output.h"
#include "printf_format.h"
#include "result_text.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace tarvel::cli {

namespace {

constexpr const char* kItemHeadings[kItemCount] = {"무기", "보조 무기", "엠블렘"};

// FormatResultTexts gives the gain first.
constexpr std::size_t kGainTextIndex = 0;

// Position labels, padded to the same width on a terminal (a Hangul syllable
// takes two columns).
constexpr std::string_view kPositionLabels[kLinesPerItem] = {"선두  ", "후미 1", "후미 2"};
constexpr std::string_view kLabelGap = "  ";

// The evaluated layout is not the best one, so its totals go without the
// window's "최적" wording; the number formats are the window's.
constexpr const char* kEvaluatedGainFormat = "대미지 상승률 : %.3lf%%";
constexpr const char* kEvaluatedBossFormat = "보공+댐퍼 : %d%%";
constexpr const char* kEvaluatedAttackFormat = "공(마력)퍼 : %d%%";
constexpr const char* kEvaluatedIgnoreDefenseFormat = "실질 방무 : %lf%%";

constexpr std::string_view kIndent = "  ";

// What a gain that is no number means, in place of printf's "inf" and "nan".
// Scores are never negative, so an infinite gain is +infinity.
constexpr std::string_view kInfiniteGain = "무한대 (잠재능력 9줄이 없을 때의 점수가 0)";
constexpr std::string_view kUndefinedGain = "정의되지 않음 (잠재능력 9줄이 없을 때와 이 배치의 점수가 모두 0)";
constexpr std::string_view kLabelEnd = " : ";

// The window's gain text, or for a gain that is no number its label followed
// by what the gain means.
std::string ReadableGainText(std::string text, double gain)
{
    if (std::isfinite(gain))
        return text;
    const std::size_t label = text.find(kLabelEnd);
    text.resize(label == std::string::npos ? 0 : label + kLabelEnd.size());
    text += std::isnan(gain) ? kUndefinedGain : kInfiniteGain;
    return text;
}

// The window breaks a boss-damage line after its label; a terminal line
// reads better whole, so each line feed and the blanks after it become one
// blank.
std::string OnOneLine(std::string_view text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            line += text[i];
            continue;
        }
        line += ' ';
        while (i + 1 < text.size() && text[i + 1] == ' ')
            ++i;
    }
    return line;
}

void AppendItemLines(std::string& out, const PotentialLayout& layout, const LineValues& values)
{
    for (int item = 0; item < kItemCount; ++item) {
        out += '\n';
        out += kItemHeadings[item];
        out += '\n';
        for (int position = 0; position < kLinesPerItem; ++position) {
            const PotentialLineKind kind = layout[LayoutIndex(static_cast<ItemKind>(item), position)];
            out += kIndent;
            out += kPositionLabels[position];
            out += kLabelGap;
            out += OnOneLine(FormatLineText(kind, position, values));
            out += '\n';
        }
    }
}

void AppendIndented(std::string& out, std::string_view text)
{
    out += kIndent;
    out += text;
    out += '\n';
}

// A layout's totals with the window's number formats; the gain readable
// when it is no number.
void AppendTotals(std::string& out, const LayoutEvaluation& evaluation, double gain)
{
    AppendIndented(out, ReadableGainText(FormatPrintf(kEvaluatedGainFormat, {gain}), gain));
    AppendIndented(out, FormatPrintf(kEvaluatedBossFormat, {evaluation.nBossDamage}));
    AppendIndented(out, FormatPrintf(kEvaluatedAttackFormat, {evaluation.nAttackPercent}));
    AppendIndented(out, FormatPrintf(kEvaluatedIgnoreDefenseFormat, {evaluation.dIgnoreDefense}));
}

// At most this many of an item's options that beat the current lines.
constexpr std::size_t kShownBetterOptions = 5;

void AppendComparison(std::string& out, const CurrentLinesComparison& c)
{
    out += "\n지금 배치 " + FormatLayout(c.current) + "\n";
    AppendTotals(out, c.evaluation, c.dDamageGain);
    AppendIndented(out, FormatBestOverCurrentText(c.dBestOverCurrent));
    for (const ItemRerolls& rerolls : c.rerolls) {
        out += "\n" + RerollItemName(rerolls.item) + " : " +
               FormatRankText(rerolls.nCurrentRank, rerolls.options.size()) + "\n";
        // The options that score higher are the first rank - 1.
        const std::size_t better = static_cast<std::size_t>(rerolls.nCurrentRank - 1);
        for (std::size_t i = 0; i < better && i < kShownBetterOptions; ++i) {
            const RerollOption& option = rerolls.options[i];
            AppendIndented(out, RerolledLines(option.layout, rerolls.item) + "  " + FormatLayout(option.layout) + "  " +
                                    "지금보다 대미지 " + FormatGainPercent(option.dGainOverCurrent) + " 높음");
        }
        if (better > kShownBetterOptions)
            AppendIndented(out, "외 " + WriteWholeNumber(static_cast<std::int32_t>(better - kShownBetterOptions)) +
                                    "가지");
    }
}

} // namespace

std::string FormatTextReport(const CliReport& report, const LineValues& values)
{
    std::string out;
    if (report.base) {
        // What the rest was calculated from, first.
        out += "잠재능력을 뺀 능력치\n";
        AppendIndented(out, FormatPrintf(kEvaluatedBossFormat, {report.base->nBossDamage}));
        AppendIndented(out, FormatPrintf(kEvaluatedAttackFormat, {report.base->nAttackPercent}));
        AppendIndented(out, FormatPrintf(kEvaluatedIgnoreDefenseFormat, {report.base->dIgnoreDefense}));
        out += '\n';
    }
    out += "최적 배치 " + FormatLayout(report.result.aBestLayout) + "\n";
    ResultTexts texts = FormatResultTexts(report.result);
    texts[kGainTextIndex] = ReadableGainText(texts[kGainTextIndex], report.result.dDamageGain);
    for (const std::string& text : texts)
        AppendIndented(out, text);
    AppendItemLines(out, report.result.aBestLayout, values);

    if (!report.ties.empty()) {
        out += "\n최고 점수와 정확히 같은 배치 " + WriteWholeNumber(static_cast<std::int32_t>(report.ties.size())) +
               "개 (방문 순서, 마지막 배치가 최적 배치)\n";
        for (const PotentialLayout& layout : report.ties)
            AppendIndented(out, FormatLayout(layout));
    }

    if (report.evaluated) {
        const EvaluatedLayout& evaluated = *report.evaluated;
        out += "\n지정 배치 " + FormatLayout(evaluated.aLayout) + "\n";
        AppendTotals(out, evaluated.evaluation, evaluated.dDamageGain);
        AppendItemLines(out, evaluated.aLayout, values);
    }

    if (report.current)
        AppendComparison(out, *report.current);
    AppendPlanSection(out, report);

    if (report.sweep) {
        out += "\n방어율별 최적 배치\n";
        for (const DefenseInterval& interval : report.sweep->intervals)
            AppendIndented(out, FormatIntervalRow(*report.sweep, interval));
    }
    return out;
}

} // namespace tarvel::cli
