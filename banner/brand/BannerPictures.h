// The banner's BMP pictures (RCDATA 524-543): the logo, help, homepage and
// messenger pictures, five sizes each, one per DPI step.
#pragma once

#include <array>
#include <cstdint>

namespace rg_Orvane_GongNengChuangKou {

inline constexpr int kBannerPictureCount = 20;
inline constexpr int kBannerPictureFirstId = 524;
inline constexpr int kBannerPictureGroups = 5;

// The pictures' places in the id list: each holds its five sizes in a row.
enum class BannerPicture { kLogo = 0, kHelp = 1, kHomepage = 2, kMessenger = 3 };

// The size step for a DPI scale: 0 up to 1, 1 up to 1.25, 2 up to 1.5, 3 up
// to 1.75, 4 above.
int BannerPictureGroup(double scale);

// The resource id of `picture` in `group`, taken from a list of twenty ids
// ordered as RCDATA 524-543 are.
using BannerPictureIds = std::array<int32_t, kBannerPictureCount>;
int32_t BannerPictureId(const BannerPictureIds& ids, BannerPicture picture, int group);

}  // namespace rg_Orvane_GongNengChuangKou
