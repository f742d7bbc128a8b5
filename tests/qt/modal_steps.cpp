#include "modal_steps.h"

#include <QTimer>

ModalSteps::ModalSteps() { Schedule(); }

ModalSteps::~ModalSteps() = default;

// A fresh timer for every poll: a timer does not fire again while its own
// handler runs, and a step's handler may run a modal loop for a long time.
void ModalSteps::Schedule()
{
    QTimer::singleShot(5, &m_context, [this] { Poll(); });
}

void ModalSteps::Poll()
{
    Schedule();
    if (m_steps.empty())
        return;
    QWidget* window = QApplication::activePopupWidget();
    if (!window) {
        window = QApplication::activeModalWidget();
        if (window && !window->isActiveWindow())
            window = nullptr;
    }
    if (!window || !window->isVisible() || m_busy.contains(window))
        return;
    // Taken off before it runs, so that a modal loop inside it can run the next.
    const auto step = m_steps.front();
    m_steps.pop_front();
    m_busy.append(window);
    const bool ran = step(*window);
    m_busy.removeAll(window);
    m_busy.removeAll(nullptr);
    if (!ran)
        m_steps.push_front(step);
}
