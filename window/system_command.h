#pragma once
// Recognising the about entry among the window's system commands.

#include <cstdint>

namespace tarvel {

// Command of the about entry in the window's system menu.
inline constexpr std::uint32_t IDM_ABOUTBOX = 0x0010;
// Commands of the entries that follow it: the comparison and sweep windows.
inline constexpr std::uint32_t IDM_COMPAREBOX = 0x0020;
inline constexpr std::uint32_t IDM_SWEEPBOX = 0x0030;

// The platform keeps its own flags in the lowest four bits of a system command
// word, and only bits 4 to 15 name the command; everything else is ignored.
constexpr bool IsAboutSystemCommand(std::uint32_t commandWord)
{
    return (commandWord & 0xFFF0u) == IDM_ABOUTBOX;
}

} // namespace tarvel
