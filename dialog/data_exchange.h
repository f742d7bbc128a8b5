#pragma once
// Transfer of edit fields to and from the dialog's members, with the range
// check and the warning of the first field that fails.

#include <cstdint>
#include <variant>

class QDialog;
class QLineEdit;
class QString;

namespace tarvel {

// How one edit field converts and which values it accepts (inclusive).
struct EditFieldRule {
    int controlId;
    double minimum;
    double maximum;
    int parseMessageId; // shown for text that is not a number
    int rangeMessageId; // "%1 ... %2" pattern, shown for a number out of range
};

// The member an edit field is bound to; its type decides integer or real.
using FieldValue = std::variant<std::int32_t*, double*>;

// The transfer's check: below the minimum or above the maximum. Not-a-number
// is neither, so it passes here.
bool IsBeyondBounds(const EditFieldRule& rule, FieldValue value);
// The calculation's check: only a value that compares between the bounds is
// in range, so not-a-number never is.
bool IsInRange(const EditFieldRule& rule, FieldValue value);

class DataExchange {
public:
    DataExchange(QDialog& dialog, bool saveAndValidate);

    // True: fields to members with validation; false: members to fields.
    bool SaveAndValidate() const { return m_bSaveAndValidate; }
    bool Failed() const { return m_bFailed; }

    // Writes the member into the field, or reads, converts and checks the
    // field into the member. After the first failure it does nothing.
    void ExchangeEditField(const EditFieldRule& rule, FieldValue value);

private:
    // Warns, then puts the focus on the field with its whole text selected.
    void Fail(QLineEdit& edit, const QString& message);

    QDialog& m_dialog;
    bool m_bSaveAndValidate;
    bool m_bFailed = false;
};

} // namespace tarvel
