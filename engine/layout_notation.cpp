#include "layout_notation.h"

#include "layout_pattern.h"

namespace tarvel {

std::string FormatLayout(const PotentialLayout& layout)
{
    return FormatPattern(PatternOf(layout));
}

std::optional<PotentialLayout> ParseLayout(std::string_view text)
{
    // A layout is a pattern with no entry left open.
    const std::optional<LayoutPattern> pattern = ParsePattern(text);
    if (!pattern)
        return std::nullopt;
    PotentialLayout layout{};
    for (int index = 0; index < kLayoutSize; ++index) {
        if (!(*pattern)[index])
            return std::nullopt;
        layout[index] = *(*pattern)[index];
    }
    return layout;
}

} // namespace tarvel
