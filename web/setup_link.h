#pragma once
// The calculator's inputs in the page's address, after "#": a link that
// opens the page with the same setup and calculates it.
//
//   #ignore-defense-first=40&boss-first=40&boss-trailing=30&job=other
//    &boss-damage=200&attack=50&ignore-defense=85&monster-defense=300
//    &current=131/121/332&odds=10/20/5/6/15/4/8/20/6/5/15/5/20/6/15/5
//    &cost=1/1/1&target=99
//
// Each pair names one control by the command line's option name. A list
// takes the text of one of its entries, the job "zero" or "other", a field a
// text that is a number throughout, as a command-line argument must be, and
// "current", the player's own lines of the comparison window, a layout in
// its notation without blanks. "odds", "cost" and "target" are the re-roll
// plan window's fields: its sixteen chances in the window's reading order
// (each item's first line, then its trailing lines; boss, attack, ignore
// defense, the emblem without boss), an empty one for a blank field; the
// cost of one re-roll of each item the job re-rolls (Zero's pair, then the
// emblem); and the target. Reading keeps only known names and values of
// that form; the first pair with a name decides for it, even when its value
// is malformed. Whether a value is an offered entry, a number in the field's
// range or a layout legal for the job is the
// dialog's to check.

#include <string>
#include <string_view>
#include <vector>

namespace tarvel::web {

// What a link's value sets.
enum class LinkTarget {
    List,    // selects the entry with this text
    Job,     // "zero" or "other"
    Integer, // whole-number field
    Real,    // decimal field
    Layout,  // the comparison window's current lines, "131/121/332"
    Odds,    // the plan window's chances, sixteen decimals or blanks between "/"
    Costs,   // the plan window's costs, two or three decimals between "/"
};

struct LinkValue {
    int controlId;     // the list, the field, the first radio button of the job, the
                       // comparison window's template for its current lines, or the
                       // plan window's first chance field, its first cost or its target
    LinkTarget target;
    std::string text;  // ASCII
};

// The values of a fragment in link order; malformed pairs are left out.
std::vector<LinkValue> ReadSetupLink(std::u16string_view fragment);

// The fragment for these values, in link order whatever their order here.
std::string WriteSetupLink(const std::vector<LinkValue>& values);

// The entries of a value of the form "a/b/c", blanks included.
std::vector<std::string_view> SplitLinkList(std::string_view text);

// Names of the job in a link, by radio button.
std::string_view JobLinkText(int radioId);
// The radio button of a job's name; 0 for another text.
int JobRadioOf(std::string_view text);

} // namespace tarvel::web
