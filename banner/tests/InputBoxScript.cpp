#include "banner/tests/InputBoxScript.h"

#include "banner/inputbox/InputBox.h"

namespace inputboxtest {

namespace {
ShowScript* g_script = nullptr;  // the one running; not owned
constexpr UINT kTickMs = 20;
}  // namespace

Step Do(std::function<void()> action) {
    return [action] {
        action();
        return true;
    };
}

Step WaitFor(std::function<bool()> condition) { return condition; }

ShowScript::ShowScript(std::vector<Step> steps, DWORD timeLimitMs)
    : m_steps(std::move(steps)), m_start(GetTickCount()), m_limit(timeLimitMs) {
    g_script = this;
    m_timer = SetTimer(nullptr, 0, kTickMs, &ShowScript::Tick);
}

ShowScript::~ShowScript() {
    if (m_timer) KillTimer(nullptr, m_timer);
    if (g_script == this) g_script = nullptr;
}

void CALLBACK ShowScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_script) g_script->RunSteps();
}

void ShowScript::RunSteps() {
    // A step that waits in a loop of its own (a dialog, a Unix command) lets
    // ticks through: they must not start the next step inside it.
    if (m_running) return;
    m_running = true;
    while (m_next < m_steps.size() && m_steps[m_next]()) ++m_next;
    rg_Orvane_MingLingJi::rg_OrvaneShuRuKuangLei& box = rg_Orvane_MingLingJi::rg_QuanJuShuRuKuang();
    if (box.HasWindow() && GetTickCount() - m_start > m_limit) {
        m_timedOut = true;
        m_next = m_steps.size();
        box.DestroyNativeWindow();
    }
    m_running = false;
}

}  // namespace inputboxtest
