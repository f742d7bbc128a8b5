/*
 * Shows three stats with the player's lines counted in, lets them be edited, and turns the result
 * back into stats without those lines. InitDialogControls fills the fields from EvaluateLayout;
 * AcceptFields reads them, takes the same lines out with the same magnitudes, and checks what is
 * left against the main window's bounds. Both work on what the constructor was given, and m_base
 * is filled once every check has passed.
 */
#include "game_stats_dialog.h"

#include "calculator_dialog.h"
#include "data_exchange.h"
#include "decimal_text.h"
#include "field_text.h"
#include "window_text.h"

#include <limits>

namespace tarvel {

namespace {

// Nothing lies beyond infinite bounds, so the transfer refuses a field for text that does not
// convert, not for its size.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The fields take any number of their kind: what counts is the range of the
// stats once the lines are out, which the main window's rules check.
constexpr EditFieldRule kBossField{IDC_GAME_BOSS_DAMAGE_EDIT, -kInf, kInf, IDP_PARSE_INT, IDP_PARSE_INT_RANGE};
constexpr EditFieldRule kAttackField{IDC_GAME_ATTACK_EDIT, -kInf, kInf, IDP_PARSE_INT, IDP_PARSE_INT_RANGE};
constexpr EditFieldRule kIgnoreDefenseField{IDC_GAME_IGNORE_DEFENSE_EDIT, -kInf, kInf, IDP_PARSE_REAL,
                                            IDP_PARSE_REAL_RANGE};

} // namespace

StatTotals GameShownStats(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& lines)
{
    const LayoutEvaluation shown = EvaluateLayout(inputs, values, lines);
    return {shown.nBossDamage, shown.nAttackPercent, shown.dIgnoreDefense};
}

GameStatsDialog::GameStatsDialog(const CalculationInputs& inputs, const LineValues& values,
                                 const PotentialLayout& lines)
    : m_inputs(inputs), m_values(values), m_aLines(lines)
{
}

void GameStatsDialog::InitDialogControls()
{
    const StatTotals shown = GameShownStats(m_inputs, m_values, m_aLines);
    Window().SetItemText(IDC_GAME_BOSS_DAMAGE_EDIT, Utf16Text(FormatIntegerField(shown.nBossDamage)));
    Window().SetItemText(IDC_GAME_ATTACK_EDIT, Utf16Text(FormatIntegerField(shown.nAttackPercent)));
    // Shortest, so that "확인" on the untouched fields reads the same bits.
    Window().SetItemText(IDC_GAME_IGNORE_DEFENSE_EDIT, Utf16Text(ShortestDecimalText(shown.dIgnoreDefense)));
}

bool GameStatsDialog::AcceptFields()
{
    StatTotals shown;
    DataExchange dx(Window(), true);
    dx.ExchangeEditField(kBossField, &shown.nBossDamage);
    dx.ExchangeEditField(kAttackField, &shown.nAttackPercent);
    dx.ExchangeEditField(kIgnoreDefenseField, &shown.dIgnoreDefense);
    // Stop before the subtraction, which needs three converted numbers.
    if (dx.Failed())
        return false;
    StatTotals base = RemoveLayoutLines(shown, m_values, m_aLines).stats;
    // Bounds come from the main window's rule, but the refusal goes to the field shown here. The
    // values point into base, which must outlive the loop.
    const struct {
        int gameField;
        int mainField;
        FieldValue value;
    } checks[] = {
        {IDC_GAME_BOSS_DAMAGE_EDIT, IDC_BOSS_DAMAGE_EDIT, &base.nBossDamage},
        {IDC_GAME_ATTACK_EDIT, IDC_ATTACK_EDIT, &base.nAttackPercent},
        {IDC_GAME_IGNORE_DEFENSE_EDIT, IDC_IGNORE_DEFENSE_EDIT, &base.dIgnoreDefense},
    };
    for (const auto& check : checks) {
        const EditFieldRule& rule = *CalculatorDialog::FindFieldRule(check.mainField);
        // Unlike the transfer's check, IsInRange also refuses not-a-number, which a real field
        // accepts as text.
        if (!IsInRange(rule, check.value))
            dx.RefuseOutOfRange(check.gameField, rule, check.value);
    }
    if (dx.Failed())
        return false;
    m_base = base;
    return true;
}

} // namespace tarvel
