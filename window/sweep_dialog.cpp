/*
 * Builds the sweep's rows as text and later copies them into a list control. The constructor
 * computes the whole table without touching a window; InitDialogControls then sends the rows
 * through Window(), so it may run only once the derived class can supply one.
 */
#include "sweep_dialog.h"

#include "comparison_text.h"
#include "defense_sweep.h"
#include "printf_format.h"
#include "window_text.h"

namespace tarvel {

namespace {

// Follows the marked row's own text.
constexpr char kTypedDefenseMark[] = "  ◀ 입력한 방어율 %d%%";

} // namespace

SweepTable MakeSweepTable(const CalculationInputs& inputs, const LineValues& values)
{
    const DefenseSweep sweep = SweepMonsterDefense(inputs, values, kSweepFrom, kSweepTo, kSweepStep);
    SweepTable table;
    for (const DefenseInterval& interval : sweep.intervals) {
        std::string row = FormatIntervalRow(sweep, interval);
        if (Holds(interval, inputs.nMonsterDefense)) {
            // The row is not stored yet, so the current size is the index it is about to get.
            table.markedRow = table.rows.size();
            row += FormatPrintf(kTypedDefenseMark, {inputs.nMonsterDefense});
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

SweepDialog::SweepDialog(const CalculationInputs& inputs, const LineValues& values)
    : m_table(MakeSweepTable(inputs, values))
{
}

bool SweepDialog::InitDialogControls()
{
    for (const std::string& row : m_table.rows) {
        if (!Window().AddListEntry(IDC_SWEEP_TABLE, Utf16Text(row)))
            return false;
    }
    // Rows were added in table order, so the table's index serves as the list's.
    Window().SelectListEntry(IDC_SWEEP_TABLE, static_cast<int>(m_table.markedRow));
    return true;
}

} // namespace tarvel
