#include "tarvel_dlg.h"

#include "about_dlg.h"
#include "compare_dlg.h"
#include "dialog_builder.h"
#include "icon_resource.h"
#include "key_events.h"
#include "system_menu.h"
#include "sweep_dlg.h"
#include "system_command.h"
#include "window_centring.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

using namespace tarvel;

CTarvelDlg::CTarvelDlg(QWidget* pParent)
    : QDialog(pParent), m_hIcon(LoadIconResource(IDR_MAINFRAME))
{
    BuildDialog(*this, *FindDialogTemplate(IDD));
    FilterDialogEvents(*this, *this);

    connect(FindControl<QPushButton>(*this, IDC_ABOUT), &QPushButton::clicked, this,
            &CTarvelDlg::OnBnClickedAbout);
    connect(FindControl<QPushButton>(*this, IDC_CALCULATE), &QPushButton::clicked, this,
            [this] { OnBnClickedCalculate(); });
    connect(FindControl<QPushButton>(*this, IDC_COMPARE), &QPushButton::clicked, this, &CTarvelDlg::OnCompare);
    connect(FindControl<QPushButton>(*this, IDC_SWEEP), &QPushButton::clicked, this, &CTarvelDlg::OnSweepBox);
    connect(FindControl<QComboBox>(*this, IDC_IED_FIRST_COMBO), &QComboBox::activated, this,
            [this] { OnCbnSelchangeIgnoreDefenseFirst(); });
    connect(FindControl<QComboBox>(*this, IDC_BOSS_FIRST_COMBO), &QComboBox::activated, this,
            [this] { OnCbnSelchangeBossFirst(); });
    connect(FindControl<QComboBox>(*this, IDC_BOSS_TRAILING_COMBO), &QComboBox::activated, this,
            [this] { OnCbnSelchangeBossTrailing(); });
    connect(FindControl<QRadioButton>(*this, IDC_JOB_ZERO), &QRadioButton::clicked, this,
            [this] { OnBnClickedJobZero(); });
    connect(FindControl<QRadioButton>(*this, IDC_JOB_OTHER), &QRadioButton::clicked, this,
            [this] { OnBnClickedJobOther(); });

    OnInitDialog();
}

CTarvelDlg::~CTarvelDlg() = default;

bool CTarvelDlg::OnInitDialog()
{
    InitDialogControls();
    AppendSystemMenuEntries(*this, [this](std::uint32_t nID) { OnSysCommand(nID); });
    setWindowIcon(m_hIcon);
    SelectInitialChoices();
    FindControl(*this, IDC_BOSS_DAMAGE_EDIT)->setFocus(Qt::OtherFocusReason);
    return true;
}

// Help requests are the application's (CTarvelApp); everything the key rules
// leave alone goes on as usual. An open list is a window of its own, so
// Escape still closes it.
bool CTarvelDlg::PreTranslateMessage(QObject* pTarget, QEvent* pMsg)
{
    const std::optional<KeyDown> key = KeyDownOf(*pMsg, pTarget);
    if (!key)
        return false;
    switch (MainWindowKeyAction(*key)) {
    case KeyAction::Swallow:
        return true;
    case KeyAction::PressFocusedButton:
        // The buttons are no auto-default buttons, so Enter reaches the one
        // that has the focus only this way.
        static_cast<QPushButton*>(pTarget)->click();
        return true;
    case KeyAction::Accept:
        OnOK();
        return true;
    default:
        return false;
    }
}

// Neither transfers nor closes: Enter in a field must change nothing.
void CTarvelDlg::OnOK() {}

bool CTarvelDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    return PreTranslateMessage(pWatched, pEvent) || QDialog::eventFilter(pWatched, pEvent);
}

void CTarvelDlg::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    if (!pEvent->spontaneous())
        CentreBeforeShowing(*this);
}

bool CTarvelDlg::OnSysCommand(std::uint32_t nID)
{
    switch (SystemCommandOf(nID)) {
    case IDM_ABOUTBOX:
        OnBnClickedAbout(); // the same box as the button's
        return true;
    case IDM_COMPAREBOX:
        OnCompare();
        return true;
    case IDM_SWEEPBOX:
        OnSweepBox();
        return true;
    default:
        return false;
    }
}

// On a fresh calculation, or not at all: a failed one has shown its message
// and put the focus in the field.
void CTarvelDlg::OnCompare()
{
    if (!RunCalculateCommand())
        return;
    CCompareDlg dlgCompare(LastInputs(), LastValues(), m_aLayout, this, this);
    dlgCompare.exec();
}

void CTarvelDlg::OnBnClickedAbout()
{
    CAboutDlg dlgAbout(this);
    dlgAbout.exec();
}

// The table needs a fresh calculation: a refused one shows its message and
// opens nothing.
void CTarvelDlg::OnSweepBox()
{
    if (!RunCalculateCommand())
        return;
    CSweepDlg dlgSweep(LastInputs(), LastValues(), this);
    dlgSweep.exec();
}
