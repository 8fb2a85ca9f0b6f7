// The OLE message filter registered on the user-interface thread. It never
// shows user interface: no server-busy dialog, and no not-responding dialog
// since a call may take as long as it takes.
#pragma once

#include <objidl.h>

class CAppMessageFilter final : public IMessageFilter {
public:
    // IUnknown; the object is a static of the frame, so counting is nominal.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD callType, HTASK caller, DWORD tickCount,
                                               LPINTERFACEINFO info) override;
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK callee, DWORD tickCount, DWORD rejectType) override;
    DWORD STDMETHODCALLTYPE MessagePending(HTASK callee, DWORD tickCount, DWORD pendingType) override;
};

// Registers the filter for this thread; false when COM refused it.
bool RegisterAppMessageFilter();
void RevokeAppMessageFilter();
