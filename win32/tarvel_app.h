#pragma once
// The application object on Windows: registers the common controls and runs
// the calculator window modally; the program ends when that window closes.

class CTarvelApp {
public:
    virtual ~CTarvelApp() = default;

    // Returns once the main window has closed, whatever its result. Always
    // false: there is no message loop left to run.
    virtual bool InitInstance();
};
