#pragma once
// The calculator's inputs in the page's address, after "#": a link that
// opens the page with the same setup and calculates it.
//
//   #ignore-defense-first=40&boss-first=40&boss-trailing=30&job=other
//    &boss-damage=200&attack=50&ignore-defense=85&monster-defense=300
//    &current=131/121/332
//
// Each pair names one control by the command line's option name. A list
// takes the text of one of its entries, the job "zero" or "other", a field a
// text that is a number throughout, as a command-line argument must be, and
// "current", the player's own lines of the comparison window, a layout in
// its notation without blanks. Reading keeps only known names and values of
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
};

struct LinkValue {
    int controlId;     // the list, the field, the first radio button of the job, or the
                       // comparison window's template for its current lines
    LinkTarget target;
    std::string text;  // ASCII
};

// The values of a fragment in link order; malformed pairs are left out.
std::vector<LinkValue> ReadSetupLink(std::u16string_view fragment);

// The fragment for these values, in link order whatever their order here.
std::string WriteSetupLink(const std::vector<LinkValue>& values);

// Names of the job in a link, by radio button.
std::string_view JobLinkText(int radioId);
// The radio button of a job's name; 0 for another text.
int JobRadioOf(std::string_view text);

} // namespace tarvel::web
