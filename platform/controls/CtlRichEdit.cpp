/*
 * Wraps the system's rich edit window. The setters here store their value in a member and also
 * send it to the window if there is one; several getters ask the window instead, since its state
 * can move on without the setters. Creation has two steps: rg_TianXieChuangJianCanShu turns
 * members into styles and holds back the text, then rg_ChuangJianHou sends the remaining settings
 * and the text after them. Text changes reach Changed through m_changeWatch.
 */
#include "platform/controls/CtlRichEdit.h"

#include <richedit.h>

#include "platform/paint/PainterSurface.h"
#include "platform/win/WinMessages.h"

namespace {
constexpr uint32_t kSystemBackground = 0xFFFFFFFF;
}

bool CRichEditBox::LoadLibraryOnce() {
    // From the system folder only: a RICHED20.DLL beside the program or in the
    // working folder is never loaded. Kept loaded for the process.
    static const HMODULE module = [] {
        wchar_t folder[MAX_PATH] = {};
        UINT length = GetSystemDirectoryW(folder, MAX_PATH);
        // GetSystemDirectoryW returns 0 on failure and the needed size when the buffer is too
        // small, so both cases leave the module null. The static keeps that result too: a failed
        // load is not tried again.
        if (length == 0 || length >= MAX_PATH) return static_cast<HMODULE>(nullptr);
        std::wstring path = std::wstring(folder, length) + L"\\RICHED20.DLL";
        return LoadLibraryW(path.c_str());
    }();
    return module != nullptr;
}

bool CRichEditBox::SetWordWrap(bool wrap) {
    m_wordWrap = wrap;
    // Line width 0 wraps at the window's edge, 1 practically never.
    return !HasWindow() || SendMessageW(Hwnd(), EM_SETTARGETDEVICE, 0, wrap ? 0 : 1) != 0;
}

bool CRichEditBox::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    return !HasWindow() || SendMessageW(Hwnd(), EM_SETREADONLY, readOnly, 0) != 0;
}

bool CRichEditBox::ReadOnly() const {
    if (!HasWindow()) return m_readOnly;
    return (GetWindowLongW(Hwnd(), GWL_STYLE) & ES_READONLY) != 0;
}

bool CRichEditBox::SetKeepSelection(bool keep) {
    m_keepSelection = keep;
    if (!HasWindow()) return true;
    // ECOOP_OR adds the one option bit and ECOOP_AND with its complement removes it, so the other
    // options stay as they are.
    SendMessageW(Hwnd(), EM_SETOPTIONS, keep ? ECOOP_OR : ECOOP_AND, keep ? ECO_NOHIDESEL : ~ECO_NOHIDESEL);
    return true;
}

bool CRichEditBox::KeepSelection() const {
    if (!HasWindow()) return m_keepSelection;
    return (SendMessageW(Hwnd(), EM_GETOPTIONS, 0, 0) & ECO_NOHIDESEL) != 0;
}

bool CRichEditBox::SetMaxLength(int length) {
    m_maxLength = length > 0 ? length : 0;
    if (HasWindow()) SendMessageW(Hwnd(), EM_EXLIMITTEXT, 0, m_maxLength);
    return true;
}

int CRichEditBox::MaxLength() const {
    if (!HasWindow()) return m_maxLength;
    return static_cast<int>(SendMessageW(Hwnd(), EM_GETLIMITTEXT, 0, 0));
}

bool CRichEditBox::SetBackgroundColor(uint32_t color) {
    m_background = color;
    if (!HasWindow()) return true;
    const bool system = color == kSystemBackground;
    // A nonzero wParam selects the system colour and makes the control ignore lParam.
    SendMessageW(Hwnd(), EM_SETBKGNDCOLOR, system, system ? 0 : ResolveColor(color));
    return true;
}

bool CRichEditBox::SetBorder(bool border) {
    m_border = border;
    if (!HasWindow()) return true;
    return border ? AddStyle(0, WS_EX_CLIENTEDGE) : RemoveStyle(WS_BORDER, WS_EX_CLIENTEDGE);
}

