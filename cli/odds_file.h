#pragma once
// The re-roll chances read from a JSON file (--odds-file), of exactly this
// shape, every key present and no other:
//   {"weapon":    {"first": {"boss": 10, "attack": 20, "ignore_defense": 5},
//                  "trailing": {"boss": 6, "attack": 15, "ignore_defense": 4}},
//    "secondary": {...the same keys...},
//    "emblem":    {"first": {"attack": 20, "ignore_defense": 6},
//                  "trailing": {"attack": 15, "ignore_defense": 5}}}

#include "potential_layout.h"
#include "reroll_odds.h"

#include <cstddef>
#include <string_view>

namespace tarvel::cli {

// A larger file is refused unread: the chances take a few hundred bytes.
inline constexpr std::size_t kMaxOddsFileBytes = 1024 * 1024;

// `path` is UTF-8. Only a regular file is read (no FIFO or device that could
// block or never end), and no more than kMaxOddsFileBytes + 1 bytes of it.
// Throws ArgumentError naming the rule, and for a chance its item and line.
RerollOdds CheckOddsFile(std::string_view option, std::string_view path, JobKind job);

// The same for the file's text, once read.
RerollOdds CheckOddsJson(std::string_view option, std::string_view path, std::string_view json, JobKind job);

} // namespace tarvel::cli
