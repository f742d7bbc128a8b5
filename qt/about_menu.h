#pragma once
// The about entry "타르벨 정보(&A)..." of the main window's menu.

#include <cstdint>
#include <functional>

class QWidget;

namespace tarvel {

// Adds the entry with the command IDM_ABOUTBOX, or nothing when its string
// is empty. Desktops here give a window no system menu of its own, so the
// entry is the context menu of the window's background and labels; choosing
// it passes the command to onSysCommand once the menu has closed.
void AppendAboutMenuEntry(QWidget& window, std::function<void(std::uint32_t)> onSysCommand);

} // namespace tarvel
