// The fixed table of code-page numbers and character-set names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rg_Orvane_MingLingJi {

struct CodePageRow {
    int32_t number;
    const wchar_t* name;
};

extern const std::array<CodePageRow, 31> rg_DaiMaYeBiao;

// The table's name for the code page, ASCII letters upper-cased; empty when
// the table has no such number.
std::wstring rg_DaiMaYeZhuanBianMaMing(int32_t codePage);

// The code page whose table name equals `name` with ASCII case folded, or 0.
// The named conversion looks here first, then in the system's database.
int32_t CodePageFromTableName(const std::wstring& name);

// `text` with a-z turned into A-Z and nothing else changed.
std::wstring UpperAscii(std::wstring text);

}  // namespace rg_Orvane_MingLingJi
