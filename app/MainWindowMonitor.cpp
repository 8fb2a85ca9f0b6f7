// Monitoring: the start/stop click and the once-a-second tick that starts
// every ticked program that is missing, at once or after its wait, and
// opens a ticked folder or document once per start of monitoring.
#include "app/MainWindow.h"

#include <map>
#include <set>

#include "app/ProgramFiles.h"
#include "platform/system/Seams.h"
#include "services/clocks/DurationText.h"
#include "services/files/FileSystemPath.h"
#include "services/files/PathExists.h"
#include "services/processes/Launcher.h"
#include "services/processes/ProcessList.h"

using namespace rg_Orvane_MingLingJi;

namespace {

constexpr wchar_t kStartCaption[] = L"开始监控";
constexpr wchar_t kStopCaption[] = L"停止监控";
constexpr wchar_t kRunning[] = L"运行中";
constexpr wchar_t kNotRunning[] = L"未运行";
constexpr wchar_t kReady[] = L"准备运行..";
constexpr wchar_t kWaitSuffix[] = L" 后运行..";
constexpr wchar_t kStopped[] = L"已停止监控";
constexpr int kTickMs = 1000;

// What a ticked row keeps running, as the tick tells it.
struct Watched {
    // The file whose process shows the row running (a shortcut's target),
    // as the file system compares it; the row's own path when a shortcut
    // names no target.
    std::wstring key;
    // A file that runs as a process of its own: an .exe or .com file, or a
    // shortcut to one. Folders and documents, and scripts (their process is
    // their host's), are never seen running.
    bool program = false;
    // What a start needs is there: the row's path and a shortcut's target.
    bool present = false;
};

// An .exe or .com file; a folder of such a name is none.
bool IsProgramFile(const std::wstring& resolved) {
    const DWORD attributes = GetFileAttributesW(resolved.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
    const std::wstring extension = LowerExtension(resolved);
    return extension == L"exe" || extension == L"com";
}

Watched WatchedBy(const std::wstring& path) {
    Watched watched;
    watched.present = PathExists(path);
    std::wstring file = ResolvedPath(path);
    if (LowerExtension(file) == L"lnk") {
        std::wstring target, arguments;
        ReadShortcut(file, target, arguments);
        if (!target.empty()) {
            file = ResolvedPath(target);
            watched.present = watched.present && PathExists(target);
        }
    }
    watched.key = FileSystemKey(file);
    watched.program = IsProgramFile(file);
    return watched;
}

// Due ticks are kept on the 32-bit tick count; the time left is their
// difference as a signed 32-bit value, so the count's wrap after 49.7 days
// changes nothing.
int64_t TicksLeft(int64_t due, DWORD now) {
    return static_cast<int32_t>(static_cast<uint32_t>(due) - static_cast<uint32_t>(now));
}

}  // namespace

int64_t rg_ZhuChuangKouLei::ChosenDelay() {
    const int32_t index = rg_YanChiZuHeKuang.rg_XianXingXuanZhongXiang;
    const int32_t count = rg_YanChiZuHeKuang.rg_XiangMuShuZu.Count();
    const bool valid = index >= 0 && index < count;
    if (valid && index == 0) return 0;
    static constexpr int64_t kWaits[] = {2000, 5000, 10000};
    int32_t position = (valid ? index : -1) - 1;
    if (position < 0) position = 0;
    if (position > 2) position = 2;
    return kWaits[position];
}

void rg_ZhuChuangKouLei::StartOrStopMonitoring() {
    if (rg_JianKongAnNiu.Caption() == kStartCaption) {
        rg_DaiYunXingBiao.clear();
        m_openedOnce.clear();
        rg_JianKongAnNiu.rg_ZhiBiaoTi(kStopCaption);
        rg_TingZhiBiaoJi = 0;
        rg_JianKongShiZhong.SetInterval(kTickMs);
    } else {
        rg_TingZhiBiaoJi = 1;
    }
    rg_ZaiRuBaoCunPeiZhi(1, 1);
}

bool rg_ZhuChuangKouLei::WaitRanOut(const std::wstring& path, std::wstring& state) {
    auto pending = rg_DaiYunXingBiao.find(path);
    if (pending == rg_DaiYunXingBiao.end()) {
        const DWORD due = Seams().GetTickCount() + static_cast<DWORD>(ChosenDelay());
        pending = rg_DaiYunXingBiao.emplace(path, due).first;
    }
    const int64_t due = pending->second;
    if (TicksLeft(due, Seams().GetTickCount()) > 0) {
        state = rg_ShiChangZhuanWenBen(TicksLeft(due, Seams().GetTickCount()), 1, 1) + kWaitSuffix;
        return false;
    }
    state = kReady;
    rg_DaiYunXingBiao.erase(pending);
    return true;
}

int rg_ZhuChuangKouLei::rg_JianKongShiZhongChuFa(CBaseObject* sender, int, TimerTickArgs&) {
    if (sender != &rg_JianKongShiZhong) return 0;
    rg_JianKongShiZhong.SetInterval(0);
    ListBox& list = rg_ChengXuLieBiao;

    if (rg_TingZhiBiaoJi != 0) {
        rg_JianKongAnNiu.rg_ZhiBiaoTi(kStartCaption);
        for (int32_t row = 0; row < list.rg_QuBiaoXiangShu(); ++row) list.rg_ZhiBiaoXiangWenBen(row, 2, kStopped);
        return 0;
    }

    CTextArray running;
    rg_QuJinChengLuJingLieBiao(running);
    std::set<std::wstring> runningPaths;
    for (const std::wstring& path : running) runningPaths.insert(FileSystemKey(path));
    if (!HasWindow()) return 0;

    // Rows that keep one file running act as one within a tick: the first
    // ticked row decides, later ones show its state and start nothing.
    struct Decided {
        std::wstring path, state;
    };
    std::map<std::wstring, Decided> decided;  // Watched::key -> the first row's path and state

    // The row count is read again for every row: a message box shown while a
    // start fails lets the user change the list meanwhile.
    for (int32_t row = 0; row < list.rg_QuBiaoXiangShu(); ++row) {
        bool launch = false;
        const std::wstring path = list.rg_QuBiaoXiangWenBen(row, 3);
        const bool ticked = list.rg_QuJianChaZhuangTai(row) == 1;
        std::wstring arguments;
        std::wstring state;
        Watched watched;
        if (ticked) {
            arguments = list.rg_QuBiaoXiangWenBen(row, 1);
            watched = WatchedBy(path);
            state = watched.program && runningPaths.count(watched.key) ? kRunning : kNotRunning;
        }
        const auto first = ticked ? decided.find(watched.key) : decided.end();
        if (first != decided.end()) {
            state = first->second.state;
            // A wait of its own would start a second copy when it ran out.
            if (path != first->second.path) rg_DaiYunXingBiao.erase(path);
        } else {
            // Only a missing program that is there waits. A missing file is
            // not started (a start could only fail, with a message every
            // second); its wait begins once it is there (a late drive).
            const bool there = state == kNotRunning && watched.present;
            if (!there || !watched.program) rg_DaiYunXingBiao.erase(path);
            if (there && watched.program) {
                launch = ChosenDelay() == 0 || WaitRanOut(path, state);
            } else if (there) {
                // Never seen running, so never waited for: opened once per
                // start of monitoring.
                launch = m_openedOnce.insert(watched.key).second;
            }
            if (ticked) decided.emplace(watched.key, Decided{path, state});
        }
        if (list.rg_QuBiaoXiangWenBen(row, 2) != state) list.rg_ZhiBiaoXiangWenBen(row, 2, state);
        if (launch) rg_DaKaiDiZhi(path, arguments);
    }
    rg_JianKongShiZhong.SetInterval(kTickMs);
    return 0;
}
