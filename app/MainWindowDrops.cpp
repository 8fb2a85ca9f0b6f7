// Files dropped on the list and on the boxes, the path box's picture, the
// first activation (Kestrum's own logon entry, monitoring started by "jk"),
// the banner's host slots and the tray icon.
#include "app/MainWindow.h"

#include <commctrl.h>
#include <commoncontrols.h>
#include <shellapi.h>

#include "app/ProgramFiles.h"
#include "components/IconFileBytes.h"
#include "platform/app/AppProgramTexts.h"
#include "platform/image/IcoDecode.h"
#include "platform/image/PngEncode.h"
#include "platform/image/QualityShrink.h"
#include "services/files/PathExists.h"
#include "services/processes/LogonEntry.h"
#include "services/window/DpiScaling.h"
#include "services/window/InformationBox.h"
#include "services/window/TrayHelpers.h"
#include "text/PathParts.h"

using namespace rg_Orvane_MingLingJi;
using namespace rg_OrvaneMingLingJi_ChuangKouZuJian;

namespace {

constexpr wchar_t kOwnEntryArguments[] = L"jk";
// IID_IImageList, which mingw's uuid library does not carry.
constexpr IID kImageListIid = {0x46eb5926, 0x582e, 0x4017, {0x9f, 0xdf, 0xe8, 0x99, 0x8d, 0xaa, 0x09, 0x50}};
constexpr wchar_t kLogonOffered[] = L"开机运行";
constexpr wchar_t kLogonSet[] = L"关闭开机运行";

// The PNG bytes of the program's extra-large shell icon shrunk to `side`
// pixels; empty when the shell gives no icon.
CByteBuffer ExtraLargeIconPng(const std::wstring& path, int side) {
    SHFILEINFOW info{};
    SHGetFileInfoW(path.c_str(), 0, &info, sizeof(info), SHGFI_SYSICONINDEX);
    HICON icon = info.hIcon;  // none with these flags
    IImageList* list = nullptr;
    if (SUCCEEDED(SHGetImageList(SHIL_EXTRALARGE, kImageListIid, reinterpret_cast<void**>(&list))) && list) {
        HICON fromList = ImageList_GetIcon(reinterpret_cast<HIMAGELIST>(list), info.iIcon, ILD_NORMAL);
        if (fromList) icon = fromList;
        list->Release();
    }
    if (!icon) return CByteBuffer();
    const CByteBuffer file = rg_TuBiaoZhuanTuBiaoWenJianShuJu(icon);
    DestroyIcon(icon);
    // The .ico bytes come behind their 4-byte length.
    if (file.Size() <= 4) return CByteBuffer();
    const PixelBuffer decoded = DecodeIcoImage(file.Data() + 4, file.Size() - 4);
    if (decoded.IsEmpty()) return CByteBuffer();
    const std::vector<uint8_t> png = EncodePng(QIShrink(decoded, side, side));
    return CByteBuffer(png.data(), png.size());
}

}  // namespace

int rg_ZhuChuangKouLei::rg_LieBiaoWenJianTuoFang(CBaseObject* sender, int, FilesDroppedArgs& args) {
    if (sender != &rg_ChengXuLieBiao) return 0;
    ListBox& list = rg_ChengXuLieBiao;
    list.rg_ZiDongZhongHua = 0;
    for (const std::wstring& dropped : args.paths) {
        std::wstring path = dropped;
        std::wstring arguments;
        if (LowerExtension(dropped) == L"lnk") ReadShortcut(dropped, path, arguments);
        if (LowerExtension(path) != L"exe" || rg_ChengXuLuJingJi.count(path)) continue;
        const CByteBuffer picture = ProgramPicture(path);
        const int32_t image = list.rg_JiaRuTuPian(&picture);
        const CTextArray cells{rg_QuWenJianMing(path, false), arguments, L"", path};
        const int32_t row = list.rg_ChaRuBiaoXiang(-1, L"", image, 1, cells);
        list.rg_ZhiXianXingXuanZhongXiang(row);
        rg_ChengXuLuJingJi.insert(path);
    }
    list.rg_ZiDongZhongHua = 1;
    list.rg_ZhongHuaBiaoXiang(-1, -1);
    return 0;
}

