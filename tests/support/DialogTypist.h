#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace testsupport {

// A person at a modal dialog of this process, on a thread of its own: waits
// for the visible top-level window titled `title` to come to the front,
// replaces the text of its focused edit box by typing `text` through
// xdotool (ASCII only) and presses Return. A dialog still open 10 s later,
// or one that never came to the front, is cancelled, so that the test fails
// instead of hanging in the dialog.
class DialogTypist {
public:
    DialogTypist(std::wstring title, std::wstring text);
    ~DialogTypist();
    DialogTypist(const DialogTypist&) = delete;
    DialogTypist& operator=(const DialogTypist&) = delete;

    // Waits for the thread; true when the dialog was found and all keys went out.
    bool Finish();

private:
    void Run();

    std::wstring m_title;
    std::wstring m_text;
    std::atomic<bool> m_typed{false};
    std::thread m_thread;
};

} // namespace testsupport
