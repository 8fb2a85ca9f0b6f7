// COM objects of the toolkit: a counted holder of an object's IUnknown and
// activation from a ProgID.
#pragma once

#include <unknwn.h>
#include <windows.h>

// A counted reference to a COM object; empty when it holds none. A copy adds
// its reference before it drops the one it had. Equal when both hold the
// same object (or none).
class CComObjectRef {
public:
    CComObjectRef() = default;
    CComObjectRef(const CComObjectRef& other);
    CComObjectRef& operator=(const CComObjectRef& other);
    ~CComObjectRef();

    // Takes over a reference the caller owns (null empties the holder).
    void Attach(IUnknown* object);
    void Reset() { Attach(nullptr); }
    IUnknown* Get() const { return m_object; }
    bool Empty() const { return m_object == nullptr; }
    bool operator==(const CComObjectRef& other) const { return m_object == other.m_object; }

private:
    IUnknown* m_object = nullptr;
};

// Makes the object of a ProgID: its class id, CoCreateInstance for any
// server context (again for in-process, in-process-handler and local servers
// when a server rejects the wider context as an invalid argument), then
// OleRun. A reference the caller owns, or null when a step fails. COM must be
// initialised on the calling thread.
IUnknown* ActivateComObject(const wchar_t* progId);
