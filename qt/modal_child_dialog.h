#pragma once
// A window the main window opens modally over itself (the about box, the
// comparison window): built from its template, centred, frame and all, over
// the main window before it appears. "확인" and Enter (its default button)
// accept; Escape with any modifier held and the caption's close button
// cancel. The help key is the application's (CTarvelApp).

#include <QDialog>

class ModalChildDialog : public QDialog {
    Q_OBJECT

public:
    ModalChildDialog(int templateId, QWidget* pParent);

protected:
    // Carries out the about box's key rules.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
};
