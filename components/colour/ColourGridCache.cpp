#include "components/colour/ColourGridCache.h"

#include "services/window/IntegerHelpers.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

std::map<int32_t, CPicture> rg_SeGeWeiTuHuanCun;

int32_t GridCacheKey(int windowWidth, int windowHeight) {
    return rg_Orvane_MingLingJi::rg_HeBingZhengShu(windowWidth, windowHeight);
}

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
