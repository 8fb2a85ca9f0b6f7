#include "services/window/IntegerHelpers.h"

namespace rg_Orvane_MingLingJi {

int32_t rg_XiangShangQuZheng(double value, bool zeroGivesOne) {
    if (zeroGivesOne && value == 0) return 1;
    const int32_t truncated = static_cast<int32_t>(value);
    if (truncated == value) return truncated;
    return static_cast<int32_t>(value + 1);
}

int32_t rg_HeBingZhengShu(int32_t low, int32_t high) {
    return static_cast<int32_t>((static_cast<uint32_t>(low) & 0xFFFF) | ((static_cast<uint32_t>(high) & 0xFFFF) << 16));
}

}  // namespace rg_Orvane_MingLingJi
