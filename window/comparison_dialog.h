#pragma once
// The comparison window's state and handlers, whatever toolkit draws it: the
// main window's last inputs, magnitudes and best layout, and the player's
// lines as the nine lists show them. Every change of a list rewrites the
// results. A front-end derives its dialog from it, hands it its window,
// calls InitDialogControls when the window exists and routes the lists'
// selection changes to OnListSelected; its button "게임 능력치로 채우기..."
// opens the game-stats window and hands what it accepts to EnterGameStats.

#include "calculator_dialog.h"
#include "dialog_window.h"
#include "layout_search.h"
#include "potential_layout.h"
#include "resource_ids.h"
#include "stats_without_lines.h"

namespace tarvel {

class ComparisonDialog {
public:
    static constexpr int IDD = IDD_COMPARE_DIALOG;

    // `best` is the best legal layout for inputs.nJob, as the main window's
    // last calculation found it; the lists start there.
    ComparisonDialog(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& best);
    virtual ~ComparisonDialog() = default;

    // Starts the lists at another layout instead (a link's); before
    // InitDialogControls only. false, and nothing changes, when the lists
    // cannot show it (GridCanShow); an illegal layout they can show is taken.
    bool StartAt(const PotentialLayout& layout);

    // The player picked entry `entry` of the list `listId` (1101-1109). For
    // Zero a weapon list's pick moves the secondary's list along.
    void OnListSelected(int listId, int entry);

    // The player's lines as the lists show them.
    const PotentialLayout& CurrentLayout() const { return m_aCurrent; }
    const CalculationInputs& Inputs() const { return m_inputs; }
    const LineValues& Values() const { return m_values; }

    // The game-stats window was accepted with these stats without the lines:
    // the main window takes them and calculates, and the results follow its
    // new calculation while the player's lines stay. When the main window
    // refuses to calculate (its message shown), the results stay as they are.
    void EnterGameStats(CalculatorDialog& main, const StatTotals& base);

protected:
    virtual DialogWindow& Window() = 0;
    // The player's lines changed; the front-end may keep them.
    virtual void OnCurrentLinesChanged() {}

    // Fills the lists from the magnitudes, selects the player's lines,
    // disables the lists that follow the weapon and writes the results;
    // false when a list is missing.
    bool InitDialogControls();

private:
    void ShowResults();

    CalculationInputs m_inputs;
    LineValues m_values;
    PotentialLayout m_aBest;
    PotentialLayout m_aCurrent;
};

} // namespace tarvel
