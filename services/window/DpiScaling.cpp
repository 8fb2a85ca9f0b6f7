#include "services/window/DpiScaling.h"

#include "platform/system/Seams.h"

namespace rg_Orvane_MingLingJi {

int32_t rg_DPISuoFang(int32_t length) { return ScaleTruncated(length); }

}  // namespace rg_Orvane_MingLingJi
