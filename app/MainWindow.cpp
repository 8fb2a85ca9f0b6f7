#include "app/MainWindow.h"

#include "banner/web/MakerSettings.h"
#include "components/BitmapOps.h"
#include "services/files/FileIcon.h"
#include "services/window/DpiScaling.h"
#include "services/window/TrayHelpers.h"
#include "text/PathParts.h"

using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

constexpr wchar_t kButtonFont[] = L"微软雅黑, 15, 0, 0, 0, 0, 0";
// One choice per CRLF-separated line. The layout picks its default by number, so reordering the
// lines changes which delay that is.
constexpr wchar_t kDelayItems[] = L"立即运行\r\n等待2秒再检测运行\r\n等待5秒再检测运行\r\n等待10秒再检测运行";

// Theme, caption and font of a button before its window exists.
void SetUpButton(rg_OrvaneAnNiu1& button, const wchar_t* caption, int32_t theme, const wchar_t* font = nullptr) {
    button.rg_ZhiBiaoTi(caption);
    // A null font leaves the button's own font in place.
    if (font) button.rg_ZiTi = font;
    button.rg_ZhiZhuTiSe(theme);
    button.rg_ZhongHua();
}

}  // namespace

rg_ZhuChuangKouLei::rg_ZhuChuangKouLei() { rg_ChuShiHua(); }

void rg_ZhuChuangKouLei::rg_ChuShiHua() {
    SetText(kMainWindowCaption);
    // The form's defaults but for the maximise box and a sizable frame.
    m_properties.systemMenu = true;
    m_properties.maximizeBox = true;
    m_properties.minimizeBox = true;
    m_properties.borderStyle = kBorderSizable;
}

// At a scale of 150% the width 1103 becomes 1654.5 and so 1655 pixels; the height 664 becomes 996.
int rg_ZhuChuangKouLei::rg_QuSheJiKuanDu() { return ScaleDesignLength(kDesignClientWidth); }

int rg_ZhuChuangKouLei::rg_QuSheJiGaoDu() { return ScaleDesignLength(kDesignClientHeight); }

