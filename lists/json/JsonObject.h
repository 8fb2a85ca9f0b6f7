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

    std::wstring m_text1;
    rg_OrvaneJSONJieDian m_root;
    rg_OrvaneMingLingJi_ChangYongJiChengLei::rg_OrvaneWenJianDouXieLei m_file;
    int64_t m_number1 = 0;
    int32_t m_number2 = 0;
    CByteBuffer m_buffer1;
    int32_t m_number3 = 10240;
    int32_t m_number4 = 0;
    CByteBuffer m_buffer2;
    int64_t m_number5 = 0;
    std::wstring m_text2;
    int32_t m_number6 = 0;

    KESTRUM_MEMBERS(m_text1, m_root, m_file, m_number1, m_number2, m_buffer1, m_number3, m_number4, m_buffer2,
                    m_number5, m_text2, m_number6)
};

}  // namespace rg_OrvaneJSON_package
