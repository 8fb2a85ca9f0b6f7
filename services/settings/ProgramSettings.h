// The program's one settings store, loaded at start from "软件配置.ini".
#pragma once

#include "services/settings/ComponentSettings.h"

namespace rg_Orvane_MingLingJi {

// Used on the user-interface thread only.
extern rg_OrvaneMFCZuJianPeiZhiLei rg_QuanJuPeiZhi;

}  // namespace rg_Orvane_MingLingJi
