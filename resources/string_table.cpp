/*
 * Turns an identifier into its text by scanning a fixed table in order, and fills the two
 * placeholders of a range pattern. The view LoadStringText returns points into static storage, so
 * it needs no copy and stays valid for the whole run. Its result can serve as the pattern for
 * FormatRangeMessage.
 */
#include "string_table.h"

#include "command_texts.h"
#include "resource_ids.h"

namespace tarvel {

namespace {

struct StringEntry {
    int id;
    std::string_view text;
};

// %1 and %2 in the range messages stand for the range's minimum and maximum.
constexpr StringEntry kStringTable[] = {
    {IDS_ABOUTBOX, "타르벨 정보(&A)..."},
    {IDS_COMPAREBOX, kCompareBoxText},
    {IDS_SWEEPBOX, kSweepBoxText},
    {IDS_COPY_LINK, "링크 복사"},
    {IDS_LINK_COPIED, "링크를 복사했습니다."},
    {IDS_LINK_NOT_COPIED, "브라우저가 복사를 막았습니다. 선택된 링크를 Ctrl+C(Mac은 ⌘+C)로 복사하십시오."},
    {AFX_IDS_APP_TITLE, "타르벨"},
    {AFX_IDP_FAILED_TO_LAUNCH_HELP, "도움말을 시작하지 못했습니다."},
    {IDP_PARSE_INT, "정수를 입력하십시오."},
    {IDP_PARSE_REAL, "숫자를 입력하십시오."},
    {IDP_PARSE_INT_RANGE, "%1에서 %2 사이의 정수를 입력하십시오."},
    {IDP_PARSE_REAL_RANGE, "%1에서 %2 사이의 숫자를 입력하십시오."},
    {IDS_MESSAGE_OK, "확인"},
};

} // namespace

std::string_view LoadStringText(int id)
{
    for (const StringEntry& entry : kStringTable) {
        if (entry.id == id)
            return entry.text;
    }
    return {};
}

std::string FormatRangeMessage(std::string_view pattern, std::string_view low, std::string_view high)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The bound i + 1 < size() leaves a % at the very end as plain text. A value put in is not
        // scanned again, so a %2 inside low stays as it is.
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            text += pattern[i + 1] == '1' ? low : high;
            ++i;
        } else {
            text.push_back(pattern[i]);
        }
    }
    return text;
}

} // namespace tarvel
