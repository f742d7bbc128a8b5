#pragma once
// A box that the main window opens modally, built from its own template:
// modal to its parent, over which it opens centred. "확인" and Enter (its
// default button) accept; Escape with any modifier held and the caption's
// close button cancel. The help key is the application's (CTarvelApp).

#include <QDialog>

namespace tarvel {

class ModalBox : public QDialog {
    Q_OBJECT

public:
    ModalBox(int templateId, QWidget* pParent);

protected:
    // Carries out the box's key rules.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // Centres the box, frame and all, over the main window before it appears.
    void showEvent(QShowEvent* pEvent) override;
};

} // namespace tarvel
