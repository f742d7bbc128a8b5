// 타르벨 on a web page: the calculator window is built into the page, filled
// from the address's fragment when it holds a setup, and stays for the life
// of the page; the events of its controls come through page_events.cpp.

#include "page_functions.h"
#include "tarvel_dlg.h"

int main()
{
    // Outlives main(): the page goes on after it, and its events need the window.
    auto* dialog = new CTarvelDlg;
    dialog->Create(false);
    dialog->OpenSetupLink();
    tarvel_page_ready();
    return 0;
}
