#pragma once
// The calculator window's state and handlers, whatever toolkit draws it: the
// line magnitudes, the job, the four typed stats and the last best layout,
// the transfer of the edit fields, and the calculate command. A front-end's
// CTarvelDlg derives from it, hands it its window and routes the controls'
// notifications to the handlers below.

#include "combo_box.h"
#include "data_exchange.h"
#include "dialog_window.h"
#include "layout_search.h"
#include "potential_layout.h"
#include "resource_ids.h"
#include "result_text.h"
#include "stats_without_lines.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tarvel {

class CalculatorDialog {
public:
    static constexpr int IDD = IDD_TARVEL_DIALOG;

    virtual ~CalculatorDialog() = default;

    // true: edit fields to members with validation, stopping at the first
    // failing field after its message; false: members to edit fields.
    bool UpdateData(bool bSaveAndValidate = true);

    // Button 1010 "계산하기".
    void OnBnClickedCalculate();
    // The calculate command, for windows that open on a fresh result: true
    // when it calculated; otherwise its message and focus came as after a
    // click on "계산하기".
    bool RunCalculateCommand();
    // The stats, job and magnitudes of the last calculation, and its best
    // layout (m_aLayout).
    CalculationInputs LastInputs() const;
    LineValues LastValues() const;
    const PotentialLayout& LastBestLayout() const { return m_aLayout; }
    // Writes the stats into fields 1006-1008, the ignore-defense in its
    // shortest form so that it reads back to the same bits, and runs the
    // calculate command; its result.
    bool EnterStats(const StatTotals& stats);
    // Lists 1001, 1002 and 1003.
    void OnCbnSelchangeIgnoreDefenseFirst();
    void OnCbnSelchangeBossFirst();
    void OnCbnSelchangeBossTrailing();
    // Radio buttons 1004 "제로" and 1005 "그 외 직업".
    void OnBnClickedJobZero();
    void OnBnClickedJobOther();

    // The rule of the edit field with this identifier, or nullptr.
    static const EditFieldRule* FindFieldRule(int controlId);
    // The edit fields in transfer order.
    static std::vector<int> FieldIds();
    // Whether the edit field takes whole numbers (otherwise decimals).
    static bool HoldsWholeNumber(int controlId);

    // The first edit field, in transfer order, whose text a transfer would
    // refuse with a message (it does not convert, or lies beyond the field's
    // bounds), or 0 when none would; every field before it would transfer.
    // Nothing is shown and no member changes.
    int FirstFieldThatFails();

protected:
    // The window this dialog reads and writes; it must exist before the
    // first transfer.
    virtual DialogWindow& Window() = 0;

    virtual void DoDataExchange(DataExchange& dx);
    // A calculation has written its results; the front-end may keep the
    // inputs that gave them.
    virtual void OnCalculationShown() {}

    // The toolkit-independent start of the window, before and after the
    // front-end's own steps (system menu, icons):
    // fills the lists from the template and transfers the members into the
    // fields; false when a list is missing.
    bool InitDialogControls();
    // Selects entry 0 of each list (their defaults) and "그 외 직업".
    void SelectInitialChoices();

    void ShowItemLines(std::span<const PotentialLineKind, kLinesPerItem> pItemLines, int nFirstLineId);

    std::array<ComboBox, 3> m_aCombo{};
    std::int32_t m_nBossFirstLine = 40;
    std::int32_t m_nBossTrailingLine = 30;
    std::int32_t m_nIgnoreDefenseFirstLine = 40;
    std::int32_t m_nBossDamage = 0;
    std::int32_t m_nAttackPercent = 0;
    std::int32_t m_nMonsterDefense = 300;
    double m_dIgnoreDefense = 66.67;
    JobKind m_nJob = JobKind::OtherJob;
    PotentialLayout m_aLayout{};

private:
    struct FieldBinding;
    static std::span<const FieldBinding> FieldBindings();

    bool StatsInRange();
    // The four result labels, 1012-1015.
    void ShowResultTexts(const ResultTexts& texts);
    void ShowResetTexts();
    // The integer in the selected entry of a list, 0 without digits.
    std::int32_t SelectedMagnitude(int nCombo) const;
};

} // namespace tarvel
