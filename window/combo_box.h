#pragma once
// A drop-down list of a dialog as the dialog's code holds it: detached until
// the first transfer binds it to its control.

#include "dialog_window.h"

#include <string>

namespace tarvel {

class ComboBox {
public:
    void Attach(DialogWindow& window, int id)
    {
        m_window = &window;
        m_id = id;
    }
    bool IsAttached() const { return m_window != nullptr; }

    // Only for an attached list.
    void SetCurSel(int index) { m_window->SelectListEntry(m_id, index); }
    std::u16string GetSelectedText() const { return m_window->SelectedListText(m_id); }

private:
    DialogWindow* m_window = nullptr;
    int m_id = 0;
};

} // namespace tarvel
