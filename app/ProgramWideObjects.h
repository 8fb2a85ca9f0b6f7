// The program-wide objects of every library, constructed by the frame in one
// fixed order before the application object and destroyed in reverse.
#pragma once

void ConstructProgramWideObjects();
