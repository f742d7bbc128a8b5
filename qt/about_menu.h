#pragma once
// The program's entries of the main window's menu: "타르벨 정보(&A)..." and
// the windows that follow it.

#include <cstdint>
#include <functional>

class QWidget;

namespace tarvel {

// Adds the entries of kSystemMenuEntries, each with its command, leaving out
// any whose string is empty. Desktops here give a window no system menu of
// its own, so the entries are the context menu of the window's background
// and labels; choosing one passes its command to onSysCommand once the menu
// has closed.
void AppendSystemMenuEntries(QWidget& window, std::function<void(std::uint32_t)> onSysCommand);

} // namespace tarvel
