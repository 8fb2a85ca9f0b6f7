/*
 * Drives a COM automation object by member name, through IDispatch alone. rg_ZhiMoShi has to
 * succeed before rg_TiHuan can do anything: it creates the object once, keeps it in a counted
 * reference and sets the pattern on it, and later calls change only the properties. Texts cross
 * the boundary as BSTRs that this code allocates and frees.
 */
#include "text/RegularExpression.h"

#include <objbase.h>
#include <oleauto.h>

namespace rg_Orvane_MingLingJi {

namespace {

DISPID MemberId(IDispatch* object, const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return DISPID_UNKNOWN;
    return id;
}

bool PutProperty(IDispatch* object, const wchar_t* name, VARIANT& value) {
    const DISPID id = MemberId(object, name);
    if (id == DISPID_UNKNOWN) return false;
    // Automation requires the new value of a property put to be a named argument with this id.
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params = {&value, &putId, 1, 1};
    return SUCCEEDED(object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr,
                                    nullptr, nullptr));
}

void PutBool(IDispatch* object, const wchar_t* name, bool on) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BOOL;
    // Automation's true is -1, not 1, so a plain bool must not be stored here.
    value.boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
    PutProperty(object, name, value);
}

void PutText(IDispatch* object, const wchar_t* name, const std::wstring& text) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // A null BSTR means the allocation failed, as an empty text still gets one; the property then
    // keeps its earlier value.
    if (value.bstrVal) PutProperty(object, name, value);
    VariantClear(&value);
}

}  // namespace

CDispatchRef::CDispatchRef(const CDispatchRef& other) : m_object(other.m_object) {
    if (m_object) m_object->AddRef();
}

CDispatchRef& CDispatchRef::operator=(const CDispatchRef& other) {
    // Adding the new reference before releasing the old one keeps the object alive when a
    // reference is assigned to itself.
    if (other.m_object) other.m_object->AddRef();
    if (m_object) m_object->Release();
    m_object = other.m_object;
    return *this;
}

CDispatchRef::~CDispatchRef() {
    if (m_object) m_object->Release();
}

// Adds no reference: the caller's own count moves in, so the caller must not release it
// afterwards.
void CDispatchRef::Attach(IDispatch* object) {
    if (m_object) m_object->Release();
    m_object = object;
}

bool rg_OrvaneZhengZeBiaoDaShiLei::rg_ZhiMoShi(const std::wstring& pattern) {
    {
        // The lock spans both the test and the creation, so two calls on one instance cannot both
        // create the object.
        CMutexLock<CSharedMutex> lock(rg_Suo);
        if (!rg_YiChuangJian) {
            // An already initialised thread goes on with what it has.
            CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
            CLSID classId;
            IDispatch* object = nullptr;
            // Stops at the first step that fails and leaves the flag at 0, so the next call tries
            // again.
            if (SUCCEEDED(CLSIDFromProgID(L"VBScript.RegExp", &classId)) &&
                SUCCEEDED(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                           reinterpret_cast<void**>(&object))) &&
                object) {
                rg_ZhengZeDuiXiang.Attach(object);
                rg_YiChuangJian = 1;
            }
        }
    }
    if (IDispatch* object = rg_ZhengZeDuiXiang.Get()) {
        PutBool(object, L"IgnoreCase", true);
        PutBool(object, L"Multiline", true);
        PutBool(object, L"Global", true);
        PutText(object, L"Pattern", pattern);
    }
    // Tells whether the object exists, not whether the properties were accepted.
    return rg_YiChuangJian != 0;
}

std::wstring rg_OrvaneZhengZeBiaoDaShiLei::rg_TiHuan(const std::wstring& text, const std::wstring& replacement) {
    IDispatch* object = rg_ZhengZeDuiXiang.Get();
    if (!object) return std::wstring();
    const DISPID id = MemberId(object, L"Replace");
    if (id == DISPID_UNKNOWN) return std::wstring();
    // Automation passes arguments last first.
    VARIANT arguments[2];
    VariantInit(&arguments[0]);
    VariantInit(&arguments[1]);
    arguments[0].vt = VT_BSTR;
    arguments[0].bstrVal = SysAllocStringLen(replacement.data(), static_cast<UINT>(replacement.size()));
    arguments[1].vt = VT_BSTR;
    arguments[1].bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    DISPPARAMS params = {arguments, nullptr, 2, 0};
    VARIANT result;
    VariantInit(&result);
    std::wstring replaced;
    // An empty return can also be a true result, when the replacing leaves no text, so callers
    // cannot tell it from a failure.
    if (arguments[0].bstrVal && arguments[1].bstrVal &&
        SUCCEEDED(object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr,
                                 nullptr)) &&
        SUCCEEDED(VariantChangeType(&result, &result, 0, VT_BSTR)) && result.bstrVal) {
        // Taking the length from the BSTR keeps null characters inside the text.
        replaced.assign(result.bstrVal, SysStringLen(result.bstrVal));
    }
    // Runs on success and failure alike; clearing frees the two argument BSTRs and whatever the
    // call returned.
    VariantClear(&result);
    VariantClear(&arguments[0]);
    VariantClear(&arguments[1]);
    return replaced;
}

}  // namespace rg_Orvane_MingLingJi
