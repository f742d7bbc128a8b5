#pragma once
// The entries the main window adds to its system menu, and recognising their
// commands among the window's system commands.

#include "resource_ids.h"

#include <cstdint>

namespace tarvel {

// Command of the about entry in the window's system menu.
inline constexpr std::uint32_t IDM_ABOUTBOX = 0x0010;
// Commands of the entries that follow it: the comparison and sweep windows.
inline constexpr std::uint32_t IDM_COMPAREBOX = 0x0020;
inline constexpr std::uint32_t IDM_SWEEPBOX = 0x0030;

struct SystemMenuEntry {
    int textId; // string resource of the entry's text, with its mnemonic
    std::uint32_t command;
};

// The window's own entries, in menu order, after a separator.
inline constexpr SystemMenuEntry kSystemMenuEntries[] = {
    {IDS_ABOUTBOX, IDM_ABOUTBOX},
    {IDS_COMPAREBOX, IDM_COMPAREBOX},
    {IDS_SWEEPBOX, IDM_SWEEPBOX},
};

// The platform keeps its own flags in the lowest four bits of a system command
// word, and only bits 4 to 15 name the command; everything else is ignored.
constexpr std::uint32_t SystemCommandOf(std::uint32_t commandWord) { return commandWord & 0xFFF0u; }

constexpr bool IsAboutSystemCommand(std::uint32_t commandWord)
{
    return SystemCommandOf(commandWord) == IDM_ABOUTBOX;
}

} // namespace tarvel
