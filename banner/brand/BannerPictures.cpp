/*
 * Maps a DPI scale to a size step and looks up a picture's resource id in a flat list.
 */
#include "banner/brand/BannerPictures.h"

namespace rg_Orvane_GongNengChuangKou {

int BannerPictureGroup(double scale) {
    if (scale <= 1.0) return 0;
    if (scale <= 1.25) return 1;
    if (scale <= 1.5) return 2;
    if (scale <= 1.75) return 3;
    return 4;
}

int32_t BannerPictureId(const BannerPictureIds& ids, BannerPicture picture, int group) {
    if (group < 0) group = 0;
    if (group >= kBannerPictureGroups) group = kBannerPictureGroups - 1;
    // Homepage in group 1 is place 2 * 5 + 1 = 11, which is 535 in the default list.
    return ids[static_cast<size_t>(static_cast<int>(picture) * kBannerPictureGroups + group)];
}

}  // namespace rg_Orvane_GongNengChuangKou
