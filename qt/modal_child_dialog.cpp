/*
 * Builds a modal dialog from a numbered template, closes it through accept or reject, and centres
 * it as it is shown.
 */
#include "modal_child_dialog.h"

#include "dialog_builder.h"
#include "key_events.h"
#include "resource_ids.h"
#include "window_centring.h"

#include <QPushButton>
#include <QShowEvent>

using namespace tarvel;

ModalChildDialog::ModalChildDialog(int templateId, QWidget* pParent) : QDialog(pParent)
{
    // The result is dereferenced unchecked, so templateId must name an existing template.
    BuildDialog(*this, *FindDialogTemplate(templateId));
    setWindowModality(Qt::WindowModal);
    connect(FindControl<QPushButton>(*this, IDOK), &QPushButton::clicked, this, &QDialog::accept);
    FilterDialogEvents(*this, *this);
}

void ModalChildDialog::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; skipping them leaves the box where the user moved it.
    if (!pEvent->spontaneous())
        CentreBeforeShowing(*this);
}

// The toolkit's dialog cancels on Escape alone.
bool ModalChildDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const std::optional<KeyDown> key = KeyDownOf(*pEvent, pWatched);
    if (key && AboutBoxKeyAction(*key) == KeyAction::Cancel) {
        reject();
        return true;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}
