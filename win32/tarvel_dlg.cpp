#include "tarvel_dlg.h"

#include "about_dlg.h"
#include "compare_dlg.h"
#include "icon_placement.h"
#include "resource_ids.h"
#include "sweep_dlg.h"
#include "system_command.h"
#include "wide_text.h"
#include "window_text.h"

using namespace tarvel;
using namespace tarvel::win32;

// A shared icon of the program's resources, at the standard large size;
// nothing frees it.
CTarvelDlg::CTarvelDlg(HWND pParent)
    : ModalDialog(IDD, pParent), m_hIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)))
{
}

BOOL CTarvelDlg::OnInitDialog()
{
    InitDialogControls();
    AppendSystemMenuEntries();
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    SelectInitialChoices();
    return TRUE; // the focus goes to the first tab stop, field 1006
}

void CTarvelDlg::AppendSystemMenuEntries()
{
    const HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE);
    if (!systemMenu)
        return;
    bool separated = false;
    for (const SystemMenuEntry& entry : kSystemMenuEntries) {
        const std::wstring text = Wide(LoadWindowString(entry.textId));
        if (text.empty())
            continue;
        if (!separated)
            AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
        separated = true;
        AppendMenuW(systemMenu, MF_STRING, entry.command, text.c_str());
    }
}

INT_PTR CTarvelDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SYSCOMMAND:
        return OnSysCommand(static_cast<UINT>(wParam), lParam);
    case WM_PAINT:
        return OnPaint();
    case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(OnQueryDragIcon());
    case WM_COMMAND:
        if (OnCommand(LOWORD(wParam), HIWORD(wParam)))
            return TRUE;
        break;
    }
    return ModalDialog::HandleMessage(message, wParam, lParam);
}

BOOL CTarvelDlg::OnCommand(int id, int code)
{
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_ABOUT:
            OnBnClickedAbout();
            return TRUE;
        case IDC_CALCULATE:
            OnBnClickedCalculate();
            return TRUE;
        case IDC_COMPARE:
            OnCompare();
            return TRUE;
        case IDC_SWEEP:
            OnSweepBox();
            return TRUE;
        case IDC_JOB_ZERO:
            OnBnClickedJobZero();
            return TRUE;
        case IDC_JOB_OTHER:
            OnBnClickedJobOther();
            return TRUE;
        }
    } else if (code == CBN_SELCHANGE) {
        switch (id) {
        case IDC_IED_FIRST_COMBO:
            OnCbnSelchangeIgnoreDefenseFirst();
            return TRUE;
        case IDC_BOSS_FIRST_COMBO:
            OnCbnSelchangeBossFirst();
            return TRUE;
        case IDC_BOSS_TRAILING_COMBO:
            OnCbnSelchangeBossTrailing();
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CTarvelDlg::OnSysCommand(UINT nID, LPARAM)
{
    switch (SystemCommandOf(nID)) {
    case IDM_ABOUTBOX:
        OnBnClickedAbout();
        return TRUE;
    case IDM_COMPAREBOX:
        OnCompare();
        return TRUE;
    case IDM_SWEEPBOX:
        OnSweepBox();
        return TRUE;
    default:
        return FALSE; // move, minimise, close and the rest: the system's
    }
}

// On a fresh calculation, or not at all: a failed one has shown its message
// and put the focus in the field.
void CTarvelDlg::OnCompare()
{
    if (!RunCalculateCommand())
        return;
    CCompareDlg dlgCompare(LastInputs(), LastValues(), m_aLayout, this, m_hWnd);
    dlgCompare.DoModal();
}

// Windows paints a minimised window's client area itself nowadays; this
// draws the icon for a system that asks the window to.
BOOL CTarvelDlg::OnPaint()
{
    if (!IsIconic(m_hWnd))
        return FALSE;
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(m_hWnd, &paint);
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    GetClientRect(m_hWnd, &client);
    const IconOrigin origin = CentredIconOrigin(client.right - client.left, client.bottom - client.top,
                                                GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    DrawIcon(dc, origin.x, origin.y, m_hIcon);
    EndPaint(m_hWnd, &paint);
    return TRUE;
}

void CTarvelDlg::OnBnClickedAbout()
{
    CAboutDlg dlgAbout(m_hWnd);
    dlgAbout.DoModal();
}

// The table needs a fresh calculation: a refused one shows its message and
// opens nothing.
void CTarvelDlg::OnSweepBox()
{
    if (!RunCalculateCommand())
        return;
    CSweepDlg dlgSweep(LastInputs(), LastValues(), m_hWnd);
    dlgSweep.DoModal();
}
