/*
 * Shows one loaded message as a warning on the window passed in.
 */
#include "help_command.h"

#include "resource_ids.h"
#include "window_text.h"

namespace tarvel {

void OnHelp(DialogWindow& window) { window.ShowWarningMessage(LoadWindowString(AFX_IDP_FAILED_TO_LAUNCH_HELP)); }

} // namespace tarvel
