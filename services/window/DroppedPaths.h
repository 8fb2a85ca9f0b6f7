// Dropped paths as lines of text, dropped folders expanded after one
// question.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "base/Containers.h"

namespace rg_Orvane_MingLingJi {

extern const wchar_t kDropFolderQuestion[];

// Appends one line per dropped file and per file found in a dropped folder
// (patterns choose those); with Ctrl down, names without extension. The
// folder question is owned by owner (or the usual fallback).
void rg_TuoFangLuJingZhuanWenBen(std::wstring& text, const CTextArray& paths, const std::wstring& patterns,
                                 HWND owner);
// The worker behind it. answer: 0 not asked yet, 1 the folder's files, 2 also
// those of every subfolder, 3 folders ignored.
void rg_ZhanKaiTuoFangLuJing(int32_t& answer, const CTextArray& paths, std::wstring& text,
                             const std::wstring& patterns, HWND owner, bool namesOnly);

}  // namespace rg_Orvane_MingLingJi
