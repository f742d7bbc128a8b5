#include "tarvel_dlg.h"

#include "about_dlg.h"
#include "compare_dlg.h"
#include "decimal_text.h"
#include "field_text.h"
#include "layout_notation.h"
#include "page_actions.h"
#include "page_functions.h"
#include "plan_link.h"
#include "setup_link.h"
#include "window_text.h"

#include <variant>

using namespace tarvel;
using namespace tarvel::web;

namespace {

// A setup link is far shorter; a longer fragment is no link of this page and
// is ignored as a whole.
constexpr int kMaxFragmentLength = 4096;

std::u16string Fragment()
{
    std::u16string text(kMaxFragmentLength, u'\0');
    const int length = tarvel_page_read_fragment(text.data(), kMaxFragmentLength);
    text.resize(length <= kMaxFragmentLength ? static_cast<std::size_t>(length) : 0);
    return text;
}

// Index of the list's entry with this text, -1 for none.
int EntryIndex(const DialogTemplate& dialogTemplate, int listId, std::string_view text)
{
    int index = 0;
    for (const ListEntry& entry : dialogTemplate.listEntries) {
        if (entry.controlId != listId)
            continue;
        if (entry.text == text)
            return index;
        ++index;
    }
    return -1;
}

// The field's value of a link's number, if the field takes it.
bool FieldTakes(int fieldId, const LinkValue& value)
{
    const EditFieldRule* rule = CalculatorDialog::FindFieldRule(fieldId);
    if (!rule)
        return false;
    if (value.target == LinkTarget::Integer) {
        std::optional<std::int32_t> number = ReadWholeNumber(value.text);
        return number && IsInRange(*rule, &*number);
    }
    std::optional<double> number = ReadDecimal(value.text);
    return number && IsInRange(*rule, &*number);
}

} // namespace

CTarvelDlg::CTarvelDlg() : PageDialog(IDD, "main") {}

bool CTarvelDlg::OnInitDialog()
{
    InitDialogControls();
    const std::u16string title = LoadWindowString(AFX_IDS_APP_TITLE);
    tarvel_page_set_title(title.data(), static_cast<int>(title.size()));
    SelectInitialChoices();
    // Where a desktop window has its menu entry, under the window.
    AddMenuAction(*this, kCompareCommand, IDS_COMPAREBOX);
    AddMenuAction(*this, kCopyLinkCommand, IDS_COPY_LINK);
    for (const int field : FieldIds())
        tarvel_page_set_number_field(Handle(), field, HoldsWholeNumber(field) ? 0 : 1);
    return true; // the focus goes to the first tab stop, field 1006
}

void CTarvelDlg::OnCommand(int id, Notification code)
{
    if (code == Notification::Clicked) {
        switch (id) {
        case IDC_ABOUT:
            OnBnClickedAbout();
            break;
        case IDC_CALCULATE:
            OnCalculateCommand();
            break;
        case IDC_JOB_ZERO:
            OnBnClickedJobZero();
            break;
        case IDC_JOB_OTHER:
            OnBnClickedJobOther();
            break;
        case kCompareCommand:
            OnCompareBox();
            break;
        case kCopyLinkCommand:
            CopySetupLink();
            break;
        }
    } else if (code == Notification::SelectionChanged) {
        switch (id) {
        case IDC_IED_FIRST_COMBO:
            OnCbnSelchangeIgnoreDefenseFirst();
            break;
        case IDC_BOSS_FIRST_COMBO:
            OnCbnSelchangeBossFirst();
            break;
        case IDC_BOSS_TRAILING_COMBO:
            OnCbnSelchangeBossTrailing();
            break;
        }
    }
}

bool CTarvelDlg::Calculate()
{
    MarkFailingField(FirstFieldThatFails());
    if (RunCalculateCommand())
        return true;
    m_chart.Hide();
    return false;
}

void CTarvelDlg::OnAcceptKey(int targetId)
{
    if (FindFieldRule(targetId))
        OnCommand(IDC_CALCULATE, Notification::Clicked);
}

// A field stays marked until a transfer converts it; a transfer stops at the
// first failing field and reads none after it.
void CTarvelDlg::MarkFailingField(int failing)
{
    for (const int field : FieldIds()) {
        tarvel_page_set_invalid(Handle(), field, field == failing ? 1 : 0);
        if (field == failing)
            break;
    }
}

void CTarvelDlg::OnCalculateCommand()
{
    m_userCalculation = true;
    Calculate();
    m_userCalculation = false;
}

void CTarvelDlg::OnBnClickedAbout()
{
    RunModal(std::make_unique<CAboutDlg>());
}

