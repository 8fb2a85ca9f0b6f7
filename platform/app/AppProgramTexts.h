// Program-wide texts that the start method fills and libraries below the
// application read (the tray tip, the banner's help). Function-local statics:
// the frame constructs them in its fixed order of static objects, so they
// are destroyed in reverse at exit.
#pragma once

#include <string>

// The software title; empty until the start method sets it.
std::wstring& rg_RuanJianBiaoTi();
// The usage text shown by the banner's help link; empty until set.
std::wstring& rg_ShiYongShuoMingWenBen();
