/*
 * Assembles a message box on the stack and blocks in exec() until it closes; the title and the
 * button caption come from the string table, replacing the toolkit's own wording.
 */
#include "message_box.h"

#include "dialog_builder.h"
#include "resource_ids.h"
#include "string_table.h"

#include <QMessageBox>
#include <QPushButton>

namespace tarvel {

void ShowWarningMessage(QWidget& owner, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, ResourceText(LoadStringText(AFX_IDS_APP_TITLE)), text,
                    QMessageBox::Ok, &owner);
    box.button(QMessageBox::Ok)->setText(ResourceText(LoadStringText(IDS_MESSAGE_OK)));
    box.setWindowModality(Qt::WindowModal);
    box.exec();
}

} // namespace tarvel
