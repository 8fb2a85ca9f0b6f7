// The main window: the program's only top-level form. It owns the banner,
// the program list, the hidden picker of running programs, the path and
// argument boxes, the delay chooser, the section label, seven buttons and
// the monitoring timer, and the data the handlers share.
//
// The class is spread over MainWindow.cpp (members, layout, event wiring,
// the created and size handlers, program icons), MainWindowSettings.cpp
// (the list kept in the settings), MainWindowMonitor.cpp (the start/stop
// click and the tick), MainWindowCommands.cpp (the other buttons and the
// list's and picker's events) and MainWindowDrops.cpp (drops, the path
// box's picture, first activation, the banner's host slots, the tray).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "banner/brand/BrandBanner.h"
#include "base/Containers.h"
#include "components/button/Button.h"
#include "components/combo/ComboBox.h"
#include "components/label/SectionLabel.h"
#include "lists/listbox/ListBox.h"
#include "lists/tree/TreeBox.h"
#include "platform/controls/CtlTimer.h"
#include "platform/win/WinForm.h"

class rg_ZhuChuangKouLei : public Generated<rg_ZhuChuangKouLei, CWinForm> {
public:
    static constexpr char kClassName[] = "rg_ZhuChuangKouLei";
    static constexpr int kDesignClientWidth = 1103;
    static constexpr int kDesignClientHeight = 664;

    using Button = rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneAnNiu1;
    using ComboBox = rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneZuGeKuang1;
    using ListBox = rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneChaoLieKuang;
    using TreeBox = rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneShuXingKuang;
    using Label = rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneBiaoQian;
    using Banner = rg_Orvane_GongNengChuangKou::rg_OrvanePinPaiHengFuLei1;

    rg_ZhuChuangKouLei();

    // Members, in declaration order (the child's window id after each).
    int32_t rg_ZiDongJianKong = 0;        // 1 when started with "jk"
    Button rg_TianJiaQiDongXiangAnNiu;    // 101 "添加到系统启动项"
    TreeBox rg_YiYunXingXuanZeKuang;      // 102 the hidden picker
    Button rg_XuanZeAnNiu;                // 103 "选择.."
    Button rg_YiYunXingAnNiu;             // 104 "已运行.."; also the picker's busy marker
    ListBox rg_ChengXuLieBiao;            // 105 the program list
    ComboBox rg_LuJingKuang;              // 106 the path box
    ComboBox rg_MingLingHangKuang;        // 107 the argument box
    Banner rg_PinPaiHengFu;               // 108 the brand banner
    Button rg_TianJiaAnNiu;               // 109 "添加"
    Button rg_ShanChuAnNiu;               // 110 "删除"
    Button rg_JianKongAnNiu;              // 111 "开始监控" / "停止监控": the monitoring state
    CTimerControl rg_JianKongShiZhong;    // 112 the monitoring timer
    Button rg_XiuGaiAnNiu;                // 113 "修改"
    ComboBox rg_YanChiZuHeKuang;          // 114 the delay chooser
    Label rg_LieBiaoBiaoQian;             // 115 the section label
    // Program path -> its shell icon (or none); never emptied, the icons
    // never destroyed.
    CTextMap<HICON> rg_TuBiaoHuanCun;
    CTextArray rg_YiYunXingLuJing;        // the picker's paths; a node's item data is its index
    CTextSet rg_ChengXuLuJingJi;          // the listed paths, compared exactly
    int32_t rg_TingZhiBiaoJi = 0;         // stop requested, read by the next tick
    CTextMap<int64_t> rg_DaiYunXingBiao;  // path -> tick count a delayed start is due

    KESTRUM_MEMBERS(rg_ZiDongJianKong, rg_TianJiaQiDongXiangAnNiu, rg_YiYunXingXuanZeKuang, rg_XuanZeAnNiu,
                    rg_YiYunXingAnNiu, rg_ChengXuLieBiao, rg_LuJingKuang, rg_MingLingHangKuang, rg_PinPaiHengFu,
                    rg_TianJiaAnNiu, rg_ShanChuAnNiu, rg_JianKongAnNiu, rg_JianKongShiZhong, rg_XiuGaiAnNiu,
                    rg_YanChiZuHeKuang, rg_LieBiaoBiaoQian, rg_TuBiaoHuanCun, rg_YiYunXingLuJing, rg_ChengXuLuJingJi,
                    rg_TingZhiBiaoJi, rg_DaiYunXingBiao)

    // Design size times the DPI scale, rounded half up.
    int rg_QuSheJiKuanDu() override;
    int rg_QuSheJiGaoDu() override;
    // Binds the events, then creates the children 101 to 115.
    void rg_ChuangJianZiZuJian() override;
    virtual void rg_BangDingShiJian();
    // The defaults after construction: caption, control, maximise and
    // minimise boxes, a sizable frame.
    void rg_ChuShiHua();

