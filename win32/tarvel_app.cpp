#include "tarvel_app.h"

#include "tarvel_dlg.h"

#include <windows.h>

#include <commctrl.h>

bool CTarvelApp::InitInstance()
{
    // Before any window: the controls take the look of version 6 of the
    // common controls, which the manifest asks for.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);

    CTarvelDlg dlg;
    dlg.DoModal();
    return false;
}
