#pragma once
// The calculator window: it owns every piece of the calculator's state.

#include "layout_search.h"
#include "potential_layout.h"
#include "resource_ids.h"

#include <QDialog>
#include <QIcon>

#include <array>
#include <cstdint>
#include <span>

class QComboBox;

namespace tarvel {
class DataExchange;
}

class CTarvelDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int IDD = tarvel::IDD_TARVEL_DIALOG;

    explicit CTarvelDlg(QWidget* pParent = nullptr);
    ~CTarvelDlg() override;

    // true: edit fields to members with validation, stopping at the first
    // failing field after its message; false: members to edit fields.
    bool UpdateData(bool bSaveAndValidate = true);

protected:
    virtual void DoDataExchange(tarvel::DataExchange& dx);
    virtual bool OnInitDialog();
    // Sees each event of the window and of its controls before they do;
    // true consumes it.
    virtual bool PreTranslateMessage(QObject* pTarget, QEvent* pMsg);
    // The accept command, issued by Enter outside the push buttons.
    virtual void OnOK();
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray& eventType, void* pMessage, qintptr* pResult) override;
#endif

private:
    // True when the command is the window's own, the about entry; any other
    // is left to the platform's default processing.
    bool OnSysCommand(std::uint32_t nID);
    void OnBnClickedAbout();
    struct FieldBinding;
    static std::span<const FieldBinding> FieldBindings();

    void OnBnClickedCalculate();
    void ShowItemLines(std::span<const tarvel::PotentialLineKind, tarvel::kLinesPerItem> pItemLines,
                       int nFirstLineId);
    void OnCbnSelchangeIgnoreDefenseFirst();
    void OnCbnSelchangeBossFirst();
    void OnCbnSelchangeBossTrailing();
    void OnBnClickedJobZero();
    void OnBnClickedJobOther();

    bool StatsInRange();
    void ShowResetTexts();
    // The integer in the selected entry of a list, 0 without digits.
    std::int32_t SelectedMagnitude(int nCombo) const;
    void SetDlgItemText(int nId, const QString& text);

    QIcon m_hIcon;
    std::array<QComboBox*, 3> m_aCombo{};
    std::int32_t m_nBossFirstLine = 40;
    std::int32_t m_nBossTrailingLine = 30;
    std::int32_t m_nIgnoreDefenseFirstLine = 40;
    std::int32_t m_nBossDamage = 0;
    std::int32_t m_nAttackPercent = 0;
    std::int32_t m_nMonsterDefense = 300;
    double m_dIgnoreDefense = 66.67;
    tarvel::JobKind m_nJob = tarvel::JobKind::OtherJob;
    tarvel::PotentialLayout m_aLayout{};
};
