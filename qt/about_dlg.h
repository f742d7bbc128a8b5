#pragma once
// The about box: the icon, the program with its maker, the rights notice and
// the button "확인".

#include "modal_box.h"
#include "resource_ids.h"

class CAboutDlg : public tarvel::ModalBox {
    Q_OBJECT

public:
    static constexpr int IDD = tarvel::IDD_ABOUTBOX;

    // Modal to pParent, over which it opens centred.
    explicit CAboutDlg(QWidget* pParent = nullptr) : ModalBox(IDD, pParent) {}
};
