/*
 * Loads window strings and hands them to the page's script as pointer and length; each buffer is a
 * local that dies on return.
 */
#include "page_actions.h"

#include "page_dialog.h"
#include "resource_ids.h"
#include "window_text.h"

namespace tarvel::web {

void AddMenuAction(const PageDialog& dialog, int commandId, int stringId)
{
    const std::u16string text = WithoutMnemonic(LoadWindowString(stringId));
    tarvel_page_add_action(dialog.Handle(), dialog.Template().id, commandId, text.data(),
                           static_cast<int>(text.size()));
}

void CopySetupLink()
{
    // Both texts are loaded up front, since the call returns no result by which to choose one
    // here.
    const std::u16string copied = LoadWindowString(IDS_LINK_COPIED);
    const std::u16string refused = LoadWindowString(IDS_LINK_NOT_COPIED);
    tarvel_page_copy_link(copied.data(), static_cast<int>(copied.size()), refused.data(),
                          static_cast<int>(refused.size()));
}

} // namespace tarvel::web
