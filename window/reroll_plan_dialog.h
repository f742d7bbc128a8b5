#pragma once
// The re-roll plan window's state and handlers, whatever toolkit draws it:
// the comparison's inputs, magnitudes and current lines, and the fields the
// player fills. Every change of a field rewrites the results; there is no
// button to press and no message box. A front-end derives its dialog from
// it, hands it its window, calls InitDialogControls when the window exists
// and routes the fields' text changes to OnFieldChanged.

#include "dialog_window.h"
#include "layout_search.h"
#include "potential_layout.h"
#include "resource_ids.h"

#include <map>
#include <string>

namespace tarvel {

// The fields' texts by identifier, as the player left them.
using PlanFieldTexts = std::map<int, std::u16string>;

// The texts the desktop windows keep for the run of the program, so that a
// plan window opened again starts with what the last one held.
PlanFieldTexts& ProgramPlanFieldTexts();

// The text a field starts with: the kept one, or the template's.
std::u16string PlanFieldText(const PlanFieldTexts& kept, int id);

class RerollPlanDialog {
public:
    static constexpr int IDD = IDD_REROLL_PLAN_DIALOG;

    // `current` is the comparison's current lines, legal or not; `kept`
    // gives the fields their first texts and hears of every change, and
    // must outlive the dialog.
    RerollPlanDialog(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& current,
                     PlanFieldTexts& kept);
    virtual ~RerollPlanDialog() = default;

    // The player changed the text of a field; other controls are ignored.
    void OnFieldChanged(int id);

protected:
    virtual DialogWindow& Window() = 0;

    // Writes the kept texts into the fields, disables those the job does not
    // use and writes the results.
    void InitDialogControls();

private:
    void ShowResults();

    CalculationInputs m_inputs;
    LineValues m_values;
    PotentialLayout m_aCurrent;
    PlanFieldTexts& m_kept;
    bool m_bInitialising = false;
};

} // namespace tarvel
