#include "about_dlg.h"

#include "dialog_builder.h"

#include <QPushButton>

using namespace tarvel;

CAboutDlg::CAboutDlg(QWidget* pParent)
    : QDialog(pParent)
{
    BuildDialog(*this, *FindDialogTemplate(IDD));
    setWindowModality(Qt::WindowModal);
    // "확인" and Enter (it is the default button) accept; Escape and the
    // caption's close button are the dialog's own cancel.
    connect(FindControl<QPushButton>(*this, IDOK), &QPushButton::clicked, this, &QDialog::accept);
}
