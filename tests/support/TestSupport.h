#pragma once

// Everything the test support library offers, for tests that want it all.
#include "tests/support/BuildPaths.h"
#include "tests/support/DialogTypist.h"
#include "tests/support/ProcessList.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestProcess.h"
#include "tests/support/TextBytes.h"
#include "tests/support/ThreadList.h"
#include "tests/support/TimerSentinel.h"
#include "tests/support/TooltipMargins.h"
#include "tests/support/TopWindow.h"
#include "tests/support/UnixCommand.h"
#include "tests/support/WindowPoints.h"
#include "tests/support/ReferenceRender.h"