void rg_ZhuChuangKouLei::rg_BangDingShiJian() {
    Created.Bind<&rg_ZhuChuangKouLei::rg_ChuangJianWanBi>(this);
    SizeChanged.Bind<&rg_ZhuChuangKouLei::rg_ChiCunBeiGaiBian>(this);
    Closing.Bind<&rg_ZhuChuangKouLei::rg_JiangBeiGuanBi>(this);
    FirstActivation.Bind<&rg_ZhuChuangKouLei::rg_ShouCiJiHuo>(this);
    TrayIcon.Bind<&rg_ZhuChuangKouLei::rg_TuoPanShiJian>(this);
    rg_TianJiaQiDongXiangAnNiu.rg_BeiDanJi.Bind<&rg_ZhuChuangKouLei::rg_AnNiuBeiDanJi>(this);
    rg_YiYunXingXuanZeKuang.rg_JieDianBeiXuanZhong.Bind<&rg_ZhuChuangKouLei::rg_XuanZeYiYunXingChengXu>(this);
    rg_YiYunXingXuanZeKuang.rg_ShiQuJiaoDian.Bind<&rg_ZhuChuangKouLei::rg_XuanZeKuangShiQuJiaoDian>(this);
    rg_XuanZeAnNiu.rg_BeiDanJi.Bind<&rg_ZhuChuangKouLei::rg_AnNiuBeiDanJi>(this);
    rg_YiYunXingAnNiu.rg_BeiDanJi.Bind<&rg_ZhuChuangKouLei::rg_AnNiuBeiDanJi>(this);
    rg_ChengXuLieBiao.rg_XuanZeBeiGaiBian.Bind<&rg_ZhuChuangKouLei::rg_DangQianHangBeiGaiBian>(this);
    rg_ChengXuLieBiao.FilesDropped.Bind<&rg_ZhuChuangKouLei::rg_LieBiaoWenJianTuoFang>(this);
    rg_ChengXuLieBiao.rg_BiaoXiangBeiShuangJi.Bind<&rg_ZhuChuangKouLei::rg_LieBiaoXiangBeiShuangJi>(this);
    rg_ChengXuLieBiao.rg_BiaoXiangBeiYouJi.Bind<&rg_ZhuChuangKouLei::rg_LieBiaoXiangYouJianDanJi>(this);
    rg_ChengXuLieBiao.rg_BiaoTouBeiDanJi.Bind<&rg_ZhuChuangKouLei::rg_LieBiaoBiaoTouBeiDanJi>(this);
    rg_ChengXuLieBiao.rg_JiangKaiShiBianJi.Bind<&rg_ZhuChuangKouLei::RefuseListEdit>(this);
    rg_LuJingKuang.rg_NeiRongBeiGaiBian.Bind<&rg_ZhuChuangKouLei::rg_LuJingKuangNeiRongBeiGaiBian>(this);
    rg_LuJingKuang.FilesDropped.Bind<&rg_ZhuChuangKouLei::rg_BianJiKuangWenJianTuoFang>(this);
    rg_MingLingHangKuang.rg_NeiRongBeiGaiBian.Bind<&rg_ZhuChuangKouLei::rg_LuJingKuangNeiRongBeiGaiBian>(this);
    rg_MingLingHangKuang.FilesDropped.Bind<&rg_ZhuChuangKouLei::rg_BianJiKuangWenJianTuoFang>(this);
    rg_PinPaiHengFu.rg_FuJiaXiangBeiDanJi.Bind<&rg_ZhuChuangKouLei::rg_HengFuFuJiaXiangBeiDanJi>(this);
    rg_TianJiaAnNiu.rg_BeiDanJi.Bind<&rg_ZhuChuangKouLei::rg_AnNiuBeiDanJi>(this);
    rg_ShanChuAnNiu.rg_BeiDanJi.Bind<&rg_ZhuChuangKouLei::rg_AnNiuBeiDanJi>(this);
    rg_JianKongAnNiu.rg_BeiDanJi.Bind<&rg_ZhuChuangKouLei::rg_AnNiuBeiDanJi>(this);
    rg_JianKongShiZhong.Tick.Bind<&rg_ZhuChuangKouLei::rg_JianKongShiZhongChuFa>(this);
    rg_XiuGaiAnNiu.rg_BeiDanJi.Bind<&rg_ZhuChuangKouLei::rg_AnNiuBeiDanJi>(this);
    rg_YanChiZuHeKuang.rg_NeiRongBeiGaiBian.Bind<&rg_ZhuChuangKouLei::rg_LuJingKuangNeiRongBeiGaiBian>(this);
    rg_YanChiZuHeKuang.FilesDropped.Bind<&rg_ZhuChuangKouLei::rg_BianJiKuangWenJianTuoFang>(this);
}

