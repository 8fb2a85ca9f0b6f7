// The ids and executable paths of the running processes.
#pragma once

#include <windows.h>
#include <psapi.h>

#include <cstdint>
#include <string>

#include "base/Containers.h"

namespace rg_Orvane_MingLingJi {

// The ids of the running processes, in the system's order; the result of
// EnumProcesses. Every id is returned, also beyond the first 2048.
bool rg_MeiJuJinCheng(CIntArray& ids);
// The full path of process id's executable; empty when it cannot be read.
std::wstring rg_QuJinChengLuJing(int32_t id);
// Replaces paths (and ids, when given) with the readable processes' paths
// and their ids at the same index; returns the number of paths.
int32_t rg_QuJinChengLuJingLieBiao(CTextArray& paths, CIntArray* ids = nullptr);

// The system calls behind the commands above, so that the refusals a person
// meets (an elevated process, a machine with many processes) can be played.
struct ProcessCalls {
    decltype(&::EnumProcesses) enumProcesses;
    decltype(&::OpenProcess) openProcess;
};
ProcessCalls RealProcessCalls();
bool EnumerateProcessIds(CIntArray& ids, const ProcessCalls& calls);
std::wstring QueryProcessPath(int32_t id, const ProcessCalls& calls);

}  // namespace rg_Orvane_MingLingJi
