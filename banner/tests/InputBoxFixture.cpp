#include "banner/tests/InputBoxFixture.h"

#include "services/settings/ProgramSettings.h"

namespace inputboxtest {

using namespace rg_Orvane_MingLingJi;

BOOL PersonSeams::GetOpenFileNameW(OPENFILENAMEW* request) {
    ++dialogs;
    dialogOwner = request->hwndOwner;
    if (chosen.empty()) return FALSE;
    // One path: it alone. Several: the dialog gives their folder and names.
    std::wstring answer;
    if (chosen.size() == 1) {
        answer = chosen.front() + L'\0';
        // Offset of the file name: 5 for C:\a\b.txt.
        request->nFileOffset = static_cast<WORD>(chosen.front().rfind(L'\\') + 1);
    } else {
        // Taken from the first path alone, so all chosen paths must share that folder.
        const std::wstring folder = chosen.front().substr(0, chosen.front().rfind(L'\\'));
        answer = folder + L'\0';
        for (const std::wstring& path : chosen) answer += path.substr(folder.size() + 1) + L'\0';
        request->nFileOffset = static_cast<WORD>(folder.size() + 1);
    }
    answer += L'\0';
    // Counts the closing NULs too; an answer too long leaves the buffer untouched.
    if (answer.size() > request->nMaxFile) return FALSE;
    answer.copy(request->lpstrFile, answer.size());
    return TRUE;
}

SHORT PersonSeams::GetAsyncKeyState(int key) {
    if (key == VK_CONTROL) return ctrl ? SHORT(0x8000) : 0;
    if (key == VK_MENU) return alt ? SHORT(0x8000) : 0;
    return 0;
}

void InputBoxTest::SetUp() {
    ASSERT_FALSE(Box().HasWindow());
    rg_QuanJuPeiZhi.rg_ShanChuPeiZhiXiang(kSection, L"");
}

void InputBoxTest::TearDown() {
    Box().DestroyNativeWindow();
    rg_QuanJuPeiZhi.rg_ShanChuPeiZhiXiang(kSection, L"");
    rg_QuanJuPeiZhi.rg_DangQianJie.clear();
}

void Click(rg_OrvaneAnNiu1& button) {
    HWND surface = button.rg_XianShiBan.Hwnd();
    ASSERT_NE(surface, nullptr);
    SendMessageW(surface, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // The press may already have closed the box and its button.
    if (IsWindow(surface)) SendMessageW(surface, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

void PressEscape() {
    HWND text = rg_QuanJuShuRuKuang().rg_WenBenKuang.Hwnd();
    ASSERT_NE(text, nullptr);
    // Posted, so it comes through the box's loop and its pre-translate step.
    PostMessageW(text, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
}

bool ShownOnScreen(HWND window) { return window && IsWindowVisible(window); }

}  // namespace inputboxtest