// The layout: every child at its design rectangle times the scale, with its
// settings in the order they are applied; those made before a child's
// window exists take effect when it is created. A child that cannot be made
// stays without a window and the others are made all the same.
void rg_ZhuChuangKouLei::rg_ChuangJianZiZuJian() {
    // Bound before the first CreateChild, so that an event raised while a child is being created
    // already finds its handler.
    rg_BangDingShiJian();

    rg_TianJiaQiDongXiangAnNiu.rg_ZhiZhuTiSe(0xC06000);
    rg_TianJiaQiDongXiangAnNiu.rg_ZhongHua();
    rg_TianJiaQiDongXiangAnNiu.rg_ZhiBiaoTi(L"添加到系统启动项");
    // The numbers are the window id, then left, top, width and height in design units.
    CreateChild(rg_TianJiaQiDongXiangAnNiu, 101, 565, 173, 137, 30);
    rg_TianJiaQiDongXiangAnNiu.rg_ZhiTiShiWenBen(L"将程序路径和附加命令行添加到系统启动项实现开机运行，如果已经添加则删除");

    rg_YiYunXingXuanZeKuang.rg_ZiTiDaXiao = 15;
    // Hidden until ShowRunningPrograms has filled it. Its rectangle, 377 to 703 across and 171 to
    // 640 down, covers parts of the argument box, the logon button and the program list, so it has
    // to be raised above its siblings when shown.
    rg_YiYunXingXuanZeKuang.SetVisible(false);
    rg_YiYunXingXuanZeKuang.rg_ZiTiMingCheng = L"微软雅黑";
    rg_YiYunXingXuanZeKuang.rg_JinYongHengXiangGunDongTiao = 1;
    rg_YiYunXingXuanZeKuang.rg_WenBenPianYi = -10;
    CreateChild(rg_YiYunXingXuanZeKuang, 102, 377, 171, 326, 469);

    rg_XuanZeAnNiu.rg_ZhiBiaoTi(L"选择..");
    rg_XuanZeAnNiu.rg_ZhiZhuTiSe(0x004B97);
    rg_XuanZeAnNiu.rg_ZhongHua();
    CreateChild(rg_XuanZeAnNiu, 103, 565, 139, 64, 30);

    rg_YiYunXingAnNiu.rg_ZhiBiaoTi(L"已运行..");
    rg_YiYunXingAnNiu.rg_ZhiZhuTiSe(0x004B97);
    rg_YiYunXingAnNiu.rg_ZhongHua();
    CreateChild(rg_YiYunXingAnNiu, 104, 627, 139, 75, 30);

    ListBox& list = rg_ChengXuLieBiao;
    list.rg_KongBaiDanJiQingXuanZe = 1;
    CreateChild(list, 105, 9, 208, 1079, 445);
    list.rg_XianShiXuanZeKuang = 1;
    list.rg_ZhongHuaBiaoTou(1);
    list.rg_BiaoTouXuanZeKuang = 1;
    list.rg_ZhongHuaBiaoTou(1);
    list.rg_ZiTiDaXiao = 15;
    list.rg_YingYongZiTi();
    list.rg_ZhongHuaBiaoXiang(-1, -1);
    list.rg_ZiTiMingCheng = L"微软雅黑";
    list.rg_YingYongZiTi();
    list.rg_ZhongHuaBiaoXiang(-1, -1);
    list.rg_DuoXuan = 1;
    list.rg_ZhongHuaBiaoXiang(-1, -1);
    list.AcceptFiles(true);

    ComboBox& path = rg_LuJingKuang;
    path.rg_ZhiBiaoTi(L"程 序 路 径");
    path.rg_WuXiaLaAnNiu = 1;
    path.rg_ZhongHua();
    path.rg_BianJiMoShi = 1;
    path.rg_ZhongHua();
    // 500 is also the picture rg_LuJingKuangNeiRongBeiGaiBian goes back to when a path has no file
    // or no icon; change both together.
    path.rg_ZhiXiangMuTuPian(500, 0);
    path.rg_ZhiMoRenTuPianChiCun();
    CreateChild(path, 106, 9, 139, 558, 30);
    path.AcceptFiles(true);

    ComboBox& arguments = rg_MingLingHangKuang;
    arguments.rg_ZhiBiaoTi(L"附加命令行");
    arguments.rg_WuXiaLaAnNiu = 1;
    arguments.rg_BianJiMoShi = 1;
    arguments.rg_ZhiXiangMuTuPian(501, 0);
    arguments.rg_ZhiMoRenTuPianChiCun();
    CreateChild(arguments, 107, 9, 173, 558, 30);
    // Both boxes take drops through one handler: a dropped shortcut fills the two of them,
    // whichever it lands on, while another file sets only the path box.
    arguments.AcceptFiles(true);

    Banner& banner = rg_PinPaiHengFu;
    banner.rg_ZhiRuanJianZhuYe(rg_Orvane_GongNengChuangKou::MakerSiteAddress(L"/Kestrum/"));
    banner.rg_ZhiFuJiaXiangTuBiao(banner.rg_FuJiaXiangAnNiu[0], 502);
    // The slot number is what rg_HengFuFuJiaXiangBeiDanJi goes by: 0 hides the form, 1 switches
    // the program's own logon entry.
    banner.rg_FuJiaXiangQiYong[0] = 1;
    banner.rg_ZhiFuJiaXiangWenBen(banner.rg_FuJiaXiangLianJie[0], L"托盘显示");
    banner.rg_ZhiFuJiaXiangTuBiao(banner.rg_FuJiaXiangAnNiu[1], 503);
    banner.rg_FuJiaXiangQiYong[1] = 1;
    // This text is compared as well as shown: a click on slot 1 adds the logon entry only while
    // the link reads exactly this, and otherwise removes it. It must stay equal to the constant in
    // the click handler.
    banner.rg_ZhiFuJiaXiangWenBen(banner.rg_FuJiaXiangLianJie[1], L"开机运行");
    banner.rg_FuJiaXiangKuanDu.fill(120);
    // The width is four units more than the design client width of 1103; rg_ChiCunBeiGaiBian sets
    // it to the real client width and leaves the height alone.
    CreateChild(banner, 108, 0, 0, 1107, 91);

    SetUpButton(rg_TianJiaAnNiu, L"添加", 0xE03058, kButtonFont);
    CreateChild(rg_TianJiaAnNiu, 109, 714, 139, 87, 64);
    SetUpButton(rg_ShanChuAnNiu, L"删除", 0xE03058, kButtonFont);
    CreateChild(rg_ShanChuAnNiu, 110, 883, 139, 87, 64);

    rg_JianKongAnNiu.rg_ZhiBiaoTi(L"开始监控");
    rg_JianKongAnNiu.rg_ZiTi = kButtonFont;
    rg_JianKongAnNiu.rg_GuDingTuPianKuanDu = 35;
    rg_JianKongAnNiu.rg_GuDingTuPianGaoDu = 35;
    rg_JianKongAnNiu.rg_ZhiZhuTiSe(0x008000);
    rg_JianKongAnNiu.rg_ZhongHua();
    CreateChild(rg_JianKongAnNiu, 111, 985, 139, 105, 64);

    // The timer lives inside the start/stop button, not running yet.
    rg_JianKongShiZhong.SetVisible(false);
    // The button's window is the parent, so without it there is nowhere to put the timer. The
    // position counts from the button's corner: 45 + 17 = 62 and 9 + 17 = 26 stay inside its 105
    // by 64. The lengths are scaled here because the call bypasses CreateChild.
    if (rg_JianKongAnNiu.HasWindow())
        rg_JianKongShiZhong.rg_ChuangJianChuangKou(rg_JianKongAnNiu.Hwnd(), &rg_JianKongAnNiu, ScaleDesignLength(45),
                                                   ScaleDesignLength(9), ScaleDesignLength(17), ScaleDesignLength(17),
                                                   112);

    SetUpButton(rg_XiuGaiAnNiu, L"修改", 0xE03058, kButtonFont);
    CreateChild(rg_XiuGaiAnNiu, 113, 799, 139, 87, 64);

    ComboBox& delay = rg_YanChiZuHeKuang;
    delay.rg_ZhiBiaoTi(L"检测到未运行时");
    delay.rg_ZhiLieBiaoWenBen(kDelayItems);
    // A starting choice only; the created handler then loads the saved one.
    delay.rg_ZhiXianXingXuanZhongXiang(1);
    CreateChild(delay, 114, 714, 97, 376, 26);

    rg_LieBiaoBiaoQian.rg_ZhiBiaoTi(L"保持运行的程序列表");
    rg_LieBiaoBiaoQian.rg_ZhongHua();
    rg_LieBiaoBiaoQian.rg_ZhiZiTi(L"微软雅黑, 13, 0, 0, 0, 0, 0");
    rg_LieBiaoBiaoQian.rg_ZhongHua();
    CreateChild(rg_LieBiaoBiaoQian, 115, 9, 98, 1081, 33);
}

