// FindBestLayout against the reference walk on any inputs: any int32, any
// bit pattern of the ignore-defense, any job value, any magnitudes. The input
// is read as little-endian fields, missing bytes being zero:
//   int32 boss, int32 attack, double ignore-defense, int32 monster defense,
//   int32 job, int32 boss first line, int32 boss trailing line,
//   int32 ignore-defense first line   (36 bytes)
//
// Properties: both give the same result, every bit of every field; it is a
// legal layout for the job; scoring it from scratch gives its totals and gain.

#include "layout_search.h"
#include "potential_layout.h"
#include "reference_walk.h"

#include "fuzz_check.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using tarvel::fuzz::Require;

struct FuzzInputs {
    tarvel::CalculationInputs inputs;
    tarvel::LineValues values;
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
    return f;
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [in, values] = ReadInputs(data, size);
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
    return 0;
}
