#include "platform/system/PendingException.h"

namespace {
// Window procedures run on the thread that owns the window; one slot per
// thread keeps a worker's failure from landing in the UI thread's guard.
thread_local std::exception_ptr t_pending;
}  // namespace

void StorePendingException(std::exception_ptr exception) {
    if (!t_pending) t_pending = exception;  // the first failure is the one to report
}

bool HasPendingException() { return static_cast<bool>(t_pending); }

void RethrowPendingException() {
    if (!t_pending) return;
    std::exception_ptr exception = t_pending;
    t_pending = nullptr;
    std::rethrow_exception(exception);
}
