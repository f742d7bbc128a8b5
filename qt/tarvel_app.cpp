#include "tarvel_app.h"

#include "dialog_builder.h"
#include "help_command.h"
#include "icon_resource.h"
#include "key_events.h"
#include "modal_box.h"
#include "qt_dialog_window.h"
#include "resource_ids.h"
#include "tarvel_dlg.h"
#include "tarvel_identity.h"
#include "toolkit_translation.h"

#include <QApplication>
#include <QWidget>

using namespace tarvel;

CTarvelApp::CTarvelApp()
{
    QApplication::instance()->installEventFilter(this);
    InstallToolkitTranslation(*QApplication::instance());
}

CTarvelApp::~CTarvelApp() = default;

bool CTarvelApp::InitInstance()
{
    // The application's name becomes the window class, an X11 property in
    // Latin-1, so it is the ASCII program name; every title and caption the
    // user reads comes from the string table ("타르벨").
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QApplication::setApplicationVersion(ResourceText(kVersionText));
    // Matches the installed desktop entry, whose icon the shell shows.
    QApplication::setDesktopFileName(QString::fromLatin1(kProgramName));
    QApplication::setWindowIcon(LoadIconResource(IDR_MAINFRAME));

    CTarvelDlg dlg;
    dlg.exec();
    return false;
}

// The main window and the boxes it opens take help requests, each by its own
// key rule; message boxes and open lists do not.
bool CTarvelApp::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const std::optional<KeyDown> key = KeyDownOf(*pEvent, pWatched);
    if (key && pWatched->isWidgetType()) {
        QWidget* window = static_cast<QWidget*>(pWatched)->window();
        const bool main = qobject_cast<CTarvelDlg*>(window) != nullptr;
        const bool box = qobject_cast<ModalBox*>(window) != nullptr;
        if ((main && MainWindowKeyAction(*key) == KeyAction::Help) ||
            (box && AboutBoxKeyAction(*key) == KeyAction::Help)) {
            QtDialogWindow asking(*static_cast<QDialog*>(window));
            OnHelp(asking);
            return true;
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}
