// The URL redirect object and its request object under Wine.
#include "banner/web/UrlRedirect.h"

#include <oaidl.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/system/UniqueHandle.h"

using namespace rg_Orvane_MingLingJi;

namespace {

// The request object answers as an automation object with its own methods.
bool AnswersAsRequestObject(IUnknown* object) {
    if (!object) return false;
    IDispatch* dispatch = nullptr;
    if (FAILED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) || !dispatch) return false;
    // Preset to unknown, so a call that reports success without filling in an id still counts as a
    // failure.
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"SetRequestHeader")};
    const HRESULT found = dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    // Gives back the reference from QueryInterface, so the reference counts checked elsewhere are
    // not disturbed.
    dispatch->Release();
    return SUCCEEDED(found) && id != DISPID_UNKNOWN;
}

// How many references the object has: AddRef answers the count it made.
ULONG References(IUnknown* object) {
    // With one holder AddRef answers 2, and taking off this function's own reference gives 1.
    const ULONG count = object->AddRef();
    object->Release();
    return count - 1;
}

TEST(UrlRedirect, HoldsARequestObject) {
    rg_OrvaneWangZhiChongDingXiangLei redirect;
    ASSERT_FALSE(redirect.rg_QingQiuDuiXiang.Empty());
    EXPECT_TRUE(AnswersAsRequestObject(redirect.rg_QingQiuDuiXiang.Get()));
    // Exactly one reference: creating the object has left no second one behind that would keep it
    // alive.
    EXPECT_EQ(References(redirect.rg_QingQiuDuiXiang.Get()), 1u);
    EXPECT_STREQ(redirect.rg_QuBenLeiXinXi().name, "rg_Orvane_MingLingJi::rg_OrvaneWangZhiChongDingXiangLei");
}

TEST(UrlRedirect, MakingAgainReplacesTheObject) {
    rg_OrvaneWangZhiChongDingXiangLei redirect;
    IUnknown* first = redirect.rg_QingQiuDuiXiang.Get();
    ASSERT_NE(first, nullptr);
    // The extra reference keeps the first object alive. Otherwise the new object could be placed
    // at the same address, and comparing the pointers would prove nothing.
    first->AddRef();
    redirect.rg_ChuangJianQingQiuDuiXiang();
    EXPECT_NE(redirect.rg_QingQiuDuiXiang.Get(), first);
    EXPECT_TRUE(AnswersAsRequestObject(redirect.rg_QingQiuDuiXiang.Get()));
    // The holder let go of the first object: ours is its last reference.
    EXPECT_EQ(first->Release(), 0u);
}

// Sharing the request object does not make a copy the same redirect object:
// each is equal only to itself.
TEST(UrlRedirect, ACopySharesTheObjectAndOutlivesTheOriginal) {
    auto* original = new rg_OrvaneWangZhiChongDingXiangLei();
    IUnknown* object = original->rg_QingQiuDuiXiang.Get();
    ASSERT_NE(object, nullptr);
    auto* copy = static_cast<rg_OrvaneWangZhiChongDingXiangLei*>(original->rg_KeLong());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->rg_QingQiuDuiXiang.Get(), object);
    EXPECT_EQ(References(object), 2u);
    EXPECT_FALSE(copy->rg_ShiFouXiangDeng(*original));
    EXPECT_FALSE(original->rg_ShiFouXiangDeng(*copy));
    EXPECT_TRUE(original->rg_ShiFouXiangDeng(*original));
    EXPECT_TRUE(copy->rg_ShiFouXiangDeng(*copy));

    original->rg_ShanChu();
    EXPECT_EQ(References(object), 1u);
    EXPECT_TRUE(AnswersAsRequestObject(copy->rg_QingQiuDuiXiang.Get()));
    copy->rg_ShanChu();
}

TEST(UrlRedirect, CopyFromTakesTheOtherObject) {
    rg_OrvaneWangZhiChongDingXiangLei first;
    rg_OrvaneWangZhiChongDingXiangLei second;
    ASSERT_NE(first.rg_QingQiuDuiXiang.Get(), second.rg_QingQiuDuiXiang.Get());
    EXPECT_FALSE(first.rg_ShiFouXiangDeng(second));
    IUnknown* replaced = second.rg_QingQiuDuiXiang.Get();
    replaced->AddRef();

    ASSERT_TRUE(second.rg_FuZhiZi(first));
    EXPECT_EQ(second.rg_QingQiuDuiXiang.Get(), first.rg_QingQiuDuiXiang.Get());
    EXPECT_FALSE(second.rg_ShiFouXiangDeng(first));
    EXPECT_FALSE(first.rg_ShiFouXiangDeng(second));
    EXPECT_EQ(References(first.rg_QingQiuDuiXiang.Get()), 2u);
    EXPECT_EQ(replaced->Release(), 0u);
}

