// The tree box's node operations, its index jobs and bringing a node into
// view. The nodes live in TreeNodes; the box adds its refreshes.
#include "lists/tree/TreeBox.h"


namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using rg_Orvane_MingLingJi::rg_XianChengChiSuo;

// With m_autoRedraw at 0 nodes can be added in bulk without a refresh for each; the caller then
// has to refresh at the end.
int32_t rg_OrvaneShuXingKuang::rg_JiaRuGenJieDian(const std::wstring& text, int32_t picture, int64_t itemData) {
    const int32_t node = m_nodes.AppendRoot(text, picture, itemData);
    if (m_autoRedraw) rg_ZhongHuaJieDian(-1);
    return node;
}

// A refused record leaves the nodes as they were, so no refresh follows.
int32_t rg_OrvaneShuXingKuang::AppendNodeRecord(const rg_ShuXingJieDianJiLu& record) {
    const int32_t node = m_nodes.AppendRecord(record);
    if (node >= 0 && m_autoRedraw) rg_ZhongHuaJieDian(-1);
    return node;
}

// This and the lookups below down to rg_QuDingCengZuXian pass straight on to TreeNodes and cause
// no refresh; those that change nodes add one.
int32_t rg_OrvaneShuXingKuang::rg_QuJieDianWeiZhi(int32_t node, CIntArray& location, int32_t hint) {
    return m_nodes.Locate(node, location, hint);
}

std::wstring rg_OrvaneShuXingKuang::rg_QuJieDianWenBen(int32_t node, CIntArray& location) {
    return m_nodes.Text(node, location);
}

int32_t rg_OrvaneShuXingKuang::rg_QuJieDianTuPian(int32_t node, CIntArray& location) {
    return m_nodes.Picture(node, location);
}

uint8_t rg_OrvaneShuXingKuang::rg_QuJieDianZhanKai(int32_t node, CIntArray& location) {
    return m_nodes.State(node, location);
}

int32_t rg_OrvaneShuXingKuang::rg_QuJieDianWenBenYanSe(int32_t node, CIntArray& location) {
    return m_nodes.TextColor(node, location);
}

int32_t rg_OrvaneShuXingKuang::rg_YouZiJieDian(int32_t node, CIntArray& location) {
    return m_nodes.HasChildren(node, location) ? 1 : 0;
}

int32_t rg_OrvaneShuXingKuang::rg_QuZiShuFanWei(int32_t node, CIntArray& location, CIntArray& range,
                                               int32_t includeSelf) {
    return m_nodes.SubtreeRange(node, location, range, includeSelf != 0);
}

int32_t rg_OrvaneShuXingKuang::rg_QuFanWeiJieDianShu(const CIntArray& range) { return m_nodes.RangeNodeCount(range); }

int32_t rg_OrvaneShuXingKuang::rg_QuFuJieDian(int32_t node, CIntArray& location, CIntArray& parentLocation,
                                             int32_t& separator) {
    return m_nodes.Parent(node, location, parentLocation, separator);
}

int32_t rg_OrvaneShuXingKuang::rg_QuFuJieDianWeiZhi(int32_t node, CIntArray& location) {
    return m_nodes.ParentSeparator(node, location);
}

int32_t rg_OrvaneShuXingKuang::rg_QuShangYiXiongDi(int32_t node, CIntArray& location, CIntArray& siblingLocation,
                                                  int32_t& separator) {
    return m_nodes.PreviousSibling(node, location, siblingLocation, separator);
}

int32_t rg_OrvaneShuXingKuang::rg_QuXiaYiXiongDi(int32_t node, CIntArray& location, CIntArray& siblingLocation,
                                                int32_t& separator) {
    return m_nodes.NextSibling(node, location, siblingLocation, separator);
}

int32_t rg_OrvaneShuXingKuang::rg_QuDingCengZuXian(int32_t node, const CIntArray& location) {
    return m_nodes.TopAncestor(node, location);
}

