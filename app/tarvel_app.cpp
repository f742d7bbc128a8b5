/*
 * Sets up the application's name, version and icon, runs the main dialog, and answers F1
 * everywhere through an event filter. The filter sits on the application object, so it sees a key
 * press before the widget it is sent to. OnHelp then shows a warning over the window concerned.
 */
#include "tarvel_app.h"

#include "about_dlg.h"
#include "dialog_builder.h"
#include "dialog_keys.h"
#include "icon_resource.h"
#include "message_box.h"
#include "resource_ids.h"
#include "string_table.h"
#include "tarvel_dlg.h"
#include "tarvel_identity.h"

#include <QApplication>
#include <QWidget>

using namespace tarvel;

// QApplication must already exist here, as its instance is used at once.
CTarvelApp::CTarvelApp() { QApplication::instance()->installEventFilter(this); }

CTarvelApp::~CTarvelApp() = default;

bool CTarvelApp::InitInstance()
{
    QApplication::setApplicationName(ResourceText(LoadStringText(AFX_IDS_APP_TITLE)));
    QApplication::setApplicationVersion(ResourceText(kVersionText));
    // Matches the installed desktop entry, whose icon the shell shows.
    QApplication::setDesktopFileName(QStringLiteral("tarvel"));
    QApplication::setWindowIcon(LoadIconResource(IDR_MAINFRAME));

    CTarvelDlg dlg;
    dlg.exec();
    return false;
}

// The main window and the about box take help requests; message boxes and
// open lists do not.
bool CTarvelApp::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (IsHelpKeyDown(*pEvent) && pWatched->isWidgetType()) {
        // Focus is usually on a child control, so its top-level window decides.
        QWidget* window = static_cast<QWidget*>(pWatched)->window();
        if (qobject_cast<CTarvelDlg*>(window) || qobject_cast<CAboutDlg*>(window)) {
            OnHelp(*window);
            // Returning true stops the key from reaching the widget.
            return true;
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void CTarvelApp::OnHelp(QWidget& window)
{
    ShowWarningMessage(window, ResourceText(LoadStringText(AFX_IDP_FAILED_TO_LAUNCH_HELP)));
}
