#pragma once
// The calculator window on a web page: template 102 drawn into the page,
// the controls' events routed to the shared handlers, the key rules carried
// out, and the inputs of each calculation kept in the address's fragment;
// under the results, the chart of the best layout across monster defenses.

#include "calculator_dialog.h"
#include "defense_chart_view.h"
#include "page_dialog.h"
#include "page_dialog_window.h"

class CTarvelDlg : public tarvel::web::PageDialog, public tarvel::CalculatorDialog {
public:
    CTarvelDlg();

    // With a fragment in the address: fills the controls from it and
    // calculates; values that the controls would not take leave the controls
    // as they are.
    void OpenSetupLink();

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
    void OnCalculationShown() override;

private:
    void OnBnClickedAbout();
    // The calculate command; the chart goes with results that did not come.
    void Calculate();

    tarvel::web::PageDialogWindow m_window{*this};
    tarvel::web::DefenseChartView m_chart{*this};
};
