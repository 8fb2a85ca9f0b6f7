// System functions the program binds by name when it starts. A library is
// loaded from the system directory only, never from the program's folder, so
// a library planted beside the program is not picked up.
#pragma once

#include <windows.h>
#include <psapi.h>
#include <shellapi.h>
#include <wincrypt.h>

#include <string>
#include <type_traits>
#include <vector>

struct BoundFunctions {
    decltype(&::CryptAcquireContextW) CryptAcquireContextW = nullptr;
    decltype(&::CryptCreateHash) CryptCreateHash = nullptr;
    decltype(&::CryptHashData) CryptHashData = nullptr;
    decltype(&::CryptGetHashParam) CryptGetHashParam = nullptr;
    decltype(&::CryptDestroyHash) CryptDestroyHash = nullptr;
    decltype(&::CryptReleaseContext) CryptReleaseContext = nullptr;
    decltype(&::CloseHandle) CloseHandle = nullptr;
    decltype(&::CreateThread) CreateThread = nullptr;
    decltype(&::OpenProcess) OpenProcess = nullptr;
    decltype(&::GetModuleFileNameExW) GetModuleFileNameExW = nullptr;
    decltype(&::ShellExecuteW) ShellExecuteW = nullptr;
    decltype(&::SetTimer) SetTimer = nullptr;
    decltype(&::KillTimer) KillTimer = nullptr;
    decltype(&::GetWindowThreadProcessId) GetWindowThreadProcessId = nullptr;
    decltype(&::GetAsyncKeyState) GetAsyncKeyState = nullptr;
    decltype(&::ShowWindowAsync) ShowWindowAsync = nullptr;
    decltype(&::SetForegroundWindow) SetForegroundWindow = nullptr;
};

// One row of the binding table: where a function lives and where it goes.
struct BoundFunctionEntry {
    const wchar_t* library;
    const char* function;
    void** slot;
};

// Binds the whole table. A missing library raises CRuntimeException(-1,
// "载入运行时所需要的外部动态链接库文件\"%s\"失败!"), a missing function
// CRuntimeException(-1, "在外部动态链接库\"%s\"中未找到所需要的输出函数\"%s\"!").
void BindFunctions();
// Binds an explicit table (the program's own, or a test's).
void BindFunctionTable(const std::vector<BoundFunctionEntry>& table);
std::vector<BoundFunctionEntry> DefaultBindingTable(BoundFunctions& into);

// The bound functions; binds on first use when the start method has not.
const BoundFunctions& Bound();
// Frees the libraries loaded for the table (exit step).
void ReleaseBoundLibraries();

// A function that older systems lack, looked up by name in `module` (may be
// null) and typed as its declaration, for example
// LookUpFunction<decltype(&::GetDpiForMonitor)>(shcore, "GetDpiForMonitor").
// Null when the module or the function is missing; unlike the table above,
// a missing one is no failure.
template <class Fn>
Fn LookUpFunction(HMODULE module, const char* name) {
    static_assert(std::is_pointer_v<Fn> && std::is_function_v<std::remove_pointer_t<Fn>>,
                  "LookUpFunction takes a function pointer type");
    if (!module) return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
