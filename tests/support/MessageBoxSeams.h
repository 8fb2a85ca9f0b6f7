// Seams that answer message boxes the way a test says and remember the last
// box shown. For test executables that link platform/.
#pragma once

#include <windows.h>

#include <string>

#include "platform/system/Seams.h"

namespace testsupport {

class MessageBoxSeams : public RealSeams {
public:
    int answer = IDOK;
    int boxes = 0;
    HWND owner = nullptr;
    std::wstring text, caption;
    UINT type = 0;

    int MessageBoxW(HWND boxOwner, const std::wstring& message, const std::wstring& boxCaption,
                    UINT boxType) override {
        ++boxes;
        owner = boxOwner;
        text = message;
        caption = boxCaption;
        type = boxType;
        return answer;
    }
};

}  // namespace testsupport
