#pragma once
// The comparison window, "잠재능력 비교": template 104 as a modal <dialog>
// over the page. Its lists' changes go to the shared window logic, which
// writes every result; the page only draws them. Its button "재설정 계획..."
// opens the re-roll plan for the lines shown.

#include "comparison_dialog.h"
#include "page_dialog.h"
#include "page_dialog_window.h"
#include "reroll_plan_dialog.h"

#include <functional>

class CCompareDlg : public tarvel::web::PageDialog, public tarvel::ComparisonDialog {
public:
    static constexpr int IDD = tarvel::IDD_COMPARE_DIALOG;

    // `best` is the main window's shown best layout; `main` the window that
    // the game-stats window fills; `onLinesChanged` hears of every change of
    // the player's lines. The re-roll plan window it opens keeps its fields'
    // texts in `planFields`, which must outlive it, and tells `onPlanChanged`
    // of every change.
    CCompareDlg(const tarvel::CalculationInputs& inputs, const tarvel::LineValues& values,
                const tarvel::PotentialLayout& best, tarvel::CalculatorDialog& main,
                std::function<void(const tarvel::PotentialLayout&)> onLinesChanged,
                tarvel::PlanFieldTexts& planFields, std::function<void()> onPlanChanged);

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
    void OnCurrentLinesChanged() override;

private:
    tarvel::web::PageDialogWindow m_window{*this};
    tarvel::CalculatorDialog& m_main;
    std::function<void(const tarvel::PotentialLayout&)> m_onLinesChanged;
    tarvel::PlanFieldTexts& m_planFields;
    std::function<void()> m_onPlanChanged;
};
