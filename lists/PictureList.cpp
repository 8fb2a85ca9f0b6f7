#include "lists/PictureList.h"

#include <windows.h>

#include <algorithm>

#include "components/BitmapOps.h"
#include "platform/system/ProgramFile.h"
#include "services/files/FileIcon.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

int32_t PictureList::Add(const CPicture& picture, int32_t integer) {
    const int32_t index = pictures.Add(picture);
    const CPicture* added = pictures.At(index);
    size = added && !added->IsEmpty() ? std::max(added->Width(), added->Height()) : 0;
    integers.push_back(integer);
    if (size == 0) {
        Clear();
        return -1;
    }
    return index;
}

void PictureList::Clear() {
    pictures.Clear();
    integers.clear();
    size = 0;
}

const CPicture* PictureList::At(int32_t index) const {
    const CPicture* picture = pictures.At(index);
    return picture && !picture->IsEmpty() ? picture : nullptr;
}

CPicture PictureList::OwnIcon() {
    const std::wstring path = ProgramFilePath();
    if (path.empty()) return {};
    HICON icon = rg_Orvane_MingLingJi::rg_QuWenJianTuBiao(path, 0);
    if (!icon) return {};
    int width = 32;
    int height = 32;
    ICONINFO info{};
    if (GetIconInfo(icon, &info)) {
        BITMAP bitmap{};
        if (info.hbmColor && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
            width = bitmap.bmWidth;
            height = bitmap.bmHeight;
        }
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
    }
    CPicture picture;
    {
        rg_Orvane_MingLingJi::rg_OrvaneWeiTuCaoZuoLei bitmaps;
        if (bitmaps.rg_TuBiaoZhuanWeiTu(icon, width, height)) {
            const CByteBuffer bmp = bitmaps.rg_QuWeiTuWenJianShuJu();
            picture = CPicture::FromBytes(bmp.Data(), bmp.Size());
        }
    }
    DestroyIcon(icon);
    return picture;
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