    // The program icon of a path, through rg_TuBiaoHuanCun.
    HICON rg_QuChengXuTuBiao(const std::wstring& path);

    // Mode 0 loads the list and the delay choice, mode 1 saves them (without
    // deleting stale row keys when skipCleanup is non-zero) and writes the
    // settings file when its content changed.
    void rg_ZaiRuBaoCunPeiZhi(int32_t mode, int32_t skipCleanup);

    // Handlers, as the wiring binds them.
    int rg_ChuangJianWanBi(CBaseObject* sender, int tag, CreatedArgs& args);
    int rg_ChiCunBeiGaiBian(CBaseObject* sender, int tag, SizeChangedArgs& args);
    int rg_JiangBeiGuanBi(CBaseObject* sender, int tag, ClosingArgs& args);
    int rg_ShouCiJiHuo(CBaseObject* sender, int tag, FirstActivationArgs& args);
    int rg_TuoPanShiJian(CBaseObject* sender, int tag, TrayIconArgs& args);
    int rg_AnNiuBeiDanJi(CBaseObject* sender, int tag, rg_OrvaneMingLingJi_ChuangKouZuJian::ButtonClickedArgs& args);
    int rg_XuanZeYiYunXingChengXu(CBaseObject* sender, int tag, TreeNodeSelectedArgs& args);
    int rg_XuanZeKuangShiQuJiaoDian(CBaseObject* sender, int tag, TreeFocusLostArgs& args);
    int rg_DangQianHangBeiGaiBian(CBaseObject* sender, int tag,
                                  rg_OrvaneMingLingJi_ChuangKouZuJian::SelectionChangedArgs& args);
    int rg_LieBiaoWenJianTuoFang(CBaseObject* sender, int tag, FilesDroppedArgs& args);
    int rg_LieBiaoXiangBeiShuangJi(CBaseObject* sender, int tag,
                                   rg_OrvaneMingLingJi_ChuangKouZuJian::RowDoubleClickedArgs& args);
    int rg_LieBiaoXiangYouJianDanJi(CBaseObject* sender, int tag,
                                    rg_OrvaneMingLingJi_ChuangKouZuJian::RowRightClickedArgs& args);
    int rg_LieBiaoBiaoTouBeiDanJi(CBaseObject* sender, int tag,
                                  rg_OrvaneMingLingJi_ChuangKouZuJian::HeaderClickedArgs& args);
    int rg_LuJingKuangNeiRongBeiGaiBian(CBaseObject* sender, int tag,
                                        rg_OrvaneMingLingJi_ChuangKouZuJian::ComboTextChangedArgs& args);
    int rg_BianJiKuangWenJianTuoFang(CBaseObject* sender, int tag, FilesDroppedArgs& args);
    int rg_HengFuFuJiaXiangBeiDanJi(CBaseObject* sender, int tag,
                                    rg_Orvane_GongNengChuangKou::HostSlotClickedArgs& args);
    int rg_JianKongShiZhongChuFa(CBaseObject* sender, int tag, TimerTickArgs& args);

private:
    // The list's edit-starting event: refuses every in-place edit.
    int RefuseListEdit(CBaseObject* sender, int tag, rg_OrvaneMingLingJi_ChuangKouZuJian::EditStartingArgs& args);
    // The button commands (the start/stop branch is monitoring's).
    void StartOrStopMonitoring();
    void SwitchLogonEntry();
    void DeleteSelectedRows();
    void AddProgram();
    void ModifySelectedRow();
    void ShowRunningPrograms();
    void ChooseProgramFile();
    // The BMP bytes of a program's icon drawn on white, 32 x the scale
    // pixels square, for the list's and the picker's pictures.
    CByteBuffer ProgramPicture(const std::wstring& path);
    // The first row whose path cell is exactly `path`; -1 when none.
    int32_t RowOfPath(const std::wstring& path);
    // Whether any row but `except` carries the path.
    bool PathListedElsewhere(const std::wstring& path, int32_t except);
    // The wait of the delay chooser's choice in milliseconds; 0 for "立即运行".
    int64_t ChosenDelay();
    // A missing program's wait in delayed mode, made when the row has none:
    // the countdown or "准备运行.." goes into state; true once it ran out
    // (the wait is then gone).
    bool WaitRanOut(const std::wstring& path, std::wstring& state);
    // True while the closing steps run.
    bool m_closing = false;
    // The folders and documents this start of monitoring opened, by their
    // FileSystemKey: never seen running, they are not opened again.
    CTextSet m_openedOnce;
};

// The main window's caption before the banner puts the version text in.
inline constexpr wchar_t kMainWindowCaption[] =
    L"Orvane·Kestrum v[版本名称] - 可以拖放exe文件到程序路径框，或者直接拖到列表，列表中exe双击运行，右击打开目录";