int rg_ZhuChuangKouLei::rg_ChuangJianWanBi(CBaseObject*, int, CreatedArgs&) {
    ListBox& list = rg_ChengXuLieBiao;
    // The column order is relied on by number elsewhere: 0 is the name, 1 the arguments, 2 the run
    // state, 3 the full path. Inserting a column before the last one would make the lookups and
    // the row handlers read the wrong cell.
    list.rg_JiaRuLie(L"程序名称 (勾选者监控)", 400);
    list.rg_JiaRuLie(L"附加命令行", 300);
    list.rg_JiaRuLie(L"运行状态", 150);
    list.rg_JiaRuLie(L"程序路径", 1000);
    // Mode 0 loads. It comes after the columns because the rows it adds have cells for them.
    rg_ZaiRuBaoCunPeiZhi(0, 0);
    rg_Orvane_MingLingJi::rg_ChuangJianTuoPanTuBiao(*this);
    return 0;
}

int rg_ZhuChuangKouLei::rg_ChiCunBeiGaiBian(CBaseObject*, int, SizeChangedArgs&) {
    const int width = ClientWidth();
    const int height = ClientHeight();
    rg_PinPaiHengFu.SetSize(width, rg_PinPaiHengFu.Height());
    ListBox& list = rg_ChengXuLieBiao;
    const int left = list.Left();
    const int top = list.Top();
    // The left margin is repeated on the right and at the bottom. Unscaled, with left 9, top 208
    // and a client of 1103 by 664, the list becomes 1103 - 18 = 1085 wide and 664 - 208 - 9 = 447
    // high.
    list.SetSize(width - 2 * left, height - top - left);
    return 0;
}

