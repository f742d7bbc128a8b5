#pragma once
// Transfer between a dialog's controls and its members: edit fields with
// their conversion, range check and the warning of the first field that
// fails, and the binding of drop-down lists.

#include "combo_box.h"
#include "dialog_window.h"
#include "field_rule.h"

#include <string_view>

namespace tarvel {

class DataExchange {
public:
    DataExchange(DialogWindow& window, bool saveAndValidate);

    // True: fields to members with validation; false: members to fields.
    bool SaveAndValidate() const { return m_bSaveAndValidate; }
    bool Failed() const { return m_bFailed; }

    // Binds the list to its control; a bound list stays as it is.
    void ExchangeList(int id, ComboBox& list);

    // Writes the member into the field, or reads, converts and checks the
    // field into the member. After the first failure it does nothing.
    void ExchangeEditField(const EditFieldRule& rule, FieldValue value);

    // Refuses, with the range message of `rule`, a value that `rule` does
    // not take and that came from the field `controlId`, whose own rule may
    // differ (a stat worked out from what was typed there). After the first
    // failure it does nothing.
    void RefuseOutOfRange(int controlId, const EditFieldRule& rule, FieldValue value);

private:
    // Warns, then puts the focus on the field with its whole text selected.
    void Fail(int controlId, std::u16string_view message);

    DialogWindow& m_window;
    bool m_bSaveAndValidate;
    bool m_bFailed = false;
};

} // namespace tarvel
