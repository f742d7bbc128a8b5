#include "message_box.h"

#include "resource_ids.h"
#include "wide_text.h"
#include "window_text.h"

namespace tarvel::win32 {

namespace {

// The system writes the button of a message box in its own language; this
// hook names it "확인" whatever that language is. It acts on the first
// dialog window that the thread activates while it is installed, which is
// the message box.
class OkButtonCaption {
public:
    explicit OkButtonCaption(std::wstring caption)
    {
        s_caption = std::move(caption);
        s_hook = SetWindowsHookExW(WH_CBT, OnCbt, nullptr, GetCurrentThreadId());
    }
    ~OkButtonCaption()
    {
        if (s_hook)
            UnhookWindowsHookEx(s_hook);
        s_hook = nullptr;
    }
    OkButtonCaption(const OkButtonCaption&) = delete;
    OkButtonCaption& operator=(const OkButtonCaption&) = delete;

private:
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_ACTIVATE) {
            const HWND box = reinterpret_cast<HWND>(wParam);
            wchar_t className[16] = {};
            GetClassNameW(box, className, 16);
            if (std::wstring_view(className) == L"#32770") {
                SetDlgItemTextW(box, IDOK, s_caption.c_str());
                const HHOOK hook = s_hook;
                s_hook = nullptr;
                UnhookWindowsHookEx(hook);
                return CallNextHookEx(nullptr, code, wParam, lParam);
            }
        }
        return CallNextHookEx(s_hook, code, wParam, lParam);
    }

    static inline thread_local HHOOK s_hook = nullptr;
    static inline thread_local std::wstring s_caption;
};

} // namespace

void ShowWarningMessage(HWND owner, std::u16string_view text)
{
    const std::wstring caption = Wide(LoadWindowString(AFX_IDS_APP_TITLE));
    const OkButtonCaption button(Wide(LoadWindowString(IDS_MESSAGE_OK)));
    MessageBoxW(owner, Wide(text).c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace tarvel::win32
