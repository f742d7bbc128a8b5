#pragma once
// The written form of a layout: three groups of kind digits, weapon /
// secondary / emblem, for example "131/131/332"; 0 is 기타 ("230/131/003").

#include "potential_layout.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

std::string FormatLayout(const PotentialLayout& layout);

// Accepts exactly three groups of three digits 0-3 separated by "/", with
// optional blanks around each "/"; anything else gives nullopt. Legality is
// not checked here (see CheckLayout).
std::optional<PotentialLayout> ParseLayout(std::string_view text);

} // namespace tarvel
