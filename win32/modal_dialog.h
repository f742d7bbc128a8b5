#pragma once
// A dialog built from one of the program's templates and run modally by a
// message loop of its own. Each message for the dialog or its controls goes
// first to PreTranslateMessage, then to the dialog manager
// (IsDialogMessageW: Tab, Enter, Escape, mnemonics), and only then is it
// dispatched. Subclasses handle messages in HandleMessage, the dialog
// procedure of the SDK samples.

#include "dialog_keys.h"

#include <windows.h>

namespace tarvel::win32 {

class ModalDialog {
public:
    ModalDialog(int templateId, HWND owner);
    virtual ~ModalDialog();
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // Disables the owner, creates and shows the window centred, runs until
    // EndDialog, then enables and activates the owner again and destroys the
    // window. -1 when the window cannot be created.
    INT_PTR DoModal();

    // Only creates the window (hidden unless its template shows it), for
    // callers that drive it by messages; the destructor destroys it.
    bool Create();
    HWND GetSafeHwnd() const { return m_hWnd; }

    void EndDialog(INT_PTR result);
    bool IsEnded() const { return m_bEnded; }

    // What the modal loop does with each message: PreTranslateMessage, the
    // dialog manager, then translation and dispatch.
    void PumpMessage(MSG& msg);

protected:
    // Called once the controls exist; true lets the dialog manager put the
    // focus on the first tab stop.
    virtual BOOL OnInitDialog() { return TRUE; }
    // True consumes the message: nobody else sees it. Carries out what
    // KeyActionOf says of a key press.
    virtual BOOL PreTranslateMessage(MSG& msg);
    // What this dialog does with a key press; the dialog manager's usual
    // handling by default.
    virtual KeyAction KeyActionOf(const KeyDown&) const { return KeyAction::PassOn; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // No help ships with the program: the failure message, owned by this
    // dialog.
    virtual void OnHelp();
    // The dialog procedure's switch; FALSE leaves the message to the
    // default dialog processing. The base handles the accept and cancel
    // commands.
    virtual INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = nullptr;

private:
    // Screen readers on Windows name an edit field or a drop-down list after
    // the static text just before it in z-order; the templates list the tab
    // stops first. This moves each labelled control, with what follows it,
    // to just after its label: only the z-order changes, and the tab stops
    // keep their sequence.
    void OrderControlsAfterTheirLabels();
    // Windows' button control gives a radio button a tab stop when it becomes
    // checked; this puts back the tab stops of the template, and only them.
    // The dialog procedure calls it after initialisation and after each
    // button click, the only times a radio button changes.
    void RestoreTemplateTabStops();
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void RunModalLoop();
    void DestroyDialogWindow();
    bool IsOwnMessage(const MSG& msg) const;
    // Over the owner when it is visible and not minimised, otherwise in the
    // work area of the screen.
    void CentreWindow();

    int m_templateId;
    HWND m_owner;
    bool m_bEnded = false;
    INT_PTR m_nResult = -1;
};

} // namespace tarvel::win32
