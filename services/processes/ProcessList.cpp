#include "services/processes/ProcessList.h"

#include <utility>

#include "platform/system/BoundFunctions.h"

namespace rg_Orvane_MingLingJi {
namespace {

constexpr size_t kFirstRoom = 2048;
constexpr DWORD kPathRoom = 4096;
constexpr DWORD kQueryAndRead = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;

HANDLE WINAPI BoundOpenProcess(DWORD access, BOOL inherit, DWORD id) { return Bound().OpenProcess(access, inherit, id); }

}  // namespace

ProcessCalls RealProcessCalls() { return {&::EnumProcesses, &BoundOpenProcess}; }

bool EnumerateProcessIds(CIntArray& ids, const ProcessCalls& calls) {
    size_t room = kFirstRoom;
    for (;;) {
        ids.assign(room, 0);
        const DWORD bytes = static_cast<DWORD>(room * sizeof(int32_t));
        DWORD returned = 0;
        const BOOL ok = calls.enumProcesses(reinterpret_cast<DWORD*>(ids.data()), bytes, &returned);
        // A full buffer may have cut the list short: ask again with more room.
        if (ok && returned >= bytes && room < (1u << 24)) {
            room *= 2;
            continue;
        }
        ids.resize(ok ? returned / sizeof(int32_t) : 0);
        return ok != FALSE;
    }
}

std::wstring QueryProcessPath(int32_t id, const ProcessCalls& calls) {
    wchar_t buffer[kPathRoom] = {};
    const DWORD pid = static_cast<DWORD>(id);
    if (HANDLE process = calls.openProcess(kQueryAndRead, FALSE, pid)) {
        HMODULE first = nullptr;
        DWORD needed = 0;
        if (EnumProcessModules(process, &first, sizeof(first), &needed))
            Bound().GetModuleFileNameExW(process, first, buffer, kPathRoom);
        Bound().CloseHandle(process);
    } else if (HANDLE limited = calls.openProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
        // An elevated process or one of another user refuses kQueryAndRead; the
        // limited right still tells its image path.
        DWORD size = kPathRoom;
        if (!QueryFullProcessImageNameW(limited, 0, buffer, &size)) buffer[0] = 0;
        Bound().CloseHandle(limited);
    }
    buffer[kPathRoom - 1] = 0;
    return buffer;
}

bool rg_MeiJuJinCheng(CIntArray& ids) { return EnumerateProcessIds(ids, RealProcessCalls()); }

std::wstring rg_QuJinChengLuJing(int32_t id) { return QueryProcessPath(id, RealProcessCalls()); }

int32_t rg_QuJinChengLuJingLieBiao(CTextArray& paths, CIntArray* ids) {
    CIntArray running;
    rg_MeiJuJinCheng(running);
    paths.clear();
    paths.shrink_to_fit();
    paths.reserve(running.size());
    if (ids) ids->clear();
    for (int32_t id : running) {
        std::wstring path = rg_QuJinChengLuJing(id);
        if (path.empty()) continue;
        paths.push_back(std::move(path));
        if (ids) ids->push_back(id);
    }
    return static_cast<int32_t>(paths.size());
}

}  // namespace rg_Orvane_MingLingJi
