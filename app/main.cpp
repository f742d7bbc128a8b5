/*
 * Starts Qt, names the application from the string table and runs the main dialog until it closes.
 */
#include "dialog_builder.h"
#include "resource_ids.h"
#include "string_table.h"
#include "tarvel_dlg.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(tarvel::ResourceText(tarvel::LoadStringText(tarvel::AFX_IDS_APP_TITLE)));
    CTarvelDlg dialog;
    dialog.exec();
    return 0;
}
