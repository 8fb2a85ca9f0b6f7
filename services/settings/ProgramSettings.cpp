#include "services/settings/ProgramSettings.h"

namespace rg_Orvane_MingLingJi {

rg_OrvaneMFCZuJianPeiZhiLei rg_QuanJuPeiZhi;

}  // namespace rg_Orvane_MingLingJi
