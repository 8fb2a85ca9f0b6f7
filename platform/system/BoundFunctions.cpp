/*
 * Loads system libraries, looks up their exports by name and keeps the resulting pointers in one
 * shared struct. The default table pairs a library and an export name with the address of a struct
 * field, and the binder writes through that address. Binding and release take the same lock, and
 * callers get the struct through an accessor that binds first when nothing is bound yet.
 */
#include "platform/system/BoundFunctions.h"

#include <mutex>

#include "base/RuntimeException.h"

namespace {

BoundFunctions g_bound;
bool g_isBound = false;
std::mutex g_bindLock;
std::vector<HMODULE> g_loaded;

// Views a typed function pointer as an untyped slot so that one table can fill fields of different
// signatures. The slot points into the struct, which must outlive the table.
template <class Fn>
void** Slot(Fn& fn) {
    return reinterpret_cast<void**>(&fn);
}

std::wstring Widen(const char* text) {
    std::wstring wide;
    // The cast to unsigned char keeps a byte above 0x7F from being sign-extended into a wrong wide
    // character.
    for (const char* p = text; *p; ++p) wide.push_back(static_cast<unsigned char>(*p));
    return wide;
}

}  // namespace

std::vector<BoundFunctionEntry> DefaultBindingTable(BoundFunctions& into) {
    return {
        {L"advapi32.dll", "CryptAcquireContextW", Slot(into.CryptAcquireContextW)},
        {L"advapi32.dll", "CryptCreateHash", Slot(into.CryptCreateHash)},
        {L"advapi32.dll", "CryptHashData", Slot(into.CryptHashData)},
        {L"advapi32.dll", "CryptGetHashParam", Slot(into.CryptGetHashParam)},
        {L"advapi32.dll", "CryptDestroyHash", Slot(into.CryptDestroyHash)},
        {L"advapi32.dll", "CryptReleaseContext", Slot(into.CryptReleaseContext)},
        {L"kernel32.dll", "CloseHandle", Slot(into.CloseHandle)},
        {L"kernel32.dll", "CreateThread", Slot(into.CreateThread)},
        {L"kernel32.dll", "OpenProcess", Slot(into.OpenProcess)},
        {L"Psapi.dll", "GetModuleFileNameExW", Slot(into.GetModuleFileNameExW)},
        {L"shell32.dll", "ShellExecuteW", Slot(into.ShellExecuteW)},
        {L"User32.dll", "SetTimer", Slot(into.SetTimer)},
        {L"User32.dll", "KillTimer", Slot(into.KillTimer)},
        {L"User32.dll", "GetWindowThreadProcessId", Slot(into.GetWindowThreadProcessId)},
        {L"User32.dll", "GetAsyncKeyState", Slot(into.GetAsyncKeyState)},
        {L"User32.dll", "ShowWindowAsync", Slot(into.ShowWindowAsync)},
        {L"User32.dll", "SetForegroundWindow", Slot(into.SetForegroundWindow)},
    };
}

void BindFunctionTable(const std::vector<BoundFunctionEntry>& table) {
    for (const BoundFunctionEntry& entry : table) {
        HMODULE module = LoadLibraryExW(entry.library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!module)
            throw CRuntimeException(
                -1, L"载入运行时所需要的外部动态链接库文件\"" + std::wstring(entry.library) + L"\"失败!");
        // Recorded before the lookup, so a module whose function turns out to be missing is still
        // freed on release. LoadLibraryExW counts one reference per call, and so does this list:
        // the six advapi32 rows add six entries.
        g_loaded.push_back(module);
        FARPROC function = GetProcAddress(module, entry.function);
        if (!function)
            throw CRuntimeException(-1, L"在外部动态链接库\"" + std::wstring(entry.library) +
                                            L"\"中未找到所需要的输出函数\"" + Widen(entry.function) + L"\"!");
        *entry.slot = reinterpret_cast<void*>(function);
    }
}

void BindFunctions() {
    std::lock_guard<std::mutex> lock(g_bindLock);
    if (g_isBound) return;
    // Filled as a local first: a throw part-way leaves g_bound and g_isBound unchanged, and the
    // next call starts again at the first row.
    BoundFunctions bound;
    BindFunctionTable(DefaultBindingTable(bound));
    g_bound = bound;
    g_isBound = true;
}

const BoundFunctions& Bound() {
    if (!g_isBound) BindFunctions();
    return g_bound;
}

void ReleaseBoundLibraries() {
    std::lock_guard<std::mutex> lock(g_bindLock);
    for (HMODULE module : g_loaded) FreeLibrary(module);
    g_loaded.clear();
    // Clears the struct in place, so a reference obtained earlier from Bound() now shows null
    // pointers; the next Bound() call loads everything again.
    g_bound = BoundFunctions();
    g_isBound = false;
}
