/*
 * Holds two process-wide strings, each constructed on first call and returned by reference.
 */
#include "platform/app/AppProgramTexts.h"

std::wstring& rg_RuanJianBiaoTi() {
    static std::wstring text;
    return text;
}

std::wstring& rg_ShiYongShuoMingWenBen() {
    static std::wstring text;
    return text;
}
