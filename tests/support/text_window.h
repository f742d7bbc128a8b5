#pragma once
// A window of plain texts for the window logic's tests: controls hold
// texts, lists hold their entries and selection, and what is written,
// enabled and warned of is noted.

#include "dialog_window.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

class TextWindow : public DialogWindow {
public:
    std::u16string GetItemText(int id) const override
    {
        const auto found = texts.find(id);
        return found == texts.end() ? std::u16string() : found->second;
    }
    void SetItemText(int id, std::u16string_view text) override
    {
        texts[id] = text;
        ++writes[id];
    }
    bool AddListEntry(int id, std::u16string_view text) override
    {
        entries[id].emplace_back(text);
        return true;
    }
    void SelectListEntry(int id, int index) override { selection[id] = index; }
    std::u16string SelectedListText(int id) const override
    {
        return entries.at(id).at(static_cast<std::size_t>(selection.at(id)));
    }
    void CheckRadio(int) override {}
    void EnableItem(int id, bool enabled) override { this->enabled[id] = enabled; }
    void ShowWarningMessage(std::u16string_view) override { ++messages; }
    void FocusAndSelectAll(int) override {}

    std::map<int, std::u16string> texts;
    std::map<int, int> writes;                          // SetItemText calls by control
    std::map<int, std::vector<std::u16string>> entries; // a list's entries in order
    std::map<int, int> selection;
    std::map<int, bool> enabled;
    int messages = 0; // warning boxes shown
};

} // namespace tarvel
