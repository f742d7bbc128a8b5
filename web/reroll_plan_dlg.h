#pragma once
// The re-roll plan window, "재설정 계획": template 120 as a modal <dialog>
// over the comparison window. Each change of a field goes to the shared
// window logic, which rewrites the results; the page only draws them.

#include "page_dialog.h"
#include "page_dialog_window.h"
#include "reroll_plan_dialog.h"

#include <functional>

class CRerollPlanDlg : public tarvel::web::PageDialog, public tarvel::RerollPlanDialog {
public:
    static constexpr int IDD = tarvel::IDD_REROLL_PLAN_DIALOG;

    // The comparison's inputs, magnitudes and current lines; `kept` holds
    // the fields' texts (the page's from its address) and must outlive the
    // window; `onFieldsChanged` hears of every change.
    CRerollPlanDlg(const tarvel::CalculationInputs& inputs, const tarvel::LineValues& values,
                   const tarvel::PotentialLayout& current, tarvel::PlanFieldTexts& kept,
                   std::function<void()> onFieldsChanged);

protected:
    tarvel::DialogWindow& Window() override { return m_window; }
    bool OnInitDialog() override;
    void OnCommand(int id, tarvel::web::Notification code) override;
    // Escape closes the window whatever modifiers are held; "확인" and Enter
    // on it issue the accept command, which closes it too.
    tarvel::KeyAction KeyActionOf(const tarvel::KeyDown& key) const override
    {
        return tarvel::AboutBoxKeyAction(key);
    }

private:
    tarvel::web::PageDialogWindow m_window{*this};
    std::function<void()> m_onFieldsChanged;
};
