/*
 * Runs the calculator window: builds it from a dialog template, connects its controls and shows
 * the best layout for the entered stats. Radio buttons and lists write their members at once,
 * while the edit fields reach theirs only through UpdateData(true), which Calculate runs first.
 * Calculate then hands copies of the members to FindBestLayout and fills the labels, or shows
 * reset texts when a check fails. FieldBindings is the one table behind both the transfer and the
 * later range check. Events of the window and its direct children pass through eventFilter, where
 * Escape and Enter are taken out.
 */
#include "tarvel_dlg.h"

#include "about_dlg.h"
#include "about_menu.h"
#include "data_exchange.h"
#include "dialog_builder.h"
#include "field_text.h"
#include "icon_resource.h"
#include "dialog_keys.h"
#include "result_text.h"
#include "system_command.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <variant>

using namespace tarvel;

// An edit field's rule and the member it fills.
struct CTarvelDlg::FieldBinding {
    EditFieldRule rule;
    std::variant<std::int32_t CTarvelDlg::*, double CTarvelDlg::*> member;

    // Applies the stored member pointer to one window, so the shared static table can serve any
    // instance.
    FieldValue In(CTarvelDlg& dialog) const
    {
        return std::visit([&dialog](auto pointer) -> FieldValue { return &(dialog.*pointer); }, member);
    }
};

namespace {

constexpr std::array<int, kItemCount> kFirstLineIds{IDC_WEAPON_LINE_1, IDC_SECONDARY_LINE_1, IDC_EMBLEM_LINE_1};
// m_aCombo index -> list.
constexpr std::array<int, 3> kComboIds{IDC_IED_FIRST_COMBO, IDC_BOSS_FIRST_COMBO, IDC_BOSS_TRAILING_COMBO};

} // namespace

// Transfer order; the first failing field ends a transfer.
std::span<const CTarvelDlg::FieldBinding> CTarvelDlg::FieldBindings()
{
    // Static because the returned span only refers to the array and must stay valid after the
    // return.
    static const FieldBinding bindings[] = {
        {{IDC_BOSS_DAMAGE_EDIT, 0, 2000, IDP_PARSE_INT, IDP_PARSE_INT_RANGE}, &CTarvelDlg::m_nBossDamage},
        {{IDC_ATTACK_EDIT, 0, 1000, IDP_PARSE_INT, IDP_PARSE_INT_RANGE}, &CTarvelDlg::m_nAttackPercent},
        {{IDC_IGNORE_DEFENSE_EDIT, 0.0, 100.0, IDP_PARSE_REAL, IDP_PARSE_REAL_RANGE}, &CTarvelDlg::m_dIgnoreDefense},
        {{IDC_MONSTER_DEFENSE_EDIT, 0, 1000, IDP_PARSE_INT, IDP_PARSE_INT_RANGE}, &CTarvelDlg::m_nMonsterDefense},
    };
    return bindings;
}

CTarvelDlg::CTarvelDlg(QWidget* pParent)
    : QDialog(pParent), m_hIcon(LoadIconResource(IDR_MAINFRAME))
{
    BuildDialog(*this, *FindDialogTemplate(IDD));
    installEventFilter(this);
    // A filter on the window alone does not see events sent to its controls, so each direct child
    // gets it too.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->installEventFilter(this);

    connect(FindControl<QPushButton>(*this, IDC_ABOUT), &QPushButton::clicked, this,
            &CTarvelDlg::OnBnClickedAbout);
    connect(FindControl<QPushButton>(*this, IDC_CALCULATE), &QPushButton::clicked, this,
            &CTarvelDlg::OnBnClickedCalculate);
    connect(FindControl<QComboBox>(*this, IDC_IED_FIRST_COMBO), &QComboBox::activated, this,
            &CTarvelDlg::OnCbnSelchangeIgnoreDefenseFirst);
    connect(FindControl<QComboBox>(*this, IDC_BOSS_FIRST_COMBO), &QComboBox::activated, this,
            &CTarvelDlg::OnCbnSelchangeBossFirst);
    connect(FindControl<QComboBox>(*this, IDC_BOSS_TRAILING_COMBO), &QComboBox::activated, this,
            &CTarvelDlg::OnCbnSelchangeBossTrailing);
    connect(FindControl<QRadioButton>(*this, IDC_JOB_ZERO), &QRadioButton::clicked, this,
            &CTarvelDlg::OnBnClickedJobZero);
    connect(FindControl<QRadioButton>(*this, IDC_JOB_OTHER), &QRadioButton::clicked, this,
            &CTarvelDlg::OnBnClickedJobOther);

    // Needs the controls built above. Called from the constructor, it runs this class's version
    // even if a derived class overrides it.
    OnInitDialog();
}

