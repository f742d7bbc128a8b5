// FindBestLayout against the reference walk on any inputs: any int32, any
// bit pattern of the ignore-defense, any job value, any magnitudes. The input
// is read as little-endian fields, missing bytes being zero:
//   int32 boss, int32 attack, double ignore-defense, int32 monster defense,
//   int32 job, int32 boss first line, int32 boss trailing line,
//   int32 ignore-defense first line   (36 bytes)
// followed by a pattern, the player's current lines and a short sweep:
//   9 bytes, one an entry: value % 4, 0 open, else the kind;
//   uint16 current layout, an index into the job's legal layouts;
//   uint16 first defense (% 1001), uint8 step (+ 1)
//
// Properties: both give the same result, every bit of every field; it is a
// legal layout for the job; scoring it from scratch gives its totals and gain.
// The search restricted to the pattern, and the re-roll options of the
// current lines, are the plain walks' bit for bit; the sweep's points are the
// restricted searches at their defenses.

#include "defense_sweep.h"
#include "layout_pattern.h"
#include "layout_search.h"
#include "pattern_search.h"
#include "potential_layout.h"
#include "reference_lines.h"
#include "reference_walk.h"
#include "reroll_options.h"

#include "fuzz_check.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>
#include <algorithm>

namespace {

using tarvel::fuzz::Require;

struct FuzzInputs {
    tarvel::CalculationInputs inputs;
    tarvel::LineValues values;
    tarvel::LayoutPattern pattern;
    std::uint16_t current;
    std::uint16_t sweepFrom;
    std::uint8_t sweepStep;
};

class FieldReader {
public:
    FieldReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <class T>
    T Next()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (std::size_t i = 0; i < sizeof bytes && offset_ < size_; ++i)
            bytes[i] = data_[offset_++];
        return std::bit_cast<T>(bytes);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};

FuzzInputs ReadInputs(const std::uint8_t* data, std::size_t size)
{
    static_assert(std::endian::native == std::endian::little, "the input format is little-endian");
    FieldReader read(data, size);
    FuzzInputs f;
    f.inputs.nBossDamage = read.Next<std::int32_t>();
    f.inputs.nAttackPercent = read.Next<std::int32_t>();
    f.inputs.dIgnoreDefense = read.Next<double>();
    f.inputs.nMonsterDefense = read.Next<std::int32_t>();
    f.inputs.nJob = static_cast<tarvel::JobKind>(read.Next<std::int32_t>());
    f.values.nBossFirstLine = read.Next<std::int32_t>();
    f.values.nBossTrailingLine = read.Next<std::int32_t>();
    f.values.nIgnoreDefenseFirstLine = read.Next<std::int32_t>();
    // 0 leaves the entry open; 1-4 fix it to 기타 or one of the three effects.
    for (auto& entry : f.pattern) {
        const int kind = read.Next<std::uint8_t>() % 5;
        if (kind != 0)
            entry = static_cast<tarvel::PotentialLineKind>(kind - 1);
    }
    f.current = read.Next<std::uint16_t>();
    f.sweepFrom = read.Next<std::uint16_t>();
    f.sweepStep = read.Next<std::uint8_t>();
    return f;
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool SameResult(const tarvel::CalculationResult& a, const tarvel::CalculationResult& b)
{
    return a.aBestLayout == b.aBestLayout && SameBits(a.dDamageGain, b.dDamageGain) &&
           a.nBestBossDamage == b.nBestBossDamage && a.nBestAttackPercent == b.nBestAttackPercent &&
           SameBits(a.dBestIgnoreDefense, b.dBestIgnoreDefense);
}

bool SameEvaluation(const tarvel::LayoutEvaluation& a, const tarvel::LayoutEvaluation& b)
{
    return a.nBossDamage == b.nBossDamage && a.nAttackPercent == b.nAttackPercent &&
           SameBits(a.dIgnoreDefense, b.dIgnoreDefense) && SameBits(a.dScore, b.dScore);
}

bool SameComparison(const tarvel::CurrentLinesComparison& a, const tarvel::CurrentLinesComparison& b)
{
    if (a.current != b.current || !SameEvaluation(a.evaluation, b.evaluation) ||
        !SameBits(a.dDamageGain, b.dDamageGain) || !SameBits(a.dBestOverCurrent, b.dBestOverCurrent) ||
        a.rerolls.size() != b.rerolls.size())
        return false;
    for (std::size_t i = 0; i < a.rerolls.size(); ++i) {
        const tarvel::ItemRerolls& x = a.rerolls[i];
        const tarvel::ItemRerolls& y = b.rerolls[i];
        if (x.item != y.item || x.nCurrentRank != y.nCurrentRank || x.options.size() != y.options.size())
            return false;
        for (std::size_t k = 0; k < x.options.size(); ++k) {
            const tarvel::RerollOption& o = x.options[k];
            const tarvel::RerollOption& p = y.options[k];
            if (o.layout != p.layout || !SameEvaluation(o.evaluation, p.evaluation) ||
                !SameBits(o.dDamageGain, p.dDamageGain) || !SameBits(o.dGainOverCurrent, p.dGainOverCurrent))
                return false;
        }
    }
    return true;
}

tarvel::PotentialLayout LegalLayoutAt(tarvel::JobKind job, std::size_t index)
{
    std::vector<tarvel::PotentialLayout> legal;
    tarvel::ForEachLegalLayout(job, [&](const tarvel::PotentialLayout& layout) { legal.push_back(layout); });
    return legal[index % legal.size()];
}

void CheckLinesAndSweep(const FuzzInputs& f)
{
    const auto& [in, values, pattern, currentIndex, sweepFrom, sweepStep] = f;
    const auto restricted = tarvel::FindBestMatchingLayout(in, values, pattern);
    const auto walk = tarvel::reference::FindBestMatchingLayoutByWalk(in, values, pattern);
    Require(restricted.has_value() == walk.has_value(), "a restricted result exactly when a layout matches");
    Require(restricted.has_value() == (tarvel::CheckPattern(pattern, in.nJob) == tarvel::LayoutRule::Legal),
            "CheckPattern says whether a legal layout matches");
    if (restricted)
        Require(SameResult(*restricted, *walk), "the restricted search is the walk's");

    // The player's lines take 기타 wherever the pattern fixes it (on both
    // arms for Zero), which keeps them legal.
    tarvel::PotentialLayout current = LegalLayoutAt(in.nJob, currentIndex);
    for (int index = 0; index < tarvel::kLayoutSize; ++index) {
        if (pattern[index] != tarvel::PotentialLineKind::OtherLine)
            continue;
        current[index] = tarvel::PotentialLineKind::OtherLine;
        if (tarvel::IsZeroJob(in.nJob) && index < 6)
            current[(index + 3) % 6] = tarvel::PotentialLineKind::OtherLine;
    }
    Require(tarvel::IsLegalLayout(current, in.nJob), "기타 keeps the player's lines legal");
    const tarvel::PotentialLayout best = restricted ? restricted->aBestLayout : current;
    Require(SameComparison(tarvel::CompareCurrentLines(in, values, current, best),
                           tarvel::reference::CompareCurrentLinesByWalk(in, values, current, best)),
            "the re-roll options are the walk's");

    const std::int32_t from = sweepFrom % 1001;
    const std::int32_t step = sweepStep + 1;
    const std::int32_t to = std::min(1000, from + 2 * step);
    const tarvel::LayoutPattern swept = restricted ? pattern : tarvel::kAnyLayout;
    const tarvel::DefenseSweep sweep = tarvel::SweepMonsterDefense(in, values, swept, from, to, step);
    for (const tarvel::DefenseSweepPoint& point : sweep.points) {
        tarvel::CalculationInputs at = in;
        at.nMonsterDefense = point.nMonsterDefense;
        Require(SameResult(point.result, *tarvel::FindBestMatchingLayout(at, values, swept)),
                "a sweep point is the search at its defense");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInputs f = ReadInputs(data, size);
    const auto& [in, values, pattern, current, sweepFrom, sweepStep] = f;
    const tarvel::CalculationResult fast = tarvel::FindBestLayout(in, values);
    const tarvel::CalculationResult walk = tarvel::reference::FindBestLayoutByWalk(in, values);

    Require(fast.aBestLayout == walk.aBestLayout, "same layout as the walk");
    Require(SameBits(fast.dDamageGain, walk.dDamageGain), "same gain as the walk");
    Require(fast.nBestBossDamage == walk.nBestBossDamage, "same boss total as the walk");
    Require(fast.nBestAttackPercent == walk.nBestAttackPercent, "same attack total as the walk");
    Require(SameBits(fast.dBestIgnoreDefense, walk.dBestIgnoreDefense), "same ignore-defense as the walk");
    Require(tarvel::IsLegalLayout(fast.aBestLayout, in.nJob), "a legal layout");

    const tarvel::LayoutEvaluation e = tarvel::EvaluateLayout(in, values, fast.aBestLayout);
    Require(e.nBossDamage == fast.nBestBossDamage && e.nAttackPercent == fast.nBestAttackPercent &&
                SameBits(e.dIgnoreDefense, fast.dBestIgnoreDefense),
            "the layout's own totals");
    Require(SameBits(tarvel::ComputeDamageGain(e.dScore, tarvel::ComputeBaselineScore(in)), fast.dDamageGain),
            "the gain of the layout's own score");
    CheckLinesAndSweep(f);
    return 0;
}
