#include "lists/tree/TreeBox.h"

#include "platform/win/CtlTooltip.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

using rg_Orvane_MingLingJi::rg_XianChengChiSuo;

namespace {

constexpr DWORD kWorkerRetireWaitMs = 10000;
constexpr int32_t kPlainCopy = -1;  // the draw mode of every picture of the box

}  // namespace

rg_OrvaneShuXingKuang::rg_OrvaneShuXingKuang() { rg_ChuShiHua(); }

// The default constructor runs first, so the copy binds its own drop and pool handlers before the
// other box's values are taken over.
rg_OrvaneShuXingKuang::rg_OrvaneShuXingKuang(const rg_OrvaneShuXingKuang& other) : rg_OrvaneShuXingKuang() {
    rg_FuZhi(other);
}

rg_OrvaneShuXingKuang& rg_OrvaneShuXingKuang::operator=(const rg_OrvaneShuXingKuang& other) {
    rg_FuZhi(other);
    return *this;
}

rg_OrvaneShuXingKuang::~rg_OrvaneShuXingKuang() {
    // Running passes stop at their next record and keep only their own
    // snapshot; pool workers still look at the pool, a member, so they must
    // be gone before it is.
    m_nodes.Jobs().Cancel();
    BeginDestruction();
    // A target of 0 asks the workers to leave; the loop below then polls until the last one has
    // gone or the time is up.
    m_pool.SetWorkerTarget(0);
    // The elapsed time is an unsigned difference, so it stays right when GetTickCount wraps to
    // zero during the wait.
    const DWORD start = GetTickCount();
    while (m_pool.LiveWorkers() > 0 && GetTickCount() - start < kWorkerRetireWaitMs) Sleep(1);
}

void rg_OrvaneShuXingKuang::rg_ChuShiHua() {
    rg_QuJieShouQi();
    // The toolkit's window class paints the button face already.
    if (HasWindow()) Redraw();
    // These two are bound at construction and not with the child events, so they work before any
    // child window has been created.
    m_fileDrop.rg_TuoFangShiJian.Bind<&rg_OrvaneShuXingKuang::OnFileDropped>(this);
    m_pool.rg_RenWuShiJian.Bind<&rg_OrvaneShuXingKuang::OnPoolTask>(this);
}

void rg_OrvaneShuXingKuang::rg_FuZhi(const rg_OrvaneShuXingKuang& other) {
    // Assigning a box to itself would otherwise reach the zeroing below and lose the counts of its
    // own pool.
    if (&other == this) return;
    Generated::rg_FuZhi(other);
    // The other box's workers are not this box's: this pool has none.
    CMutexLock<CMutex> lock(rg_XianChengChiSuo);
    m_pool.rg_MuBiaoXianChengShu = 0;
    m_pool.rg_HuoDongXianChengShu = 0;
    m_pool.rg_YunXingRenWuShu = 0;
}

void rg_OrvaneShuXingKuang::rg_BangDingShiJian() {
    SizeChanged.Bind<&rg_OrvaneShuXingKuang::OnSizeChanged>(this);
    Shown.Bind<&rg_OrvaneShuXingKuang::OnShown>(this);
    Hidden.Bind<&rg_OrvaneShuXingKuang::OnHidden>(this);
    Destroying.Bind<&rg_OrvaneShuXingKuang::OnDestroying>(this);
    for (rg_OrvaneGunDongTiao1* bar : {&m_verticalBar, &m_horizontalBar}) {
        bar->rg_WeiZhiBeiGaiBian.Bind<&rg_OrvaneShuXingKuang::OnBarPosition>(this);
        bar->rg_TuoDongJieShu.Bind<&rg_OrvaneShuXingKuang::OnBarDragEnded>(this);
        bar->KeyDown.Bind<&rg_OrvaneShuXingKuang::OnKeyDown>(this);
    }
    // All four painters share one set of handlers, as do the two bars and the two timers; the
    // sender passed to a handler tells them apart.
    for (CPainter* painter : {&m_horizontalStrip, &m_verticalStrip, &m_canvas, &m_surface}) {
        painter->LeftButtonDown.Bind<&rg_OrvaneShuXingKuang::OnLeftButtonDown>(this);
        painter->LeftButtonUp.Bind<&rg_OrvaneShuXingKuang::OnLeftButtonUp>(this);
        painter->LeftDoubleClick.Bind<&rg_OrvaneShuXingKuang::OnLeftDoubleClick>(this);
        painter->WheelTurned.Bind<&rg_OrvaneShuXingKuang::OnWheel>(this);
        painter->KeyDown.Bind<&rg_OrvaneShuXingKuang::OnKeyDown>(this);
        painter->RightButtonDown.Bind<&rg_OrvaneShuXingKuang::OnRightButtonDown>(this);
        painter->MouseMoved.Bind<&rg_OrvaneShuXingKuang::OnMouseMoved>(this);
        painter->FocusLost.Bind<&rg_OrvaneShuXingKuang::OnPainterFocusLost>(this);
    }
    m_editor.FocusLost.Bind<&rg_OrvaneShuXingKuang::OnEditorFocusLost>(this);
    m_editor.KeyDown.Bind<&rg_OrvaneShuXingKuang::OnEditorKeyDown>(this);
    m_editTimer.Tick.Bind<&rg_OrvaneShuXingKuang::OnTimerTick>(this);
    m_resizeTimer.Tick.Bind<&rg_OrvaneShuXingKuang::OnTimerTick>(this);
}

