// Regular expressions through the system's "VBScript.RegExp" automation
// object (apartment-threaded). Copies share the automation object and the
// lock that guards its making.
#pragma once

#include <oaidl.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "base/Object.h"
#include "base/Mutex.h"

namespace rg_Orvane_MingLingJi {

// A counted reference to an automation object; copies add a reference.
// Equal when both refer to the same object.
class CDispatchRef {
public:
    CDispatchRef() = default;
    CDispatchRef(const CDispatchRef& other);
    CDispatchRef& operator=(const CDispatchRef& other);
    ~CDispatchRef();

    // Takes over a reference the caller owns.
    void Attach(IDispatch* object);
    IDispatch* Get() const { return m_object; }
    bool operator==(const CDispatchRef& other) const { return m_object == other.m_object; }

private:
    IDispatch* m_object = nullptr;
};

class rg_OrvaneZhengZeBiaoDaShiLei : public Generated<rg_OrvaneZhengZeBiaoDaShiLei, CBaseObject> {
public:
    static constexpr char kClassName[] = "rg_Orvane_MingLingJi::rg_OrvaneZhengZeBiaoDaShiLei";

    CDispatchRef rg_ZhengZeDuiXiang;
    CSharedMutex rg_Suo;
    int32_t rg_YiChuangJian = 0;

    // Makes the automation object on first use, then sets IgnoreCase,
    // Multiline and Global on and the pattern. Whether the object exists.
    bool rg_ZhiMoShi(const std::wstring& pattern);
    // Every match replaced ("$1" and the like as the object understands
    // them); empty without an object or when the call fails.
    std::wstring rg_TiHuan(const std::wstring& text, const std::wstring& replacement);

    KESTRUM_MEMBERS(rg_ZhengZeDuiXiang, rg_Suo, rg_YiChuangJian)
};

}  // namespace rg_Orvane_MingLingJi
