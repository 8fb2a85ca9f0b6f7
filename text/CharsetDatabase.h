// The system's character-set database: what code page a character-set name
// such as "gb2312" or "iso-8859-15" stands for.
#pragma once

#include <cstdint>
#include <string>

namespace rg_Orvane_MingLingJi {

// The code page the system gives for a character-set name (letter case does
// not matter), or 0 when it knows none: MLang's charset information first,
// then the MIME charset keys of the registry, whose aliases are followed.
// Initialises COM on the calling thread as apartment-threaded when needed,
// as the stream object's conversions do, and leaves it so.
uint32_t CodePageOfSystemCharset(const std::wstring& name);

}  // namespace rg_Orvane_MingLingJi
