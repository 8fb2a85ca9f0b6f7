// Kestrum.exe: the frame runs the start-up class.
#include <windows.h>

#include "app/ProgramWideObjects.h"
#include "app/StartupClass.h"
#include "platform/app/AppFrame.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    AppFrameSetup setup;
    setup.applicationClass = &rg_startup_class::rg_QuLeiXinXi();
    setup.constructStaticObjects = &ConstructProgramWideObjects;
    // setup stays on this stack frame while the frame runs; what RunAppFrame returns becomes the
    // process exit code.
    return RunAppFrame(instance, setup);
}
