/*
 * Ties the plan fields' edits to the shared re-roll logic inside a modal box.
 */
#include "reroll_plan_dlg.h"

#include "dialog_builder.h"
#include "reroll_plan_fields.h"

#include <QLineEdit>

using namespace tarvel;

CRerollPlanDlg::CRerollPlanDlg(const CalculationInputs& inputs, const LineValues& values,
                               const PotentialLayout& current, QWidget* pParent)
    : ModalBox(IDD, pParent), RerollPlanDialog(inputs, values, current, ProgramPlanFieldTexts())
{
    for (const PlanField& field : PlanFields()) {
        // Copied into the lambda, which outlives the loop's reference to the field.
        const int id = field.id;
        // textEdited: the player's typing only, never the program's own texts.
        connect(FindControl<QLineEdit>(*this, id), &QLineEdit::textEdited, this, [this, id] { OnFieldChanged(id); });
    }
    // By now m_window exists and Window() resolves to this class.
    InitDialogControls();
}
