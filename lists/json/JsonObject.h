// The JSON object of the JSON package: data only, constructed, copied,
// compared and destroyed with the tree box that carries it. A copy clones
// the root's children and shares the file object's handle.
#pragma once

#include <cstdint>
#include <string>

#include "base/ByteBuffer.h"
#include "base/Object.h"
#include "lists/json/FileReadWriteObject.h"
#include "lists/json/JsonNode.h"

namespace rg_OrvaneJSON_package {

class rg_OrvaneJSONLei : public Generated<rg_OrvaneJSONLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_OrvaneJSON_package::rg_OrvaneJSONLei";

    std::wstring m_text1;         // no code gives it a value
    rg_OrvaneJSONJieDian m_root;  // the root node, its children cloned by a copy
    rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_OrvaneWenJianDouXieLei m_file;  // closed; a copy shares the handle
    int64_t m_number1 = 0;                                                      // no code gives it a value
    int32_t m_number2 = 0;                                                      // no code gives it a value
    CByteBuffer m_buffer1;                                                      // no code gives it a value
    int32_t m_number3 = 10240;                                                  // no code gives it a value
    int32_t m_number4 = 0;                                                      // no code gives it a value
    CByteBuffer m_buffer2;                                                      // no code gives it a value
    int64_t m_number5 = 0;                                                      // no code gives it a value
    std::wstring m_text2;                                                       // no code gives it a value
    int32_t m_number6 = 0;                                                      // no code gives it a value

    KESTRUM_MEMBERS(m_text1, m_root, m_file, m_number1, m_number2, m_buffer1, m_number3, m_number4, m_buffer2,
                    m_number5, m_text2, m_number6)
};

}  // namespace rg_OrvaneJSON_package
