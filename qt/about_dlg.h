#pragma once
// The about box: the icon, the program with its maker, the rights notice and
// the button "확인".

#include "resource_ids.h"

#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int IDD = tarvel::IDD_ABOUTBOX;

    // Modal to pParent, over which it opens centred.
    explicit CAboutDlg(QWidget* pParent = nullptr);

protected:
    // Carries out the about box's key rules; the help key is the
    // application's (CTarvelApp).
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // Centres the box, frame and all, over the main window before it appears.
    void showEvent(QShowEvent* pEvent) override;
};
