#include "page_actions.h"

#include "page_dialog.h"
#include "window_text.h"

namespace tarvel::web {

void AddMenuAction(const PageDialog& dialog, int commandId, int stringId)
{
    const std::u16string text = WithoutMnemonic(LoadWindowString(stringId));
    tarvel_page_add_action(dialog.Handle(), dialog.Template().id, commandId, text.data(),
                           static_cast<int>(text.size()));
}

} // namespace tarvel::web
