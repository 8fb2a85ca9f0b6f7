// Seams that write down what would be opened (the verb, a blank, the file)
// instead of handing it to the shell, and answer with shellResult (above
// 32: success). For test executables that link platform/.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/system/Seams.h"

namespace testsupport {

class OpeningSeams : public RealSeams {
public:
    std::vector<std::wstring> opened;
    INT_PTR shellResult = 42;

    INT_PTR ShellExecuteW(HWND, const std::wstring& verb, const std::wstring& file, const std::wstring&,
                          const std::wstring&, int) override {
        opened.push_back(verb + L" " + file);
        return shellResult;
    }
};

}  // namespace testsupport
