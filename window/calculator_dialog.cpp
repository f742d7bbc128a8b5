/*
 * Turns the calculator window's fields, lists and radio buttons into calculation inputs and writes
 * the best layout back as label texts. One table of field bindings drives the transfer, the range
 * check and the dry run that looks for a failing field, so all three agree on order and bounds. A
 * calculate command transfers the fields, searches, then shows the texts; a refused transfer
 * resets the texts instead. The job and the line magnitudes do not come from the edit fields: the
 * selection handlers store them as they change. A first transfer must bind the lists before an
 * entry can be selected or read.
 */
#include "calculator_dialog.h"

#include "decimal_text.h"
#include "dialog_template.h"
#include "field_text.h"
#include "result_text.h"
#include "window_text.h"

#include <variant>

namespace tarvel {

// An edit field's rule and the member it fills.
struct CalculatorDialog::FieldBinding {
    EditFieldRule rule;
    // The member's type decides how the field is converted; HoldsWholeNumber answers by testing
    // which alternative is held.
    std::variant<std::int32_t CalculatorDialog::*, double CalculatorDialog::*> member;

    // Yields a pointer into the given dialog, so an exchange through it writes the member directly
    // and must not outlive the dialog.
    FieldValue In(CalculatorDialog& dialog) const
    {
        return std::visit([&dialog](auto pointer) -> FieldValue { return &(dialog.*pointer); }, member);
    }
};

namespace {

// The line labels of an item need consecutive identifiers, because the position is added to the
// first one.
constexpr std::array<int, kItemCount> kFirstLineIds{IDC_WEAPON_LINE_1, IDC_SECONDARY_LINE_1, IDC_EMBLEM_LINE_1};
// m_aCombo index -> list.
constexpr std::array<int, 3> kComboIds{IDC_IED_FIRST_COMBO, IDC_BOSS_FIRST_COMBO, IDC_BOSS_TRAILING_COMBO};

// The window as a transfer that must not show anything sees it: texts are
// read from the real window, and the field a failing transfer would focus is
// noted instead of focused.
class QuietWindow : public DialogWindow {
public:
    explicit QuietWindow(DialogWindow& window) : m_window(window) {}

    // 0 means that no field was focused, so no edit field may have the identifier 0.
    int FailedField() const { return m_failedField; }