CByteBuffer rg_ZhuChuangKouLei::ProgramPicture(const std::wstring& path) {
    rg_Orvane_MingLingJi::rg_OrvaneWeiTuCaoZuoLei bitmap;
    const int32_t side = rg_Orvane_MingLingJi::rg_DPISuoFang(32);
    // The icon handle still belongs to rg_TuBiaoHuanCun and is handed out again for the same path,
    // so it must not be destroyed here.
    bitmap.rg_TuBiaoZhuanWeiTu(rg_QuChengXuTuBiao(path), side, side);
    return bitmap.rg_QuWeiTuWenJianShuJu();
}

int32_t rg_ZhuChuangKouLei::RowOfPath(const std::wstring& path) {
    // Searches from the top, so of several rows with one path the first is returned. The
    // comparison is exact, as in rg_ChengXuLuJingJi: C:\A.exe and c:\a.exe count as two paths.
    for (int32_t row = 0; row < rg_ChengXuLieBiao.rg_QuBiaoXiangShu(); ++row)
        if (rg_ChengXuLieBiao.rg_QuBiaoXiangWenBen(row, 3) == path) return row;
    return -1;
}

bool rg_ZhuChuangKouLei::PathListedElsewhere(const std::wstring& path, int32_t except) {
    // Reads the rows because rg_ChengXuLuJingJi holds a path once however many rows show it.
    // Deleting and modifying ask here before they erase a path from that set; otherwise a path
    // still on show could be added a second time.
    for (int32_t row = 0; row < rg_ChengXuLieBiao.rg_QuBiaoXiangShu(); ++row)
        if (row != except && rg_ChengXuLieBiao.rg_QuBiaoXiangWenBen(row, 3) == path) return true;
    return false;
}

HICON rg_ZhuChuangKouLei::rg_QuChengXuTuBiao(const std::wstring& path) {
    // Found by exact path. A stored null counts as found too, so the shell is asked once per path,
    // and an icon that changes later is not picked up while this window object lives.
    auto found = rg_TuBiaoHuanCun.find(path);
    if (found != rg_TuBiaoHuanCun.end()) return found->second;
    HICON icon = rg_Orvane_MingLingJi::rg_QuWenJianTuBiao(path, 0);
    rg_TuBiaoHuanCun[path] = icon;  // kept also when the shell gave none
    return icon;
}
