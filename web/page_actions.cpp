#include "page_actions.h"

#include "page_dialog.h"
#include "resource_ids.h"
#include "window_text.h"

#include <string>

namespace tarvel::web {

namespace {

// A page has no menu mnemonics: "(&C)" goes, and a lone "&" marks nothing.
std::u16string WithoutMnemonic(std::u16string text)
{
    if (const std::size_t open = text.find(u"(&"); open != std::u16string::npos) {
        if (const std::size_t close = text.find(u')', open); close != std::u16string::npos)
            text.erase(open, close - open + 1);
    }
    std::u16string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i; // "&&" shows one "&", "&x" shows "x"
        shown += text[i];
    }
    return shown;
}

} // namespace

void AddMenuAction(const PageDialog& dialog, int commandId, int stringId)
{
    const std::u16string text = WithoutMnemonic(LoadWindowString(stringId));
    tarvel_page_add_action(dialog.Handle(), dialog.Template().id, commandId, text.data(),
                           static_cast<int>(text.size()));
}

void CopySetupLink()
{
    const std::u16string copied = LoadWindowString(IDS_LINK_COPIED);
    const std::u16string refused = LoadWindowString(IDS_LINK_NOT_COPIED);
    tarvel_page_copy_link(copied.data(), static_cast<int>(copied.size()), refused.data(),
                          static_cast<int>(refused.size()));
}

} // namespace tarvel::web
