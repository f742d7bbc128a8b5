#include "modal_box.h"

#include "dialog_builder.h"
#include "dialog_keys.h"
#include "key_events.h"
#include "resource_ids.h"
#include "window_centring.h"

#include <QPushButton>
#include <QShowEvent>

namespace tarvel {

ModalBox::ModalBox(int templateId, QWidget* pParent)
    : QDialog(pParent)
{
    BuildDialog(*this, *FindDialogTemplate(templateId));
    setWindowModality(Qt::WindowModal);
    // "확인" and Enter (it is the default button) accept; the caption's close
    // button is the dialog's own cancel.
    connect(FindControl<QPushButton>(*this, IDOK), &QPushButton::clicked, this, &QDialog::accept);
    FilterDialogEvents(*this, *this);
}

void ModalBox::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    if (!pEvent->spontaneous())
        CentreBeforeShowing(*this);
}

// The toolkit's dialog cancels on Escape alone; the box closes on Escape
// with any modifier held.
bool ModalBox::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const std::optional<KeyDown> key = KeyDownOf(*pEvent, pWatched);
    if (key && AboutBoxKeyAction(*key) == KeyAction::Cancel) {
        reject();
        return true;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

} // namespace tarvel
