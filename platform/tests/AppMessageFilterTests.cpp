/*
 * Checks the answers of the COM message filter by direct calls, then checks that registering
 * installs it on the thread and revoking removes it.
 */
#include "platform/app/AppMessageFilter.h"

#include <gtest/gtest.h>

#include <objbase.h>

TEST(AppMessageFilter, NeverAsksTheUserAndRetriesABusyServer) {
    CAppMessageFilter filter;
    EXPECT_EQ(filter.HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr), static_cast<DWORD>(SERVERCALL_ISHANDLED));
    // However long the callee has been busy, no dialog and another try.
    for (DWORD waited : {0ul, 5000ul, 60000ul, 3600000ul})
        EXPECT_EQ(filter.RetryRejectedCall(nullptr, waited, SERVERCALL_RETRYLATER), 10u) << waited;
    // COM reads -1 as cancelling the call, while a value from 0 to 99, such as the 10 above, means
    // retry at once.
    EXPECT_EQ(filter.RetryRejectedCall(nullptr, 0, SERVERCALL_REJECTED), static_cast<DWORD>(-1));
    for (DWORD waited : {0ul, 60000ul})
        EXPECT_EQ(filter.MessagePending(nullptr, waited, PENDINGTYPE_TOPLEVEL), static_cast<DWORD>(PENDINGMSG_WAITDEFPROCESS));
}

TEST(AppMessageFilter, IsTheThreadsFilterWhileRegistered) {
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    ASSERT_TRUE(RegisterAppMessageFilter());
    IMessageFilter* current = nullptr;
    // COM has no plain query for the current filter: registering null takes it out and hands it
    // over with a reference.
    ASSERT_TRUE(SUCCEEDED(CoRegisterMessageFilter(nullptr, &current)));
    ASSERT_NE(current, nullptr);
    IMessageFilter* ours = nullptr;
    EXPECT_TRUE(SUCCEEDED(current->QueryInterface(IID_IMessageFilter, reinterpret_cast<void**>(&ours))));
    EXPECT_EQ(current->HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr), static_cast<DWORD>(SERVERCALL_ISHANDLED));
    EXPECT_EQ(current->RetryRejectedCall(nullptr, 0, SERVERCALL_RETRYLATER), 10u);
    // Put it back so that revoking restores the state before the test.
    IMessageFilter* none = nullptr;
    CoRegisterMessageFilter(current, &none);
    // COM holds its own reference after registering, so the one received from the swap is dropped.
    current->Release();
    RevokeAppMessageFilter();
    IMessageFilter* after = nullptr;
    CoRegisterMessageFilter(nullptr, &after);
    // Null as the previous filter shows that revoking left nothing registered.
    EXPECT_EQ(after, nullptr);
    OleUninitialize();
}