TEST(UrlRedirect, TheProgramWideObjectIsOneAndHoldsItsObject) {
    rg_OrvaneWangZhiChongDingXiangLei& wide = rg_QuanJuWangZhiChongDingXiang();
    // Two calls must give the same address, not equal copies.
    EXPECT_EQ(&wide, &rg_QuanJuWangZhiChongDingXiang());
    EXPECT_TRUE(AnswersAsRequestObject(wide.rg_QingQiuDuiXiang.Get()));
}

TEST(UrlRedirect, AnUnknownProgIdGivesNothing) {
    EXPECT_EQ(ActivateComObject(L"Kestrum.NoSuchObject.1"), nullptr);
    EXPECT_EQ(ActivateComObject(L""), nullptr);
}

// The ProgID pointed at a class id that nobody registered, for a scope: the
// same as a system whose request object's server is missing. Wine looks
// class names up under the machine's classes only, so the machine's value is
// swapped and put back.
class ScopedUnregisteredProgId {
public:
    // Each early return leaves m_size at 0. Ready then says no, and the destructor writes nothing.
    ScopedUnregisteredProgId() {
        HKEY raw = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &raw) != ERROR_SUCCESS) return;
        m_key.Reset(raw);
        // Offers the buffer less one character, 126 of its 128 bytes, so the text read stays
        // zero-terminated even if the stored value has no terminator.
        DWORD size = sizeof(m_classId) - sizeof(wchar_t);
        DWORD type = 0;
        // A null value name means the key's default value, where the class id is kept.
        if (RegQueryValueExW(raw, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(m_classId), &size) !=
                ERROR_SUCCESS ||
            type != REG_SZ)
            return;
        const wchar_t bogus[] = L"{6B3E51D4-0C53-4D36-9A5B-5C1D0A7E4F21}";
        // The size is in bytes and includes the terminating zero, as a REG_SZ value needs. The old
        // size is remembered only if this write succeeds, so there is something to put back
        // exactly when something was changed.
        if (RegSetValueExW(raw, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(bogus), sizeof(bogus)) ==
            ERROR_SUCCESS)
            m_size = size;
    }
    ~ScopedUnregisteredProgId() {
        // Writes back the same bytes that were read, with their original length.
        if (m_size) RegSetValueExW(m_key.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(m_classId), m_size);
    }
    bool Ready() const { return m_size != 0; }

private:
    static constexpr wchar_t kKey[] = L"Software\\Classes\\WinHttp.WinHttpRequest.5.1\\CLSID";

    // Stays open for the whole scope: the destructor's body still writes through it, and members
    // are destroyed after that body.
    UniqueRegKey m_key;
    wchar_t m_classId[64] = {};
    DWORD m_size = 0;
};

TEST(UrlRedirect, WithoutTheServerTheHolderStaysEmpty) {
    ScopedUnregisteredProgId unregistered;
    ASSERT_TRUE(unregistered.Ready());
    EXPECT_EQ(ActivateComObject(rg_OrvaneWangZhiChongDingXiangLei::kProgId), nullptr);
    rg_OrvaneWangZhiChongDingXiangLei redirect;
    EXPECT_TRUE(redirect.rg_QingQiuDuiXiang.Empty());
    rg_OrvaneWangZhiChongDingXiangLei copy(redirect);
    EXPECT_TRUE(copy.rg_QingQiuDuiXiang.Empty());
    EXPECT_FALSE(copy.rg_ShiFouXiangDeng(redirect));  // two empty holders are still two objects
}

// Making the object again must not drop the old one before a new one exists. The count of 1 also
// shows that the failed attempt left no stray reference.
TEST(UrlRedirect, MakingAgainWithoutTheServerKeepsTheObjectItHad) {
    rg_OrvaneWangZhiChongDingXiangLei redirect;
    IUnknown* held = redirect.rg_QingQiuDuiXiang.Get();
    ASSERT_NE(held, nullptr);
    {
        // The inner scope puts the class id back before the checks below.
        ScopedUnregisteredProgId unregistered;
        ASSERT_TRUE(unregistered.Ready());
        redirect.rg_ChuangJianQingQiuDuiXiang();
    }
    EXPECT_EQ(redirect.rg_QingQiuDuiXiang.Get(), held);
    EXPECT_EQ(References(held), 1u);
}

}  // namespace
