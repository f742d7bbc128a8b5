#pragma once
// The sweep window, whatever toolkit draws it: the best layout for the last
// calculation's stats and magnitudes at every monster defense from 0 to 1000,
// one row per run of defenses that share a best layout, with the run that
// holds the typed defense marked. A front-end's CSweepDlg derives from it and
// hands it its window.

#include "dialog_window.h"
#include "layout_search.h"
#include "resource_ids.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

// The defenses the window sweeps.
inline constexpr std::int32_t kSweepFrom = 0;
inline constexpr std::int32_t kSweepTo = 1000;
inline constexpr std::int32_t kSweepStep = 1;

struct SweepTable {
    std::vector<std::string> rows; // UTF-8, one per interval, lowest defenses first
    std::size_t markedRow = 0;     // the interval that holds the typed defense
};

// The table for these stats and magnitudes; the typed defense is
// inputs.nMonsterDefense, which must lie within the sweep. The marked row
// says so in words after the interval's own text, so that it reads the same
// aloud as on the screen.
SweepTable MakeSweepTable(const CalculationInputs& inputs, const LineValues& values);

class SweepDialog {
public:
    static constexpr int IDD = IDD_SWEEP_DIALOG;

    virtual ~SweepDialog() = default;

protected:
    SweepDialog(const CalculationInputs& inputs, const LineValues& values);

    // The window this dialog writes; it must exist before the table is shown.
    virtual DialogWindow& Window() = 0;

    // Fills the table with the rows and makes the marked row the current
    // one, where reading starts; false when the table is missing.
    bool InitDialogControls();

private:
    SweepTable m_table;
};

} // namespace tarvel
