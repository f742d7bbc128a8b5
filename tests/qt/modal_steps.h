#pragma once
// Acts on windows that open modally or as pop-ups while the test itself is
// held in the call that opened them (exec(), a menu, a nested modal loop).
// Each step waits until a window of its type is the open pop-up or the active
// modal window, then runs once; steps run in the order they were added. A
// step may open another window and wait in its modal loop: the next step can
// act on that one, never on a window that a running step still acts on.

#include <QApplication>
#include <QWidget>

#include <QList>
#include <QPointer>

#include <deque>
#include <functional>

class ModalSteps {
public:
    ModalSteps();
    ~ModalSteps();

    template <class Window>
    void Then(std::function<void(Window&)> action)
    {
        m_steps.push_back([action](QWidget& window) {
            auto* typed = qobject_cast<Window*>(&window);
            if (!typed)
                return false;
            action(*typed);
            return true;
        });
    }

    bool AllDone() const { return m_steps.empty(); }

private:
    void Schedule();
    void Poll();

    QObject m_context; // ends the polls when destroyed
    std::deque<std::function<bool(QWidget&)>> m_steps;
    QList<QPointer<QWidget>> m_busy;
};