// The comparison window opens on fresh results, or not at all: a field that
// does not convert gets its message and the focus, as after "계산하기".
void CTarvelDlg::OnCompareBox()
{
    if (!Calculate())
        return;
    auto dialog = std::make_unique<CCompareDlg>(LastInputs(), LastValues(), m_aLayout, *this,
                                                [this](const PotentialLayout& lines) { SetCurrentLines(lines); },
                                                m_planFields, [this] { WriteSetupLink(); });
    StartAtCurrentLines(*dialog);
    RunModal(std::move(dialog));
}

// What a user could have chosen and typed, set as the user would set it; a
// link never reaches the transfer with a value it would refuse, so opening
// one shows no message.
void CTarvelDlg::OpenSetupLink()
{
    const std::u16string fragment = Fragment();
    if (fragment.empty())
        return;
    std::optional<PotentialLayout> currentLines;
    std::vector<LinkValue> planValues;
    for (const LinkValue& value : ReadSetupLink(fragment)) {
        if (value.target == LinkTarget::Odds || value.target == LinkTarget::Costs || value.controlId == IDC_PLAN_TARGET) {
            planValues.push_back(value);
            continue;
        }
        switch (value.target) {
        case LinkTarget::List:
            if (const int index = EntryIndex(Template(), value.controlId, value.text); index >= 0) {
                Window().SelectListEntry(value.controlId, index);
                OnCommand(value.controlId, Notification::SelectionChanged);
            }
            break;
        case LinkTarget::Job: {
            const int radio = JobRadioOf(value.text);
            Window().CheckRadio(radio);
            OnCommand(radio, Notification::Clicked);
            break;
        }
        case LinkTarget::Integer:
        case LinkTarget::Real:
            if (FieldTakes(value.controlId, value))
                Window().SetItemText(value.controlId, Utf16Text(value.text));
            break;
        case LinkTarget::Layout:
            currentLines = ParseLayout(value.text);
            break;
        case LinkTarget::Odds:
        case LinkTarget::Costs:
            break;
        }
    }
    // The plan window's values are judged for the job the link ends with.
    for (const LinkValue& value : planValues)
        TakePlanLinkValue(value, m_nJob, m_planFields);
    // Lines that the job of the link, or of the window, does not allow are
    // no player's lines.
    if (currentLines)
        KeepCurrentLines(*currentLines);
    // A field the link left alone may hold what the transfer refuses: the
    // link's values stay, and nothing is calculated or shown.
    if (FirstFieldThatFails() == 0)
        Calculate();
}

void CTarvelDlg::SetCurrentLines(const PotentialLayout& layout)
{
    if (KeepCurrentLines(layout))
        WriteSetupLink();
}

// The address and the chart follow the shown results.
void CTarvelDlg::OnCalculationShown()
{
    WriteSetupLink();
    m_chart.Show(LastInputs(), LastValues());
    if (m_userCalculation)
        tarvel_page_reveal_group(Handle(), IDC_RESULT_GAIN);
}

// The inputs that gave the shown results and the player's lines, so that the
// address reopens them.
void CTarvelDlg::WriteSetupLink()
{
    std::vector<LinkValue> values = {
        {IDC_IED_FIRST_COMBO, LinkTarget::List, FormatIntegerField(m_nIgnoreDefenseFirstLine)},
        {IDC_BOSS_FIRST_COMBO, LinkTarget::List, FormatIntegerField(m_nBossFirstLine)},
        {IDC_BOSS_TRAILING_COMBO, LinkTarget::List, FormatIntegerField(m_nBossTrailingLine)},
        {IDC_JOB_ZERO, LinkTarget::Job,
         std::string(JobLinkText(m_nJob == JobKind::Zero ? IDC_JOB_ZERO : IDC_JOB_OTHER))},
        {IDC_BOSS_DAMAGE_EDIT, LinkTarget::Integer, FormatIntegerField(m_nBossDamage)},
        {IDC_ATTACK_EDIT, LinkTarget::Integer, FormatIntegerField(m_nAttackPercent)},
        // The fewest digits that give the same double back, so the link
        // calculates with the very same bits.
        {IDC_IGNORE_DEFENSE_EDIT, LinkTarget::Real, ShortestDecimalText(m_dIgnoreDefense)},
        {IDC_MONSTER_DEFENSE_EDIT, LinkTarget::Integer, FormatIntegerField(m_nMonsterDefense)},
    };
    if (CurrentLines() && IsLegalLayout(*CurrentLines(), m_nJob))
        values.push_back({IDD_COMPARE_DIALOG, LinkTarget::Layout, FormatLayout(*CurrentLines())});
    if (std::optional<std::vector<LinkValue>> plan = PlanLinkValues(m_planFields, m_nJob))
        m_planLink = std::move(*plan);
    values.insert(values.end(), m_planLink.begin(), m_planLink.end());
    tarvel_page_replace_fragment(tarvel::web::WriteSetupLink(values).c_str());
}