CTarvelDlg::~CTarvelDlg() = default;

bool CTarvelDlg::UpdateData(bool bSaveAndValidate)
{
    // A new object for each transfer starts without a failure, so an earlier failed transfer does
    // not block this one.
    DataExchange dx(*this, bSaveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CTarvelDlg::DoDataExchange(DataExchange& dx)
{
    // The lists are bound once, at the first transfer.
    for (std::size_t i = 0; i < m_aCombo.size(); ++i) {
        if (!m_aCombo[i])
            m_aCombo[i] = FindControl<QComboBox>(*this, kComboIds[i]);
    }
    for (const FieldBinding& binding : FieldBindings())
        dx.ExchangeEditField(binding.rule, binding.In(*this));
}

bool CTarvelDlg::OnInitDialog()
{
    AddListEntries(*this, *FindDialogTemplate(IDD));
    // Besides filling the fields, this first transfer binds m_aCombo, which the loop below
    // dereferences.
    UpdateData(false);

    AppendAboutMenuEntry(*this, [this](std::uint32_t nID) { OnSysCommand(nID); });
    setWindowIcon(m_hIcon);

    // Selecting this way notifies nobody; the magnitudes' defaults equal entry 0.
    for (QComboBox* combo : m_aCombo)
        combo->setCurrentIndex(0);
    // setChecked emits no clicked signal, so OnBnClickedJobOther does not run; the button matches
    // m_nJob only because that member starts as OtherJob.
    FindControl<QRadioButton>(*this, IDC_JOB_OTHER)->setChecked(true);

    FindControl(*this, IDC_BOSS_DAMAGE_EDIT)->setFocus(Qt::OtherFocusReason);
    return true;
}

// Only Escape and Enter are the window's own; every other event, the
// release of either key included, goes on as usual. An open list is a window
// of its own, so Escape still closes it.
bool CTarvelDlg::PreTranslateMessage(QObject* pTarget, QEvent* pMsg)
{
    // Swallowed here, the key never reaches QDialog, which would otherwise close the window on
    // Escape.
    if (IsEscapeKeyDown(*pMsg))
        return true;
    if (IsEnterKeyDown(*pMsg)) {
        // The buttons are no auto-default buttons, so Enter reaches the one
        // that has the focus only this way.
        if (auto* button = qobject_cast<QPushButton*>(pTarget))
            button->click();
        else
            OnOK();
        return true;
    }
    return false;
}

// Neither transfers nor closes: Enter in a field must change nothing.
void CTarvelDlg::OnOK() {}

bool CTarvelDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    return PreTranslateMessage(pWatched, pEvent) || QDialog::eventFilter(pWatched, pEvent);
}

#ifdef Q_OS_WIN
bool CTarvelDlg::nativeEvent(const QByteArray& eventType, void* pMessage, qintptr* pResult)
{
    const std::optional<std::uint32_t> command = SystemCommandOf(pMessage);
    if (command && OnSysCommand(*command)) {
        *pResult = 0;
        // True tells Qt that the message is handled, with the zero above as its result, so default
        // processing is skipped.
        return true;
    }
    return QDialog::nativeEvent(eventType, pMessage, pResult);
}
#endif

bool CTarvelDlg::OnSysCommand(std::uint32_t nID)
{
    if (!IsAboutSystemCommand(nID))
        return false;
    OnBnClickedAbout(); // the same box as the button's
    return true;
}

void CTarvelDlg::OnBnClickedAbout()
{
    CAboutDlg dlgAbout(this);
    dlgAbout.exec();
}

void CTarvelDlg::OnBnClickedCalculate()
{
    // A transfer that stopped early leaves members that differ from the
    // screen, whether the field held no number or one out of range: never
    // calculate with them.
    if (!UpdateData(true) || !StatsInRange()) {
        // Can be reached without a warning: a not-a-number value passes the transfer's check but
        // fails StatsInRange.
        ShowResetTexts();
        return;
    }

    CalculationInputs inputs;
    inputs.nBossDamage = m_nBossDamage;
    inputs.nAttackPercent = m_nAttackPercent;
    inputs.dIgnoreDefense = m_dIgnoreDefense;
    inputs.nMonsterDefense = m_nMonsterDefense;
    inputs.nJob = m_nJob;
    LineValues values;
    values.nBossFirstLine = m_nBossFirstLine;
    values.nBossTrailingLine = m_nBossTrailingLine;
    values.nIgnoreDefenseFirstLine = m_nIgnoreDefenseFirstLine;
    const CalculationResult result = FindBestLayout(inputs, values);

    const ResultTexts texts = FormatResultTexts(result);
    // The result labels need consecutive ids from IDC_RESULT_GAIN on, in the order of the entries
    // in ResultTexts.
    for (int i = 0; i < kResultTextCount; ++i)
        SetDlgItemText(IDC_RESULT_GAIN + i, ResourceText(texts[i]));

    m_aLayout = result.aBestLayout;
    // Seen as one run of lines, kLinesPerItem for each item: with three lines per item, item 1
    // covers indices 3 to 5.
    const std::span<const PotentialLineKind, kLayoutSize> layout(m_aLayout);
    for (int item = 0; item < kItemCount; ++item)
        ShowItemLines(layout.subspan(kLinesPerItem * item).first<kLinesPerItem>(), kFirstLineIds[item]);
}

void CTarvelDlg::ShowItemLines(std::span<const PotentialLineKind, kLinesPerItem> pItemLines, int nFirstLineId)
{
    // These values are positional, so their order must follow LineValues: boss first line, boss
    // trailing line, ignore-defense first line.
    const LineValues values{m_nBossFirstLine, m_nBossTrailingLine, m_nIgnoreDefenseFirstLine};
    for (int position = 0; position < kLinesPerItem; ++position)
        SetDlgItemText(nFirstLineId + position, ResourceText(FormatLineText(pItemLines[position], position, values)));
}

// Checks the members, not the screen, so it says something about the fields only after
// UpdateData(true) has succeeded.
bool CTarvelDlg::StatsInRange()
{
    for (const FieldBinding& binding : FieldBindings()) {
        if (!IsInRange(binding.rule, binding.In(*this)))
            return false;
    }
    return true;
}

// Overwrites every result and line label, so no earlier result stays beside stats it was not
// computed from. Only the labels change; m_aLayout keeps its last layout.
void CTarvelDlg::ShowResetTexts()
{
    const ResultTexts texts = ResetResultTexts();
    for (int i = 0; i < kResultTextCount; ++i)
        SetDlgItemText(IDC_RESULT_GAIN + i, ResourceText(texts[i]));
    for (int item = 0; item < kItemCount; ++item) {
        for (int position = 0; position < kLinesPerItem; ++position)
            SetDlgItemText(kFirstLineIds[item] + position, ResourceText(ResetLineText(static_cast<ItemKind>(item), position)));
    }
}

// The argument is an index into m_aCombo, in the order of kComboIds. The handler only stores the
// magnitude; the labels keep their texts until the next calculation.
void CTarvelDlg::OnCbnSelchangeIgnoreDefenseFirst() { m_nIgnoreDefenseFirstLine = SelectedMagnitude(0); }

void CTarvelDlg::OnCbnSelchangeBossFirst() { m_nBossFirstLine = SelectedMagnitude(1); }

void CTarvelDlg::OnCbnSelchangeBossTrailing() { m_nBossTrailingLine = SelectedMagnitude(2); }

void CTarvelDlg::OnBnClickedJobZero() { m_nJob = JobKind::Zero; }

void CTarvelDlg::OnBnClickedJobOther() { m_nJob = JobKind::OtherJob; }

std::int32_t CTarvelDlg::SelectedMagnitude(int nCombo) const
{
    // Takes the number from the entry's text, not from its index, so the list entries themselves
    // define the possible magnitudes.
    return ParseDecimalInteger(Utf16View(m_aCombo[nCombo]->currentText())).value_or(0);
}

void CTarvelDlg::SetDlgItemText(int nId, const QString& text)
{
    // An id for which no label is found is passed over silently.
    if (auto* label = FindControl<QLabel>(*this, nId))
        label->setText(text);
}
