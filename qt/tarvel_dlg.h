#pragma once
// The calculator window in Qt: builds template 102, routes the controls'
// notifications to the shared handlers and carries out the key rules.

#include "calculator_dialog.h"
#include "qt_dialog_window.h"

#include <QDialog>
#include <QIcon>

#include <cstdint>

class CTarvelDlg : public QDialog, public tarvel::CalculatorDialog {
    Q_OBJECT

public:
    explicit CTarvelDlg(QWidget* pParent = nullptr);
    ~CTarvelDlg() override;

protected:
    tarvel::DialogWindow& Window() override { return m_window; }
    virtual bool OnInitDialog();
    // Sees each event of the window and of its controls before they do;
    // true consumes it.
    virtual bool PreTranslateMessage(QObject* pTarget, QEvent* pMsg);
    // The accept command, issued by Enter outside the push buttons.
    virtual void OnOK();
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // Centres the window, frame and all, before it first appears.
    void showEvent(QShowEvent* pEvent) override;

private:
    // True when the command is one of the window's own menu entries.
    bool OnSysCommand(std::uint32_t nID);
    void OnBnClickedAbout();
    // The comparison window, opened from the menu or the strip's button.
    void OnCompare();
    // The sweep window, opened from the menu or the strip's button.
    void OnSweepBox();

    QtDialogWindow m_window{*this};
    QIcon m_hIcon;
};
