// An exception raised inside a window procedure cannot cross it: the window
// thunk keeps it here and the application frame rethrows it once control is
// back where the start-up guard can see it.
#pragma once

#include <exception>

void StorePendingException(std::exception_ptr exception);
bool HasPendingException();
// Rethrows and clears the kept exception; does nothing when there is none.
void RethrowPendingException();
