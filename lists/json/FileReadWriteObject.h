// The file read/write object of the common base classes: the platform's
// shared file handle under the package's own class record.
#pragma once

#include "platform/system/FileReadWrite.h"

namespace rg_OrvaneMingLingJi_ChangYongJiChengLei {

class rg_OrvaneWenJianDouXieLei : public Generated<rg_OrvaneWenJianDouXieLei, CFileReadWrite> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_OrvaneWenJianDouXieLei";
};

}  // namespace rg_OrvaneMingLingJi_ChangYongJiChengLei
