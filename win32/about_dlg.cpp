/*
 * Hands the box's template number and parent window to ModalDialog.
 */
#include "about_dlg.h"

CAboutDlg::CAboutDlg(HWND pParent) : ModalDialog(IDD, pParent) {}
