/*
 * Holds the player's layout beside the best one and rewrites the result labels after a pick or
 * newly entered stats. The grid functions decide what a pick yields; the dialog stores the outcome
 * and moves a dependent list along. A different starting layout has to be set before the lists are
 * filled, since that step selects the entries.
 */
#include "comparison_dialog.h"

#include "comparison_grid.h"
#include "comparison_texts.h"
#include "window_text.h"

namespace tarvel {

ComparisonDialog::ComparisonDialog(const CalculationInputs& inputs, const LineValues& values,
                                   const PotentialLayout& best)
    : m_inputs(inputs), m_values(values), m_aBest(best), m_aCurrent(best)
{
}

bool ComparisonDialog::StartAt(const PotentialLayout& layout)
{
    if (!GridCanShow(layout, m_inputs.nJob))
        return false;
    m_aCurrent = layout;
    return true;
}

bool ComparisonDialog::InitDialogControls()
{
    for (int index = 0; index < kLayoutSize; ++index) {
        const int id = GridListId(index);
        for (const std::string& text : GridEntryTexts(index, m_values)) {
            if (!Window().AddListEntry(id, Utf16Text(text)))
                return false;
        }
        const ItemKind item = static_cast<ItemKind>(index / kLinesPerItem);
        // Entry 0 stands in for a kind the list does not offer; a layout accepted by StartAt does
        // not need it.
        Window().SelectListEntry(id, EntryOfKind(item, m_aCurrent[index]).value_or(0));
        Window().EnableItem(id, !FollowsWeapon(index, m_inputs.nJob));
    }
    ShowResults();
    return true;
}

void ComparisonDialog::OnListSelected(int listId, int entry)
{
    const std::optional<int> index = GridIndexOf(listId);
    if (!index)
        return;
    const PotentialLayout chosen = WithEntryChosen(m_aCurrent, m_inputs.nJob, *index, entry);
    // Also ends picks the grid refuses, since those return the layout unchanged.
    if (chosen == m_aCurrent)
        return;
    m_aCurrent = chosen;
    // For Zero a pick at index 1 selects the same entry at index 4. Both items offer the same
    // kinds in the same order, so the entry number carries over.
    const int follower = *index + kLinesPerItem;
    if (FollowsWeapon(follower, m_inputs.nJob))
        Window().SelectListEntry(GridListId(follower), entry);
    ShowResults();
    OnCurrentLinesChanged();
}

void ComparisonDialog::EnterGameStats(CalculatorDialog& main, const StatTotals& base)
{
    if (!main.EnterStats(base))
        return;
    m_inputs = main.LastInputs();
    m_values = main.LastValues();
    m_aBest = main.LastBestLayout();
    ShowResults();
}

void ComparisonDialog::ShowResults()
{
    for (const LabelText& label : ComposeComparisonTexts(m_inputs, m_values, m_aCurrent, m_aBest))
        Window().SetItemText(label.controlId, Utf16Text(label.text));
}

} // namespace tarvel