void rg_OrvaneShuXingKuang::rg_ChuangJianZiZuJian() {
    if (HasWindow()) {
        RemoveStyle(WS_BORDER, WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME);
        AddStyle(0, WS_EX_STATICEDGE);
    }
    SetTooltipTextColor(*this, 0x008000);
    rg_ZuJianBuJuQi::rg_ChuangJianZiZuJian();
    rg_BangDingShiJian();

    m_verticalBar.SetTabStop(true);
    m_horizontalBar.SetTabStop(true);
    Bars().Create(*this, 101, {{456, 16, 16, 320}, {0, 312, 400, 16}, {23, 311, 416, 16}, {439, 23, 16, 320}});
    CreateEditor(*this, m_editor, 105, {-218, -282, 80, 24});
    PrepareRowPainter(m_canvas, false);
    CreateChild(m_canvas, 106, 249, 0, 166, 237);
    PrepareRowPainter(m_surface, true);
    m_surface.SetTabStop(true);
    m_surface.SetFocusOnPress(true);
    m_surface.SetWantsAllKeys(true);
    CreateChild(m_surface, 107, 0, 0, 226, 238);
    CreateChild(m_editTimer, 108, 172, 262, 21, 21);
    CreateChild(m_resizeTimer, 109, 294, 262, 21, 21);
}

void rg_OrvaneShuXingKuang::rg_ChuangJianHou() {
    rg_ZuJianBuJuQi::rg_ChuangJianHou();
    // A window made visible has had no shown event, yet it is shown.
    if (HasWindow() && (GetWindowLongPtrW(Hwnd(), GWL_STYLE) & WS_VISIBLE)) {
        // Does what OnShown would have done, with the same flag and the same refresh.
        m_shown = 1;
        rg_ZhongHuaJieDian(-1);
    }
}

int32_t rg_OrvaneShuXingKuang::rg_JiaRuTuPian(const CByteBuffer* pictureData) {
    // An omitted picture is an empty one, which empties the list.
    const CPicture picture =
        IsOmitted(pictureData) ? CPicture() : CPicture::FromBytes(pictureData->Data(), pictureData->Size());
    const int32_t index = m_pictures.Add(picture, kPlainCopy);
    if (m_autoRedraw) rg_ZhongHuaJieDian(-1);
    return index;
}

void rg_OrvaneShuXingKuang::EmptyPictures() {
    m_pictures.Clear();
    if (m_autoRedraw) rg_ZhongHuaJieDian(-1);
}

void rg_OrvaneShuXingKuang::EmptyNodes() {
    m_nodes.Empty();
    m_selectedNode = -1;
    m_topNode = 0;
    m_topLocation.clear();
    m_verticalBar.StorePosition(0);
    rg_ZhongHuaJieDian(-1);
}

int32_t rg_OrvaneShuXingKuang::rg_QuXuanZhongJieDian() {
    // The tree may have shrunk since the selection was made: with 3 nodes left, a stored 5 becomes
    // -1. The correction is kept, so this getter can change state.
    if (m_selectedNode < -1 || m_selectedNode >= NodeCount()) m_selectedNode = -1;
    return m_selectedNode;
}

