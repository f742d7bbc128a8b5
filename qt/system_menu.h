#pragma once
// The main window's own menu entries: "타르벨 정보(&A)..." and those after it
// (kSystemMenuEntries).

#include <cstdint>
#include <functional>

class QWidget;

namespace tarvel {

// Adds the entries in table order, each with its command; an entry whose
// string is empty is left out. Desktops here give a window no system menu of
// its own, so the entries make the context menu of the window's background
// and labels; choosing one passes its command to onSysCommand once the menu
// has closed.
void AppendSystemMenuEntries(QWidget& window, std::function<void(std::uint32_t)> onSysCommand);

} // namespace tarvel
