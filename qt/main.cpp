#include "session_bus.h"
#include "tarvel_app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The toolkit gets the program's name and nothing else, so that options
    // such as -reverse or -style cannot change the window.
    tarvel::KeepSessionBusFromAutolaunching();

    char fallbackName[] = "tarvel";
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    QApplication toolkit(toolkitArgc, toolkitArgv);

    CTarvelApp theApp;
    theApp.InitInstance();
    return 0;
}
