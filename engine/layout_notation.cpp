#include "layout_notation.h"

namespace tarvel {

std::string FormatLayout(const PotentialLayout& layout)
{
    std::string text;
    for (int index = 0; index < kLayoutSize; ++index) {
        if (index > 0 && index % kLinesPerItem == 0)
            text += '/';
        text += static_cast<char>('0' + static_cast<int>(layout[index]));
    }
    return text;
}

std::optional<PotentialLayout> ParseLayout(std::string_view text)
{
    PotentialLayout layout{};
    int index = 0;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    for (int item = 0; item < kItemCount; ++item) {
        if (item > 0) {
            skipBlanks();
            if (i >= text.size() || text[i] != '/')
                return std::nullopt;
            ++i;
            skipBlanks();
        }
        for (int position = 0; position < kLinesPerItem; ++position, ++i) {
            if (i >= text.size() || text[i] < '1' || text[i] > '3')
                return std::nullopt;
            layout[index++] = static_cast<PotentialLineKind>(text[i] - '0');
        }
    }
    if (i != text.size())
        return std::nullopt;
    return layout;
}

} // namespace tarvel
