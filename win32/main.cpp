// tarvel.exe: the calculator window on Windows. The command line is never
// read, and nothing is stored: every start begins from the same defaults.

#include "tarvel_app.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    CTarvelApp theApp;
    theApp.InitInstance();
    return 0;
}
