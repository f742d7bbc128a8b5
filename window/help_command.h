#pragma once
// The answer to a help request (F1) in either of the program's windows.

#include "dialog_window.h"

namespace tarvel {

// No help ships with the program, so a request ends in the failure message
// "도움말을 시작하지 못했습니다.", owned by the window that asked.
void OnHelp(DialogWindow& window);

} // namespace tarvel