// A refresh needs three things: the change succeeded, noRefresh is 0 and m_autoRedraw is set. The
// result 1 reports the change, not the redraw.
int32_t rg_OrvaneShuXingKuang::rg_ZhiJieDianShuXing(int32_t node, const std::wstring* text, int32_t state,
                                                   int32_t check, CIntArray& location, int32_t noRefresh) {
    if (!m_nodes.SetProperties(node, text, state, check, location)) return 0;
    if (!noRefresh && m_autoRedraw) rg_ZhongHuaJieDian(-1);
    return 1;
}

// Toggle non-zero flips the state, as a click on the expand box does with 0 and 1; with toggle 0,
// expand names the wanted state.
int32_t rg_OrvaneShuXingKuang::rg_QieHuanZhanKai(int32_t node, int32_t expand, int32_t toggle, CIntArray& location) {
    if (!m_nodes.ToggleExpand(node, expand != 0, toggle != 0, location)) return 0;
    if (m_autoRedraw) rg_ZhongHuaJieDian(-1);
    return 1;
}

int64_t rg_OrvaneShuXingKuang::ItemData(int32_t node) {
    CIntArray location;
    return m_nodes.ItemData(node, location);
}

// Counts the rows that fit completely. The first row is taken off the height beforehand, because
// the last one needs no spacing below it. Client height 200, margin 6, row 17 and spacing 3 give
// 177 / 20 + 1 = 9 rows, which end at 183; a tenth would end at 203.
int32_t rg_OrvaneShuXingKuang::WholeLines() const {
    const int32_t bar = m_horizontalBarShown ? m_horizontalBar.Height() + 1 : 0;
    const int32_t height = ClientHeight() - bar - m_margin - m_rowHeight;
    if (height < 0 || Pitch() <= 0) return 0;
    return height / Pitch() + 1;
}

// Expands the ancestors, then scrolls just if the node is not already on a completely visible
// line. An invalid node leads to a plain refresh.
void rg_OrvaneShuXingKuang::rg_BaoZhengKeJian(int32_t node, CIntArray&) {
    if (!m_nodes.Valid(node)) {
        rg_ZhongHuaJieDian(-1);
        return;
    }
    m_nodes.ExpandAncestors(node);
    const int32_t whole = WholeLines();
    // Checks the lines of the last refresh. A row cut off at the bottom is beyond `whole` and
    // counts as not visible.
    for (int32_t line = 0; line < whole && PaintedLine(line); ++line) {
        if (m_lineNodes[line] == node) {
            rg_ZhongHuaJieDian(-1);
            return;
        }
    }
    // Expanding ancestors can leave the line list out of date, and the entry position below is
    // read from it.
    if (!m_nodes.LinesCurrent()) m_nodes.RebuildLines();
    const int32_t entry = m_nodes.Lines().EntryPosition(node);
    const int32_t wanted = entry < 0 ? m_verticalBar.rg_ZuiDaZhi : (entry - 6 * whole + 6) / 6 + 1;
    const int32_t position = m_verticalBar.rg_WeiZhi;
    if (wanted < 1) {
        if (position == 1) rg_ZhongHuaJieDian(-1);
        else m_verticalBar.rg_ZhiWeiZhi(1);
        return;
    }
    // The wanted line is where the bar stands: only the lines are behind.
    if (wanted == position) {
        rg_ZhongHuaJieDian(-1);
        return;
    }
    const bool horizontalWasShown = m_horizontalBarShown != 0;
    // The maximum may date from before the ancestors were expanded; the refresh lets the bar catch
    // up before it is moved.
    if (m_verticalBar.rg_ZuiDaZhi < wanted) rg_ZhongHuaJieDian(-1);
    m_verticalBar.rg_ZhiWeiZhi(wanted);
    // A horizontal bar that has just appeared takes height from the lines and could cover the node
    // at the bottom, so the view goes one line further.
    if (!horizontalWasShown && m_horizontalBarShown) m_verticalBar.rg_ZhiWeiZhi(wanted + 1);
}

// The job number is the task's first value; without the pool each job gets its own thread.
void rg_OrvaneShuXingKuang::StartIndexRunners(const std::vector<int>& jobs) {
    for (int job : jobs) {
        if (m_usePool) m_pool.rg_TianJiaRenWu(job, L"", L"", L"");
        else m_nodes.Jobs().StartThread(job);
    }
}

