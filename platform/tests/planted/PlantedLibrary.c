/* Stands in for a system library planted beside a program: it exports the
   bound function under the system's name but is not the system's. */
#include <windows.h>

__declspec(dllexport) DWORD WINAPI GetModuleFileNameExW(HANDLE process, HMODULE module, LPWSTR name, DWORD size) {
    (void)process;
    (void)module;
    if (name && size) name[0] = 0;
    return 0;
}
