/*
 * Turns layouts into patterns, tests and checks patterns, and converts them to and from text. A
 * pattern is an array of optional kinds, and an empty entry means open throughout. Parsing and
 * matching do not test legality; that is left to CheckPattern, which judges the fixed entries
 * alone and, for Zero, judges them again after copying them between weapon and secondary.
 */
#include "layout_pattern.h"

namespace tarvel {

LayoutPattern PatternOf(const PotentialLayout& layout)
{
    LayoutPattern pattern;
    for (int index = 0; index < kLayoutSize; ++index)
        pattern[index] = layout[index];
    return pattern;
}

LayoutPattern WithItemOpen(LayoutPattern pattern, ItemKind item)
{
    for (int position = 0; position < kLinesPerItem; ++position)
        pattern[LayoutIndex(item, position)].reset();
    return pattern;
}

bool Matches(const LayoutPattern& pattern, const PotentialLayout& layout)
{
    for (int index = 0; index < kLayoutSize; ++index) {
        // An open entry refuses OtherLine, so a layout holding one matches only where the pattern
        // fixes that entry to OtherLine.
        if (pattern[index] ? *pattern[index] != layout[index] : layout[index] == PotentialLineKind::OtherLine)
            return false;
    }
    return true;
}

namespace {

// A group whose three entries are all fixed to `kind`.
bool IsFixedUniform(const LayoutPattern& pattern, int item, PotentialLineKind kind)
{
    for (int position = 0; position < kLinesPerItem; ++position) {
        // An empty optional compares unequal to every kind, so one open entry is enough to make
        // the group not uniform.
        if (pattern[LayoutIndex(static_cast<ItemKind>(item), position)] != kind)
            return false;
    }
    return true;
}

LayoutRule CheckFixedGroups(const LayoutPattern& pattern)
{
    for (int index = 0; index < kLayoutSize; ++index) {
        if (!pattern[index])
            continue;
        // PatternOf copies kinds unchecked, so the range is tested first, on the plain integer. 0
        // passes as a fixed OtherLine.
        const auto kind = static_cast<std::int32_t>(*pattern[index]);
        if (kind < 0 || kind > 3)
            return LayoutRule::KindOutOfRange;
        if (!IsAllowedKind(index, kind))
            return LayoutRule::BossLineOnEmblem;
    }
    for (int item = 0; item < kItemCount; ++item) {
        // Only weapon and secondary are tested for three boss lines, since the loop above has
        // already refused a boss line on the emblem.
        if (item < 2 && IsFixedUniform(pattern, item, PotentialLineKind::BossDamage))
            return LayoutRule::AllBossDamage;
        if (IsFixedUniform(pattern, item, PotentialLineKind::IgnoreDefense))
            return LayoutRule::AllIgnoreDefense;
    }
    return LayoutRule::Legal;
}

} // namespace

LayoutPattern MirroredForZero(LayoutPattern pattern)
{
    for (int position = 0; position < kLinesPerItem; ++position) {
        auto& weapon = pattern[LayoutIndex(ItemKind::Weapon, position)];
        auto& secondary = pattern[LayoutIndex(ItemKind::Secondary, position)];
        if (!weapon)
            weapon = secondary;
        else if (!secondary)
            secondary = weapon;
    }
    return pattern;
}

LayoutRule CheckPattern(const LayoutPattern& pattern, JobKind job)
{
    // An open entry can always take an effect that keeps its group legal, so
    // only the fixed entries can rule every match out.
    if (const LayoutRule rule = CheckFixedGroups(pattern); rule != LayoutRule::Legal)
        return rule;
    if (!IsZeroJob(job))
        return LayoutRule::Legal;
    // Zero: the secondary copies the weapon, so both groups hold the entries
    // fixed in either.
    const LayoutPattern mirrored = MirroredForZero(pattern);
    for (int position = 0; position < kLinesPerItem; ++position) {
        // After mirroring, a pair is either open on both sides or fixed on both, so a difference
        // here means two conflicting fixed kinds.
        if (mirrored[LayoutIndex(ItemKind::Weapon, position)] != mirrored[LayoutIndex(ItemKind::Secondary, position)])
            return LayoutRule::ZeroSecondaryDiffers;
    }
    return CheckFixedGroups(mirrored);
}

std::string FormatPattern(const LayoutPattern& pattern)
{
    std::string text;
    for (int index = 0; index < kLayoutSize; ++index) {
        if (index > 0 && index % kLinesPerItem == 0)
            text += '/';
        text += pattern[index] ? static_cast<char>('0' + static_cast<int>(*pattern[index])) : '?';
    }
    return text;
}

std::optional<LayoutPattern> ParsePattern(std::string_view text)
{
    LayoutPattern pattern{};
    int index = 0;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    for (int item = 0; item < kItemCount; ++item) {
        // Blanks are skipped only around a slash, so a blank at either end of the text or inside a
        // group is refused.
        if (item > 0) {
            skipBlanks();
            if (i >= text.size() || text[i] != '/')
                return std::nullopt;
            ++i;
            skipBlanks();
        }
        for (int position = 0; position < kLinesPerItem; ++position, ++i, ++index) {
            if (i >= text.size())
                return std::nullopt;
            // The loop header still advances the text and the entry index, leaving this entry
            // empty.
            if (text[i] == '?')
                continue;
            if (text[i] < '0' || text[i] > '3')
                return std::nullopt;
            pattern[index] = static_cast<PotentialLineKind>(text[i] - '0');
        }
    }
    // Nine entries have been read by now; anything left over, even a blank, makes the text
    // invalid.
    if (i != text.size())
        return std::nullopt;
    return pattern;
}

} // namespace tarvel