bool CRichEditBox::SetSelection(int start, int length) {
    m_selectionStart = start < 0 ? 0 : start;
    m_selectionLength = length < 0 ? -1 : length;
    ApplySelection();
    return true;
}

void CRichEditBox::ApplySelection() {
    if (!HasWindow()) return;
    // cpMax is an end position, not a length: start 3 with length 4 gives 3 to 7.
    CHARRANGE range{m_selectionStart, m_selectionLength < 0 ? -1 : m_selectionStart + m_selectionLength};
    SendMessageW(Hwnd(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

int CRichEditBox::SelectionStart() const {
    if (!HasWindow()) return m_selectionStart;
    CHARRANGE range{};
    SendMessageW(Hwnd(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return range.cpMin;
}

int CRichEditBox::SelectionLength() const {
    if (!HasWindow()) return m_selectionLength;
    CHARRANGE range{};
    SendMessageW(Hwnd(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return range.cpMax - range.cpMin;
}

void CRichEditBox::rg_TianXieChuangJianCanShu(WindowCreateParams& params) {
    CWinControl::rg_TianXieChuangJianCanShu(params);
    // The RICHEDIT_CLASSW window class exists only once the DLL is loaded, so this must come
    // before the window is made.
    LoadLibraryOnce();
    params.className = RICHEDIT_CLASSW;
    // The text mode can only change while the control is empty: the text
    // follows in rg_ChuangJianHou.
    m_textAtCreation = params.text;
    params.text.clear();
    if (m_multiLine) {
        params.style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
        if (!m_wordWrap) params.style |= ES_AUTOHSCROLL | WS_HSCROLL;
    } else {
        params.style |= ES_AUTOHSCROLL;
    }
    if (m_readOnly) params.style |= ES_READONLY;
    if (m_keepSelection) params.style |= ES_NOHIDESEL;
    if (m_border) params.exStyle |= WS_EX_CLIENTEDGE;
}

void CRichEditBox::rg_ChuangJianHou() {
    HWND hwnd = Hwnd();
    if (m_plainText) {
        // Refused while anything is in the undo buffer, even an empty first text.
        SendMessageW(hwnd, EM_EMPTYUNDOBUFFER, 0, 0);
        SendMessageW(hwnd, EM_SETTEXTMODE, TM_PLAINTEXT | TM_MULTILEVELUNDO | TM_MULTICODEPAGE, 0);
    }
    // A rich edit sends no EN_CHANGE until its event mask asks for it, so this precedes the text
    // below.
    SendMessageW(hwnd, EM_SETEVENTMASK, 0, ENM_CHANGE);
    if (m_maxLength > 0) SendMessageW(hwnd, EM_EXLIMITTEXT, 0, m_maxLength);
    SetBackgroundColor(m_background);
    SetWordWrap(m_wordWrap);
    if (!m_textAtCreation.empty()) SetWindowTextW(hwnd, m_textAtCreation.c_str());
    m_textAtCreation.clear();
    // Setting the text resets the selection, so the stored one is applied after it.
    ApplySelection();
    CWinControl::rg_ChuangJianHou();
}

bool CRichEditBox::rg_ChuLiXiaoXi(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (CWinControl::rg_ChuLiXiaoXi(message, wParam, lParam, result)) return true;
    if (message == WM_SETTEXT) {
        // The default handling runs inside the watch, so an EN_CHANGE that arrives during it is
        // noticed and Changed is not raised a second time.
        result = m_changeWatch.SetText(*this, Changed, [&] { return DefaultHandling(message, wParam, lParam); });
        return true;
    }
    if (message == kMsgReflectBase + WM_COMMAND) {
        if (HIWORD(wParam) == EN_CHANGE) m_changeWatch.Reported(*this, Changed);
        result = 0;
        return true;
    }
    return false;
}
