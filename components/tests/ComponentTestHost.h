// What the component window tests share beside the shown host: the
// person's seams (tests/support/InputSeams.h, a DPI scale of 1) and the
// points of a window (tests/support/WindowPoints.h).
#pragma once

#include <windows.h>

#include "platform/system/Seams.h"
#include "tests/support/InputSeams.h"
#include "tests/support/ShownHost.h"
#include "tests/support/TestSupport.h"

using testsupport::ClientPoint;
using testsupport::ScreenPointOf;
