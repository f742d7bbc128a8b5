#pragma once
// The game-stats window, whatever toolkit draws it: the three stats as the
// game's character sheet shows them, the player's lines included. It opens
// at what the game would show for the comparison's stats and lines; "확인"
// takes the lines back out and keeps the stats without them for the
// comparison to hand on, "취소" keeps nothing. A front-end's CGameStatsDlg
// derives from it, hands it its window and calls AcceptFields on "확인".

#include "dialog_window.h"
#include "layout_search.h"
#include "potential_layout.h"
#include "resource_ids.h"
#include "stats_without_lines.h"

#include <optional>

namespace tarvel {

// What the game shows for these stats with `lines` on the items.
StatTotals GameShownStats(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& lines);

class GameStatsDialog {
public:
    static constexpr int IDD = IDD_GAME_STATS_DIALOG;

    virtual ~GameStatsDialog() = default;

    // The stats without the lines, once "확인" has accepted the fields.
    const std::optional<StatTotals>& StatsWithoutLines() const { return m_base; }

protected:
    // `inputs` and `values` are what the comparison was calculated from,
    // `lines` the player's lines as its lists show them.
    GameStatsDialog(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& lines);

    virtual DialogWindow& Window() = 0;

    // Writes the stats the game would show into the three fields, the
    // ignore-defense in its shortest form.
    void InitDialogControls();

    // "확인": true, and the stats without the lines kept, when each field
    // converts and those stats lie within the main window's ranges for
    // them. Otherwise the first failing field's message has been shown, the
    // focus is on that field and nothing is kept.
    bool AcceptFields();

private:
    CalculationInputs m_inputs;
    LineValues m_values;
    PotentialLayout m_aLines;
    std::optional<StatTotals> m_base;
};

} // namespace tarvel
