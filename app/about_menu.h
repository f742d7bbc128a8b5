#pragma once
// The about entry "타르벨 정보(&A)..." of the main window's menu.

#include <cstdint>
#include <functional>
#include <optional>

#include <QtGlobal>

class QWidget;

namespace tarvel {

// Adds the entry with the command IDM_ABOUTBOX, or nothing when its string
// is empty. On Windows it goes to the end of the window's system menu, after
// a separator, and the command arrives as a system command (SystemCommandOf).
// Platforms without a per-window system menu get it as the context menu of
// the window's background and labels instead; choosing it there passes the
// command to onSysCommand once the menu has closed.
void AppendAboutMenuEntry(QWidget& window, std::function<void(std::uint32_t)> onSysCommand);

#ifdef Q_OS_WIN
// The command word of a system-command message, nothing for any other message.
std::optional<std::uint32_t> SystemCommandOf(const void* nativeMessage);
#endif

} // namespace tarvel
