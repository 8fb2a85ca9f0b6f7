/*
 * Maps code-page numbers to character-set names and back by scanning one fixed table. Names are
 * stored in mixed case, so both lookups pass them through UpperAscii, and the first matching row
 * wins.
 */
#include "text/CodePageTable.h"

namespace rg_Orvane_MingLingJi {

// The row count is part of the type and must agree with the declaration in the header.
const std::array<CodePageRow, 31> rg_DaiMaYeBiao = {{
    {708, L"ASMO-708"},      {720, L"DOS-720"},         {28596, L"iso-8859-6"},  {1256, L"windows-1256"},
    {1257, L"windows-1257"}, {852, L"ibm852"},          {28592, L"iso-8859-2"},  {1250, L"windows-1250"},
    {936, L"gbk"},           {950, L"big5"},            {862, L"DOS-862"},       {866, L"cp866"},
    {874, L"windows-874"},   {932, L"shift_jis"},       {949, L"ks_c_5601-1987"}, {1251, L"windows-1251"},
    {1252, L"iso-8859-1"},   {1253, L"windows-1253"},   {1254, L"iso-8859-9"},   {1255, L"windows-1255"},
    {1258, L"windows-1258"}, {20866, L"koi8-r"},        {21866, L"koi8-ru"},     {28595, L"iso-8859-5"},
    {28597, L"iso-8859-7"},  {28598, L"iso-8859-8"},    {38598, L"iso-8859-8-i"}, {50932, L"_autodetect"},
    {51932, L"euc-jp"},      {52936, L"hz-gb-2312"},    {65001, L"utf-8"},
}};

// Works on its own copy and ignores the locale; letters outside a-z stay as they are.
std::wstring UpperAscii(std::wstring text) {
    for (wchar_t& c : text)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - 32);
    return text;
}

// 936 gives "GBK", not the stored "gbk".
std::wstring rg_DaiMaYeZhuanBianMaMing(int32_t codePage) {
    for (const CodePageRow& row : rg_DaiMaYeBiao)
        if (row.number == codePage) return UpperAscii(row.name);
    return std::wstring();
}

// No row has the number 0, so 0 can only mean that the name was not found.
int32_t CodePageFromTableName(const std::wstring& name) {
    const std::wstring wanted = UpperAscii(name);
    for (const CodePageRow& row : rg_DaiMaYeBiao)
        if (UpperAscii(row.name) == wanted) return row.number;
    return 0;
}

}  // namespace rg_Orvane_MingLingJi
