// tarvel-probe.exe: reads the windows of another program running in the same
// Wine session, for the end-to-end test. Prints UTF-8, one answer a line.
//
//   tarvel-probe focus          control id that has the keyboard focus in
//                               the foreground window, and that window's
//                               title: "1006 타르벨"
//   tarvel-probe text ID        text of control ID of the window "타르벨"
//   tarvel-probe dialogs        every visible dialog window: its title, then
//                               its texts, separated by " | "
//   tarvel-probe registry       the names of every key below HKCU\Software
//   tarvel-probe syscommand N   chooses the entry with command N (decimal) of
//                               the window "타르벨"'s system menu
//   tarvel-probe hold           keeps a window on the desktop until ended

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

void Print(const std::wstring& line)
{
    const std::string utf8 = Utf8(line) + "\n";
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

std::wstring TextOf(HWND window)
{
    wchar_t text[1024] = {};
    // WM_GETTEXT is carried across processes for the standard controls.
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, nullptr);
    return text;
}

int Focus()
{
    const HWND foreground = GetForegroundWindow();
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!foreground || !GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &info))
        return 1;
    Print(std::to_wstring(info.hwndFocus ? GetDlgCtrlID(info.hwndFocus) : 0) + L" " + TextOf(foreground));
    return 0;
}

int Text(int id)
{
    const HWND window = FindWindowW(L"#32770", L"타르벨");
    if (!window)
        return 1;
    Print(TextOf(GetDlgItem(window, id)));
    return 0;
}

int SystemCommand(int command)
{
    const HWND window = FindWindowW(L"#32770", L"타르벨");
    return window && PostMessageW(window, WM_SYSCOMMAND, static_cast<WPARAM>(command), 0) ? 0 : 1;
}

BOOL CALLBACK PrintDialog(HWND window, LPARAM)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (!IsWindowVisible(window) || std::wstring(className) != L"#32770")
        return TRUE;
    std::wstring line = TextOf(window);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        GetClassNameW(child, className, 16);
        const bool icon = (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        if (std::wstring(className) == L"Static" && !icon && !TextOf(child).empty())
            line += L" | " + TextOf(child);
    }
    Print(line);
    return TRUE;
}

void PrintKeys(HKEY key, const std::wstring& path)
{
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD length = 256;
        if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            return;
        const std::wstring child = path + L"\\" + name;
        Print(child);
        HKEY sub;
        if (RegOpenKeyExW(key, name, 0, KEY_READ, &sub) == ERROR_SUCCESS) {
            PrintKeys(sub, child);
            RegCloseKey(sub);
        }
    }
}

// Wine closes a desktop, and ends the desktop process, a second after the
// last program with a window on it has ended; a program that starts just
// then can find its desktop gone and end without a window. A window that
// stays, never shown, keeps the desktop between the programs of a session.
int Hold()
{
    if (!CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
        return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"focus")
        return Focus();
    if (command == L"text" && argc > 2)
        return Text(_wtoi(argv[2]));
    if (command == L"syscommand" && argc > 2)
        return SystemCommand(_wtoi(argv[2]));
    if (command == L"hold")
        return Hold();
    if (command == L"dialogs")
        return EnumWindows(PrintDialog, 0) ? 0 : 1;
    if (command == L"registry") {
        HKEY software;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &software) != ERROR_SUCCESS)
            return 1;
        PrintKeys(software, L"Software");
        RegCloseKey(software);
        return 0;
    }
    std::fputs("usage: tarvel-probe focus | text ID | dialogs | registry | syscommand N | hold\n", stderr);
    return 2;
}
