/*
 * Connects each layout list's pick to OnListSelected under that list's control id, then runs the
 * shared control setup.
 */
#include "compare_dlg.h"

#include "comparison_grid.h"
#include "dialog_builder.h"

#include <QComboBox>

using namespace tarvel;

CCompareDlg::CCompareDlg(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& best,
                         QWidget* pParent)
    : ModalBox(IDD, pParent), ComparisonDialog(inputs, values, best)
{
    for (int index = 0; index < kLayoutSize; ++index) {
        const int id = GridListId(index);
        // activated: the player's picks only, never the program's own selections.
        connect(FindControl<QComboBox>(*this, id), &QComboBox::activated, this,
                [this, id](int entry) { OnListSelected(id, entry); });
    }
    // Run from this body, not a base constructor, because Window() returns m_window, which is
    // constructed only after both bases.
    InitDialogControls();
}
