// Steps that run on timer ticks of this thread while the input box's show
// waits in its own loop: each step runs once a tick until it reports done.
// A box still open after the script's time limit is destroyed, so a test
// fails instead of hanging in the show.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace inputboxtest {

using Step = std::function<bool()>;

// A step that does something once.
Step Do(std::function<void()> action);
// A step that waits until the condition holds.
Step WaitFor(std::function<bool()> condition);

class ShowScript {
public:
    explicit ShowScript(std::vector<Step> steps, DWORD timeLimitMs = 20000);
    ~ShowScript();
    ShowScript(const ShowScript&) = delete;
    ShowScript& operator=(const ShowScript&) = delete;

    // Every step ran to its end (not cut short by the time limit).
    bool Finished() const { return !m_timedOut && m_next == m_steps.size(); }
    bool TimedOut() const { return m_timedOut; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void RunSteps();

    std::vector<Step> m_steps;
    size_t m_next = 0;
    DWORD m_start = 0;
    DWORD m_limit = 0;
    bool m_running = false;
    bool m_timedOut = false;
    UINT_PTR m_timer = 0;
};

}  // namespace inputboxtest
