// Where the running program's own file is.
#pragma once

#include <string>

// The full path of the program's executable, with the room it needs (a path
// cut at 260 characters would name another folder); empty on failure.
std::wstring ProgramFilePath();

// Its folder with the trailing backslash; empty on failure.
std::wstring ProgramFolder();
