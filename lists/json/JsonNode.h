// A node of the JSON package: data only. Nothing in the program gives its
// fields a value; the tree box carries one inside its JSON object.
#pragma once

#include <cstdint>
#include <string>

#include "base/Containers.h"
#include "base/Object.h"

namespace rg_OrvaneJSON_package {

class rg_OrvaneJSONJieDian : public Generated<rg_OrvaneJSONJieDian, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_OrvaneJSON_package::rg_OrvaneJSONJieDian";

    int32_t m_number1 = 0;                          // no code gives it a value
    std::wstring m_text1;                           // no code gives it a value
    std::wstring m_text2;                           // no code gives it a value
    CObjectArray<rg_OrvaneJSONJieDian> m_children;  // clones; destroyed with the node
    int32_t m_number2 = 0;                          // no code gives it a value
    int64_t m_number3 = 0;                          // no code gives it a value

    KESTRUM_MEMBERS(m_number1, m_text1, m_text2, m_children, m_number2, m_number3)
};

}  // namespace rg_OrvaneJSON_package
