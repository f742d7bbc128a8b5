/*
 * Moves numbers between a dialog's line edits and the members bound to them, one field per call.
 * The pointer type held by the variant picks the overloads of FieldText, Parse and BoundText, so
 * integer and real fields share one path. When reading, the text is parsed, stored and then
 * compared with the bounds; the first failure sets a flag that turns later calls on the same
 * object into no-ops.
 */
#include "data_exchange.h"

#include "dialog_builder.h"
#include "field_text.h"
#include "message_box.h"
#include "string_table.h"

#include <QDialog>
#include <QLineEdit>

#include <string>
#include <string_view>

namespace tarvel {

namespace {

QString FieldText(std::int32_t value) { return ResourceText(FormatIntegerField(value)); }
QString FieldText(double value) { return ResourceText(FormatRealField(value)); }

// The unnamed pointer is not read; its type alone selects the integer or the real parser.
std::optional<std::int32_t> Parse(const QString& text, std::int32_t*) { return ParseIntegerField(Utf16View(text)); }
std::optional<double> Parse(const QString& text, double*) { return ParseRealField(Utf16View(text)); }

// The bounds as the range message shows them: integers plainly, reals in
// their shortest form.
std::string BoundText(double bound, std::int32_t*) { return FormatIntegerField(static_cast<std::int32_t>(bound)); }
std::string BoundText(double bound, double*) { return FormatRealField(bound); }

} // namespace

bool IsBeyondBounds(const EditFieldRule& rule, FieldValue value)
{
    return std::visit([&rule](auto* member) { return *member < rule.minimum || *member > rule.maximum; }, value);
}

bool IsInRange(const EditFieldRule& rule, FieldValue value)
{
    return std::visit([&rule](auto* member) { return *member >= rule.minimum && *member <= rule.maximum; }, value);
}

DataExchange::DataExchange(QDialog& dialog, bool saveAndValidate)
    : m_dialog(dialog), m_bSaveAndValidate(saveAndValidate)
{
}

void DataExchange::ExchangeEditField(const EditFieldRule& rule, FieldValue value)
{
    auto* edit = FindControl<QLineEdit>(m_dialog, rule.controlId);
    if (m_bFailed || !edit)
        return;
    std::visit(
        [&](auto* member) {
            if (!m_bSaveAndValidate) {
                edit->setText(FieldText(*member));
                return;
            }
            const auto number = Parse(edit->text(), member);
            if (!number) {
                Fail(*edit, ResourceText(LoadStringText(rule.parseMessageId)));
                return;
            }
            *member = *number;
            // The member already holds the new number here: 2001 against a maximum of 2000 warns,
            // yet 2001 stays in the member.
            if (IsBeyondBounds(rule, value)) {
                Fail(*edit, ResourceText(FormatRangeMessage(LoadStringText(rule.rangeMessageId),
                                                            BoundText(rule.minimum, member),
                                                            BoundText(rule.maximum, member))));
            }
        },
        value);
}

void DataExchange::Fail(QLineEdit& edit, const QString& message)
{
    // Makes the calls for the remaining fields return early, so one transfer shows at most one
    // warning.
    m_bFailed = true;
    ShowWarningMessage(m_dialog, message);
    edit.setFocus(Qt::OtherFocusReason);
    edit.selectAll();
}

} // namespace tarvel
