#pragma once
// The application object: names the program, runs the calculator window
// modally, and answers the help key of the program's windows.

#include <QObject>

class QWidget;

class CTarvelApp : public QObject {
    Q_OBJECT

public:
    // Takes the help key of every window from now on and gives the toolkit
    // its Korean texts; the toolkit's application object must already exist.
    CTarvelApp();
    ~CTarvelApp() override;

    // Names the application (in ASCII, for the window class), sets its
    // version and icon, runs
    // the main window modally and returns once it has closed, whatever its
    // result. Always false: nothing is left to run.
    virtual bool InitInstance();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};
