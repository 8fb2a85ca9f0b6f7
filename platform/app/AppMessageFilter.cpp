#include "platform/app/AppMessageFilter.h"

namespace {

CAppMessageFilter g_filter;
IMessageFilter* g_previous = nullptr;
bool g_registered = false;

// A server that asked to be called again gets another try after this many
// milliseconds, for as long as it keeps asking.
constexpr DWORD kRetryAfterMs = 10;

}  // namespace

HRESULT STDMETHODCALLTYPE CAppMessageFilter::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IMessageFilter)) {
        *object = static_cast<IMessageFilter*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

DWORD STDMETHODCALLTYPE CAppMessageFilter::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) {
    return SERVERCALL_ISHANDLED;
}

DWORD STDMETHODCALLTYPE CAppMessageFilter::RetryRejectedCall(HTASK, DWORD, DWORD rejectType) {
    // A busy server is retried without a dialog; a flat rejection cancels.
    return rejectType == SERVERCALL_RETRYLATER ? kRetryAfterMs : static_cast<DWORD>(-1);
}

DWORD STDMETHODCALLTYPE CAppMessageFilter::MessagePending(HTASK, DWORD, DWORD) {
    return PENDINGMSG_WAITDEFPROCESS;
}

bool RegisterAppMessageFilter() {
    if (g_registered) return true;
    g_registered = SUCCEEDED(CoRegisterMessageFilter(&g_filter, &g_previous));
    return g_registered;
}

void RevokeAppMessageFilter() {
    if (!g_registered) return;
    IMessageFilter* ours = nullptr;
    CoRegisterMessageFilter(g_previous, &ours);
    if (g_previous) g_previous->Release();  // COM holds its own reference now
    g_previous = nullptr;
    g_registered = false;
}
