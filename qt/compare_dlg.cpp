#include "compare_dlg.h"

#include "comparison_grid.h"
#include "dialog_builder.h"
#include "key_events.h"
#include "window_centring.h"

#include <QComboBox>
#include <QPushButton>
#include <QShowEvent>

using namespace tarvel;

CCompareDlg::CCompareDlg(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& best,
                         QWidget* pParent)
    : QDialog(pParent), ComparisonDialog(inputs, values, best)
{
    BuildDialog(*this, *FindDialogTemplate(IDD));
    setWindowModality(Qt::WindowModal);
    // "확인" and Enter (it is the default button) accept; the caption's close
    // button is the dialog's own cancel.
    connect(FindControl<QPushButton>(*this, IDOK), &QPushButton::clicked, this, &QDialog::accept);
    for (int index = 0; index < kLayoutSize; ++index) {
        const int id = GridListId(index);
        // activated: the player's picks only, never the program's own selections.
        connect(FindControl<QComboBox>(*this, id), &QComboBox::activated, this,
                [this, id](int entry) { OnListSelected(id, entry); });
    }
    FilterDialogEvents(*this, *this);
    InitDialogControls();
}

void CCompareDlg::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    if (!pEvent->spontaneous())
        CentreBeforeShowing(*this);
}

bool CCompareDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const std::optional<KeyDown> key = KeyDownOf(*pEvent, pWatched);
    if (key && AboutBoxKeyAction(*key) == KeyAction::Cancel) {
        reject();
        return true;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}