// Brings the pool into line with m_usePool before requesting jobs, so that new tasks find workers.
// The result is 1 in every case and does not mean that an index is ready.
int32_t rg_OrvaneShuXingKuang::rg_QiDongSuoYinRenWu() {
    int32_t wanted = 0;
    {
        CMutexLock<CMutex> lock(rg_XianChengChiSuo);
        wanted = m_pool.rg_MuBiaoXianChengShu;
    }
    if (m_usePool && wanted == 0) {
        m_pool.StartWorkers(kTreeIndexJobCount);
    } else if (!m_usePool && wanted != 0) {
        m_pool.SetWorkerTarget(0);
        // Tasks still queued would wait for workers that are leaving: their
        // jobs go to threads of their own instead.
        std::vector<int> stranded;
        {
            CMutexLock<CMutex> lock(rg_XianChengChiSuo);
            for (int64_t value : m_pool.rg_RenWuZhi1) stranded.push_back(static_cast<int>(value));
            // The six lists hold the parts of the same tasks and are emptied together under the
            // lock, so they stay in step. The threads start after the lock is released.
            m_pool.rg_RenWuZhi1.clear();
            m_pool.rg_RenWuZhi2.clear();
            m_pool.rg_RenWuZhi3.clear();
            m_pool.rg_RenWuWenBen1.clear();
            m_pool.rg_RenWuWenBen2.clear();
            m_pool.rg_RenWuWenBen3.clear();
        }
        for (int job : stranded) m_nodes.Jobs().StartThread(job);
    }
    StartIndexRunners(m_nodes.RequestIndexJobs());
    return 1;
}

// This and the three methods below call Run directly, without the choice between pool and thread
// that StartIndexRunners makes. Their 0 says nothing about the index.
int32_t rg_OrvaneShuXingKuang::rg_JianJieDianPianYiSuoYin() {
    m_nodes.Jobs().Run(kTreeOffsetJob);
    return 0;
}

int32_t rg_OrvaneShuXingKuang::rg_JianZiShuWeiSuoYin() {
    m_nodes.Jobs().Run(kTreeSubtreeEndJob);
    return 0;
}

int32_t rg_OrvaneShuXingKuang::rg_JianFuJieDianSuoYin() {
    m_nodes.Jobs().Run(kTreeParentJob);
    return 0;
}

int32_t rg_OrvaneShuXingKuang::rg_JianXiongDiSuoYin() {
    m_nodes.Jobs().Run(kTreeSiblingJob);
    return 0;
}

int32_t rg_OrvaneShuXingKuang::rg_QuJieDianPianYi(int32_t node) { return m_nodes.Offset(node); }

int32_t rg_OrvaneShuXingKuang::rg_ChaZhaoJieDianSuoYin(int32_t offset, int32_t startRecord, int32_t backwards) {
    return m_nodes.FindByOffset(offset, startRecord, backwards != 0);
}

int32_t rg_OrvaneShuXingKuang::rg_QuFuJieDianHao(int32_t node) { return m_nodes.ParentNumber(node); }

int32_t rg_OrvaneShuXingKuang::rg_FuJieDianSuoYinKeYong() { return m_nodes.IndexReady(kTreeParentJob) ? 1 : 0; }

int32_t rg_OrvaneShuXingKuang::rg_XiongDiSuoYinKeYong() { return m_nodes.IndexReady(kTreeSiblingJob) ? 1 : 0; }

// A negative node rebuilds the whole visible-line list and leaves `out` untouched; otherwise the
// subtree's lines are written to `out`.
int32_t rg_OrvaneShuXingKuang::rg_GengXinKeJianHang(int32_t node, CIntArray&, CByteBuffer& out) {
    if (node < 0) return m_nodes.RebuildLines();
    return m_nodes.ListSubtree(node, out);
}

// Gives an element position in the list, negative if the node has no entry, and not the line
// number that rg_QuJieDianKeJianHang returns.
int32_t rg_OrvaneShuXingKuang::rg_ChaZhaoKeJianHangWeiZhi(int32_t node) {
    return m_nodes.Lines().EntryPosition(node);
}

int32_t rg_OrvaneShuXingKuang::rg_QuJieDianKeJianHang(int32_t node) { return m_nodes.Lines().LineOf(node); }

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
