/*
 * Moves values between edit fields and the members they stand for, in the direction fixed at
 * construction. A FieldValue holds a pointer to the member, and visiting it picks the integer or
 * real overloads for formatting, parsing and bounds. Failures of either kind end in Fail, whose
 * flag turns later field exchanges into no-ops, so one pass shows at most one warning.
 */
#include "data_exchange.h"

#include "field_text.h"
#include "string_table.h"
#include "window_text.h"

#include <string>

namespace tarvel {

namespace {

std::u16string FieldText(std::int32_t value) { return Utf16Text(FormatIntegerField(value)); }
std::u16string FieldText(double value) { return Utf16Text(FormatRealField(value)); }

// The unnamed pointer is never read; its type alone selects the parser, since overloads cannot
// differ by return type only.
std::optional<std::int32_t> Parse(std::u16string_view text, std::int32_t*) { return ParseIntegerField(text); }
std::optional<double> Parse(std::u16string_view text, double*) { return ParseRealField(text); }

// The bounds as the range message shows them: integers plainly, reals in
// their shortest form.
std::string BoundText(double bound, std::int32_t*) { return FormatIntegerField(static_cast<std::int32_t>(bound)); }
std::string BoundText(double bound, double*) { return FormatRealField(bound); }

} // namespace

DataExchange::DataExchange(DialogWindow& window, bool saveAndValidate)
    : m_window(window), m_bSaveAndValidate(saveAndValidate)
{
}

void DataExchange::ExchangeList(int id, ComboBox& list)
{
    if (!list.IsAttached())
        list.Attach(m_window, id);
}

void DataExchange::ExchangeEditField(const EditFieldRule& rule, FieldValue value)
{
    if (m_bFailed)
        return;
    std::visit(
        [&](auto* member) {
            if (!m_bSaveAndValidate) {
                m_window.SetItemText(rule.controlId, FieldText(*member));
                return;
            }
            const auto number = Parse(m_window.GetItemText(rule.controlId), member);
            // Text that does not convert leaves the member at its old value.
            if (!number) {
                Fail(rule.controlId, LoadWindowString(rule.parseMessageId));
                return;
            }
            *member = *number;
            // The check reads the number through the pointer in value, so it must follow the
            // assignment; a refused number therefore stays in the member.
            if (IsBeyondBounds(rule, value))
                RefuseOutOfRange(rule.controlId, rule, value);
        },
        value);
}

void DataExchange::RefuseOutOfRange(int controlId, const EditFieldRule& rule, FieldValue value)
{
    if (m_bFailed)
        return;
    std::visit(
        [&](auto* member) {
            Fail(controlId, Utf16Text(FormatRangeMessage(LoadStringText(rule.rangeMessageId),
                                                         BoundText(rule.minimum, member),
                                                         BoundText(rule.maximum, member))));
        },
        value);
}

void DataExchange::Fail(int controlId, std::u16string_view message)
{
    m_bFailed = true;
    m_window.ShowWarningMessage(message);
    // Comes last because the warning is modal and returns only once closed.
    m_window.FocusAndSelectAll(controlId);
}

} // namespace tarvel