    std::u16string GetItemText(int id) const override { return m_window.GetItemText(id); }
    void SetItemText(int, std::u16string_view) override {}
    bool AddListEntry(int, std::u16string_view) override { return false; }
    void SelectListEntry(int, int) override {}
    std::u16string SelectedListText(int id) const override { return m_window.SelectedListText(id); }
    void CheckRadio(int) override {}
    void EnableItem(int, bool) override {}
    void ShowWarningMessage(std::u16string_view) override {}
    void FocusAndSelectAll(int id) override { m_failedField = id; }

private:
    DialogWindow& m_window;
    int m_failedField = 0;
};

} // namespace

// Transfer order; the first failing field ends a transfer.
std::span<const CalculatorDialog::FieldBinding> CalculatorDialog::FieldBindings()
{
    // Static, so that the returned span and the rule addresses handed out by FindFieldRule stay
    // valid after the call.
    static const FieldBinding bindings[] = {
        {{IDC_BOSS_DAMAGE_EDIT, 0, 2000, IDP_PARSE_INT, IDP_PARSE_INT_RANGE}, &CalculatorDialog::m_nBossDamage},
        {{IDC_ATTACK_EDIT, 0, 1000, IDP_PARSE_INT, IDP_PARSE_INT_RANGE}, &CalculatorDialog::m_nAttackPercent},
        {{IDC_IGNORE_DEFENSE_EDIT, 0.0, 100.0, IDP_PARSE_REAL, IDP_PARSE_REAL_RANGE},
         &CalculatorDialog::m_dIgnoreDefense},
        {{IDC_MONSTER_DEFENSE_EDIT, 0, 1000, IDP_PARSE_INT, IDP_PARSE_INT_RANGE},
         &CalculatorDialog::m_nMonsterDefense},
    };
    return bindings;
}

const EditFieldRule* CalculatorDialog::FindFieldRule(int controlId)
{
    for (const FieldBinding& binding : FieldBindings()) {
        // The loop variable must stay a reference: a copy would make the returned address dangle.
        if (binding.rule.controlId == controlId)
            return &binding.rule;
    }
    return nullptr;
}

std::vector<int> CalculatorDialog::FieldIds()
{
    std::vector<int> ids;
    for (const FieldBinding& binding : FieldBindings())
        ids.push_back(binding.rule.controlId);
    return ids;
}

bool CalculatorDialog::HoldsWholeNumber(int controlId)
{
    for (const FieldBinding& binding : FieldBindings()) {
        // The ignore-defense field is bound to a double and gives false. An identifier outside the
        // table gives false too, so false alone does not prove a decimal field.
        if (binding.rule.controlId == controlId)
            return std::holds_alternative<std::int32_t CalculatorDialog::*>(binding.member);
    }
    return false;
}

int CalculatorDialog::FirstFieldThatFails()
{
    // The real window stays behind the wrapper, so the dry run reads what the player typed while
    // messages, focus changes and writes are swallowed.
    QuietWindow window(Window());
    DataExchange dx(window, true);
    for (const FieldBinding& binding : FieldBindings()) {
        // Scratch members of the binding's type take the converted values.
        std::int32_t wholeNumber = 0;
        double real = 0.0;
        // Both arms are wrapped in FieldValue because the two pointer types have no common type
        // for the conditional operator.
        const FieldValue scratch = HoldsWholeNumber(binding.rule.controlId) ? FieldValue(&wholeNumber)
                                                                            : FieldValue(&real);
        // The loop does not break at a failure; as in DoDataExchange, stopping after the first one
        // is left to the DataExchange.
        dx.ExchangeEditField(binding.rule, scratch);
    }
    return window.FailedField();
}

bool CalculatorDialog::UpdateData(bool bSaveAndValidate)
{
    DataExchange dx(Window(), bSaveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CalculatorDialog::DoDataExchange(DataExchange& dx)
{
    // The lists go first, so they are already bound when an edit field later fails the transfer.
    for (std::size_t i = 0; i < m_aCombo.size(); ++i)
        dx.ExchangeList(kComboIds[i], m_aCombo[i]);
    for (const FieldBinding& binding : FieldBindings())
        dx.ExchangeEditField(binding.rule, binding.In(*this));
}

bool CalculatorDialog::InitDialogControls()
{
    for (const ListEntry& entry : FindDialogTemplate(IDD)->listEntries) {
        // This return comes before the transfer that binds the lists, so SelectInitialChoices must
        // not follow a false result.
        if (!Window().AddListEntry(entry.controlId, Utf16Text(entry.text)))
            return false;
    }
    // Puts the members' defaults into the fields, such as 300 for the monster defense, and binds
    // the lists.
    UpdateData(false);
    return true;
}

void CalculatorDialog::SelectInitialChoices()
{
    // Selecting this way notifies nobody; the magnitudes' defaults equal entry 0.
    for (ComboBox& combo : m_aCombo)
        combo.SetCurSel(0);
    // Only the button changes here; m_nJob already starts as OtherJob.
    Window().CheckRadio(IDC_JOB_OTHER);
}

void CalculatorDialog::OnBnClickedCalculate()
{
    RunCalculateCommand();
}

bool CalculatorDialog::RunCalculateCommand()
{
    // A transfer that stopped early leaves members that differ from the
    // screen, whether the field held no number or one out of range: never
    // calculate with them.
    if (!UpdateData(true) || !StatsInRange()) {
        // m_aLayout is not cleared, so LastBestLayout still returns the layout of the last
        // successful calculation while the labels are reset.
        ShowResetTexts();
        return false;
    }

    const CalculationResult result = FindBestLayout(LastInputs(), LastValues());

    ShowResultTexts(FormatResultTexts(result));

    m_aLayout = result.aBestLayout;
    const std::span<const PotentialLineKind, kLayoutSize> layout(m_aLayout);
    // An item's lines lie side by side in the layout: with three lines per item, item 1 takes
    // indices 3 to 5 and item 2 takes 6 to 8.
    for (int item = 0; item < kItemCount; ++item)
        ShowItemLines(layout.subspan(kLinesPerItem * item).first<kLinesPerItem>(), kFirstLineIds[item]);
    // Called last, so that an override finds the members, the layout and the labels already
    // updated.
    OnCalculationShown();
    return true;
}

// Goes through the edit fields instead of the members, so the stats meet the same validation as
// typed ones. Monster defense, job and magnitudes stay as the window has them. After a false
// result the new texts remain in the fields.
bool CalculatorDialog::EnterStats(const StatTotals& stats)
{
    Window().SetItemText(IDC_BOSS_DAMAGE_EDIT, Utf16Text(FormatIntegerField(stats.nBossDamage)));
    Window().SetItemText(IDC_ATTACK_EDIT, Utf16Text(FormatIntegerField(stats.nAttackPercent)));
    Window().SetItemText(IDC_IGNORE_DEFENSE_EDIT, Utf16Text(ShortestDecimalText(stats.dIgnoreDefense)));
    return RunCalculateCommand();
}

// Copies the members as they stand: the stats change only with a transfer, the job with each click
// on a radio button.
CalculationInputs CalculatorDialog::LastInputs() const
{
    CalculationInputs inputs;
    inputs.nBossDamage = m_nBossDamage;
    inputs.nAttackPercent = m_nAttackPercent;
    inputs.dIgnoreDefense = m_dIgnoreDefense;
    inputs.nMonsterDefense = m_nMonsterDefense;
    inputs.nJob = m_nJob;
    return inputs;
}

LineValues CalculatorDialog::LastValues() const
{
    LineValues values;
    values.nBossFirstLine = m_nBossFirstLine;
    values.nBossTrailingLine = m_nBossTrailingLine;
    values.nIgnoreDefenseFirstLine = m_nIgnoreDefenseFirstLine;
    return values;
}

void CalculatorDialog::ShowItemLines(std::span<const PotentialLineKind, kLinesPerItem> pItemLines,
                                     int nFirstLineId)
{
    // The values are matched by position, so their order must follow the order of LineValues'
    // fields.
    const LineValues values{m_nBossFirstLine, m_nBossTrailingLine, m_nIgnoreDefenseFirstLine};
    for (int position = 0; position < kLinesPerItem; ++position) {
        Window().SetItemText(nFirstLineId + position,
                                Utf16Text(FormatLineText(pItemLines[position], position, values)));
    }
}

// Checks the converted members, not the texts. RunCalculateCommand reaches it only after a
// successful transfer and shows no message of its own when it fails.
bool CalculatorDialog::StatsInRange()
{
    for (const FieldBinding& binding : FieldBindings()) {
        if (!IsInRange(binding.rule, binding.In(*this)))
            return false;
    }
    return true;
}

void CalculatorDialog::ShowResultTexts(const ResultTexts& texts)
{
    // The labels must be numbered consecutively in the order of the texts: with the first at 1012,
    // texts[3] goes to 1015.
    for (int i = 0; i < kResultTextCount; ++i)
        Window().SetItemText(IDC_RESULT_GAIN + i, Utf16Text(texts[i]));
}

void CalculatorDialog::ShowResetTexts()
{
    ShowResultTexts(ResetResultTexts());
    for (int item = 0; item < kItemCount; ++item) {
        for (int position = 0; position < kLinesPerItem; ++position) {
            Window().SetItemText(kFirstLineIds[item] + position,
                                 Utf16Text(ResetLineText(static_cast<ItemKind>(item), position)));
        }
    }
}

// The arguments of these three handlers index m_aCombo in the order of kComboIds, which starts
// with the ignore-defense list.
void CalculatorDialog::OnCbnSelchangeIgnoreDefenseFirst() { m_nIgnoreDefenseFirstLine = SelectedMagnitude(0); }

void CalculatorDialog::OnCbnSelchangeBossFirst() { m_nBossFirstLine = SelectedMagnitude(1); }

void CalculatorDialog::OnCbnSelchangeBossTrailing() { m_nBossTrailingLine = SelectedMagnitude(2); }

// Stores the job only; the next calculation picks it up through LastInputs.
void CalculatorDialog::OnBnClickedJobZero() { m_nJob = JobKind::Zero; }

void CalculatorDialog::OnBnClickedJobOther() { m_nJob = JobKind::OtherJob; }

// Reads the list through its binding, so the selection handlers may run only after the first
// transfer.
std::int32_t CalculatorDialog::SelectedMagnitude(int nCombo) const
{
    return ParseDecimalInteger(m_aCombo[nCombo].GetSelectedText()).value_or(0);
}

} // namespace tarvel
