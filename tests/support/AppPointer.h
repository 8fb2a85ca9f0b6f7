// An application object a test made (CreateApplicationObject, a clone),
// deleted the way the object system deletes its objects. For test
// executables that link platform/.
#pragma once

#include <memory>

#include "platform/app/AppUserApp.h"

namespace testsupport {

struct AppDeleter {
    void operator()(CUserApp* app) const { CBaseObject::rg_ShanChu(app); }
};
using AppPointer = std::unique_ptr<CUserApp, AppDeleter>;

} // namespace testsupport
