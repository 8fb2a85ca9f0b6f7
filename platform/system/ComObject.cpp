/*
 * Counts references to COM objects through their IUnknown and creates such objects from a ProgID.
 * An activated object comes back with one reference, which Attach can take over without adding
 * another.
 */
#include "platform/system/ComObject.h"

#include <objbase.h>
#include <ole2.h>

CComObjectRef::CComObjectRef(const CComObjectRef& other) : m_object(other.m_object) {
    if (m_object) m_object->AddRef();
}

CComObjectRef& CComObjectRef::operator=(const CComObjectRef& other) {
    // Adding first keeps the object alive on self-assignment, where the release below could
    // otherwise drop its last reference.
    if (other.m_object) other.m_object->AddRef();
    if (m_object) m_object->Release();
    m_object = other.m_object;
    return *this;
}

CComObjectRef::~CComObjectRef() {
    if (m_object) m_object->Release();
}

void CComObjectRef::Attach(IUnknown* object) {
    if (m_object) m_object->Release();
    m_object = object;
}

IUnknown* ActivateComObject(const wchar_t* progId) {
    CLSID classId;
    if (FAILED(CLSIDFromProgID(progId, &classId))) return nullptr;
    IUnknown* object = nullptr;
    HRESULT result = CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&object));
    if (result == E_INVALIDARG) {
        result = CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER,
                                  IID_IUnknown, reinterpret_cast<void**>(&object));
    }
    if (FAILED(result) || !object) return nullptr;
    if (FAILED(OleRun(object))) {
        // The object exists but could not be put into its running state, so the reference from
        // CoCreateInstance is dropped here.
        object->Release();
        return nullptr;
    }
    return object;
}