int rg_ZhuChuangKouLei::rg_BianJiKuangWenJianTuoFang(CBaseObject* sender, int, FilesDroppedArgs& args) {
    if ((sender != &rg_LuJingKuang && sender != &rg_MingLingHangKuang) || args.paths.empty()) return 0;
    const std::wstring& dropped = args.paths.front();
    if (LowerExtension(dropped) == L"lnk") {
        std::wstring target, arguments;
        ReadShortcut(dropped, target, arguments);
        rg_LuJingKuang.rg_XuanZhongWenBenXiang(target);
        rg_MingLingHangKuang.rg_XuanZhongWenBenXiang(arguments);
    } else {
        rg_LuJingKuang.rg_XuanZhongWenBenXiang(dropped);
    }
    return 0;
}

int rg_ZhuChuangKouLei::rg_LuJingKuangNeiRongBeiGaiBian(CBaseObject* sender, int, ComboTextChangedArgs&) {
    if (sender != &rg_LuJingKuang) return 0;
    ComboBox& box = rg_LuJingKuang;
    const std::wstring path = box.rg_QuWenBen();
    CByteBuffer png;
    if (PathExists(path)) png = ExtraLargeIconPng(path, rg_DPISuoFang(24));
    if (png.Empty()) {
        // No file there, or no icon for it: the default picture.
        CByteBuffer svg;
        box.rg_XiangMuTuPianZu.rg_ZhiTuPian(0, 500, svg, 24, 24);
    } else {
        box.rg_XiangMuTuPianZu.rg_ZhiShouZhangTuPian(&png);
    }
    box.rg_ZhongHua();
    return 0;
}

int rg_ZhuChuangKouLei::rg_ShouCiJiHuo(CBaseObject*, int, FirstActivationArgs&) {
    std::wstring ownPath, ownName;
    if (rg_CaoZuoXiTongQiDongXiang(2, kOwnEntryArguments, ownPath, ownName))
        rg_PinPaiHengFu.rg_FuJiaXiangLianJie[1].SetText(kLogonSet);
    if (rg_ZiDongJianKong != 0) {
        ButtonClickedArgs click;
        rg_AnNiuBeiDanJi(&rg_JianKongAnNiu, 0, click);
        HideForm();
    }
    return 0;
}

int rg_ZhuChuangKouLei::rg_HengFuFuJiaXiangBeiDanJi(CBaseObject* sender, int,
                                                    rg_Orvane_GongNengChuangKou::HostSlotClickedArgs& args) {
    if (sender != &rg_PinPaiHengFu) return 0;
    if (args.slot == 0) {
        HideForm();
        return 0;
    }
    if (args.slot != 1) return 0;
    CLinkBox& link = rg_PinPaiHengFu.rg_FuJiaXiangLianJie[1];
    std::wstring ownPath, ownName;
    if (link.Text() == kLogonOffered) {
        if (rg_CaoZuoXiTongQiDongXiang(1, kOwnEntryArguments, ownPath, ownName))
            link.SetText(kLogonSet);
        else
            ShowInformation(L"设置本程序开机运行失败！", rg_RuanJianBiaoTi());
        return 0;
    }
    link.SetText(kLogonOffered);
    rg_CaoZuoXiTongQiDongXiang(0, L"", ownPath, ownName);
    // A removal that failed leaves the entry: the link says what is there.
    ownPath.clear();
    ownName.clear();
    if (rg_CaoZuoXiTongQiDongXiang(2, kOwnEntryArguments, ownPath, ownName)) link.SetText(kLogonSet);
    return 0;
}

int rg_ZhuChuangKouLei::rg_TuoPanShiJian(CBaseObject*, int, TrayIconArgs& args) {
    rg_ChuLiTuoPanShiJian(*this, args.kind);
    return 0;
}
