#pragma once
// The calculator window on a web page: template 102 drawn into the page,
// the controls' events routed to the shared handlers, the key rules carried
// out, and the inputs of each calculation kept in the address's fragment;
// under the results, the chart of the best layout across monster defenses.

#include "calculator_dialog.h"
#include "defense_chart_view.h"
#include "page_dialog.h"
#include "page_dialog_window.h"
#include "reroll_plan_dialog.h"
#include "setup_link.h"
#include "system_command.h"

#include <optional>
#include <vector>

class CTarvelDlg : public tarvel::web::PageDialog, public tarvel::CalculatorDialog {
public:
    CTarvelDlg();

    // With a fragment in the address: fills the controls from it, and
    // calculates when every field then transfers; values that the controls
    // would not take leave the controls as they are. Opening a link never
    // shows a message.
    void OpenSetupLink();

    // The player's own lines (CurrentLines), once the comparison window has
    // been used or a link has given them; the address keeps them while they
    // are legal for the job of the shown results. The window opens only on
    // shown results, so setting them rewrites the address at once.
    void SetCurrentLines(const tarvel::PotentialLayout& layout);

protected:
    tarvel::DialogWindow& Window() override { return m_window; }
    bool OnInitDialog() override;
    void OnCommand(int id, tarvel::web::Notification code) override;
    // Escape does nothing, Enter presses the focused button or is the accept
    // command; F1 is left to the browser.
    tarvel::KeyAction KeyActionOf(const tarvel::KeyDown& key) const override
    {
        return tarvel::MainWindowKeyAction(key);
    }
    // The accept command, issued by Enter outside the push buttons: it
    // neither transfers nor closes.
    void OnOK() override {}
    // Enter in a field presses "계산하기", as a web form's Enter submits it
    // and a phone keyboard's Go key does; the windows leave Enter there alone.
    void OnAcceptKey(int targetId) override;
    void OnCalculationShown() override;

private:
    // The command of the button "잠재능력 비교...", the system menu's.
    static constexpr int kCompareCommand = static_cast<int>(tarvel::IDM_COMPAREBOX);
    // The page's own button "링크 복사", which no desktop window has.
    static constexpr int kCopyLinkCommand = 0x7F10;

    void OnBnClickedAbout();
    // The calculate command; the chart goes with results that did not come.
    bool Calculate();
    void OnCompareBox();
    // The inputs of the shown results, the current lines and the plan
    // window's fields, into the address.
    void WriteSetupLink();
    // "계산하기" as the user presses it: the failing field is marked for
    // assistive technology, and the results come into view.
    void OnCalculateCommand();
    // aria-invalid on the field a transfer stops at (0: none), off on those
    // it converts.
    void MarkFailingField(int failing);

    bool m_userCalculation = false;

    tarvel::web::PageDialogWindow m_window{*this};
    tarvel::web::DefenseChartView m_chart{*this};
    // The re-roll plan window's fields, from the address or as the last plan
    // window left them; the address keeps them while they give a plan.
    tarvel::PlanFieldTexts m_planFields;
    // What the address last took of them.
    std::vector<tarvel::web::LinkValue> m_planLink;
};