void rg_OrvaneShuXingKuang::rg_ZhiXuanZhongJieDian(int32_t node) {
    m_selectedNode = m_nodes.Valid(node) ? node : -1;
    if (m_autoRedraw) {
        const int32_t top = m_topNode;
        CIntArray location;
        rg_BaoZhengKeJian(m_selectedNode, location);
        // If the first call moved the top upwards, it is repeated with an empty location, so the
        // second call starts from the new top and not from the earlier result.
        if (m_topNode < top) {
            location.clear();
            rg_BaoZhengKeJian(m_selectedNode, location);
        }
    }
    // The event is raised even when drawing is off, and also when the node was selected before.
    rg_ChuFaJieDianBeiXuanZhong(m_selectedNode, m_pendingSelectionCause, 0);
    // The cause counts for one selection only; the next one reports 0 unless a cause is set again
    // beforehand.
    m_pendingSelectionCause = 0;
}

int32_t rg_OrvaneShuXingKuang::rg_ChuFaJieDianBeiXuanZhong(int32_t node, int32_t how, int32_t same) {
    return rg_JieDianBeiXuanZhong.Raise(this, TreeNodeSelectedArgs{node, how, same});
}

int32_t rg_OrvaneShuXingKuang::rg_ChuFaJieDianWenBenSe(int32_t node, int32_t colour) {
    return rg_JieDianWenBenSe.Raise(this, TreeTextColourArgs{node, colour});
}

int32_t rg_OrvaneShuXingKuang::rg_ChuFaZhanKaiJiangGaiBian(int32_t node) {
    return rg_ZhanKaiJiangGaiBian.Raise(this, TreeExpandChangingArgs{node});
}

int32_t rg_OrvaneShuXingKuang::rg_ChuFaJieDianBeiDanJi(int32_t node) {
    return rg_JieDianBeiDanJi.Raise(this, TreeNodeClickedArgs{node});
}

int rg_OrvaneShuXingKuang::OnShown(CBaseObject*, int, ShownArgs&) {
    m_shown = 1;
    rg_ZhongHuaJieDian(-1);
    return 0;
}

int rg_OrvaneShuXingKuang::OnHidden(CBaseObject*, int, HiddenArgs&) {
    m_shown = 0;
    rg_ShuXingKuangBeiYinCang.Raise(this);
    return 0;
}

int rg_OrvaneShuXingKuang::OnDestroying(CBaseObject*, int, DestroyingArgs&) {
    bool workersWanted = false;
    {
        // The lock covers just the read of the counter and is released before SetWorkerTarget is
        // called.
        CMutexLock<CMutex> lock(rg_XianChengChiSuo);
        workersWanted = m_pool.rg_MuBiaoXianChengShu != 0;
    }
    // This only asks the workers to leave; waiting for them is left to the destructor.
    if (workersWanted) m_pool.SetWorkerTarget(0);
    return 0;
}

int rg_OrvaneShuXingKuang::OnFileDropped(CBaseObject*, int, FileDropArgs& args) {
    // Dropped files arrive one by one. Index 0 starts a new list, and the last index raises a
    // single event with all paths: with a count of 3, that happens at index 2.
    if (args.index == 0) m_droppedPaths.clear();
    m_droppedPaths.push_back(args.path);
    if (args.count == args.index + 1) rg_WenJianBeiTuoFang.Raise(this, TreeFilesDroppedArgs{m_droppedPaths});
    return 0;
}

int rg_OrvaneShuXingKuang::OnPoolTask(CBaseObject* sender, int, PoolTaskArgs& args) {
    if (sender != &m_pool) return 0;
    // Each job number builds one index, and these numbers must match those handed out when the
    // jobs are requested. An unknown number is ignored.
    switch (args.value1) {
    case kTreeOffsetJob: rg_JianJieDianPianYiSuoYin(); break;
    case kTreeSubtreeEndJob: rg_JianZiShuWeiSuoYin(); break;
    case kTreeParentJob: rg_JianFuJieDianSuoYin(); break;
    case kTreeSiblingJob: rg_JianXiongDiSuoYin(); break;
    default: break;
    }
    return 0;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
