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

    int32_t m_number1 = 0;
    std::wstring m_text1;
    std::wstring m_text2;
    // Holds clones; destroying the node destroys them.
    CObjectArray<rg_OrvaneJSONJieDian> m_children;
    int32_t m_number2 = 0;
    int64_t m_number3 = 0;

    KESTRUM_MEMBERS(m_number1, m_text1, m_text2, m_children, m_number2, m_number3)
};

}  // namespace rg_OrvaneJSON_package
