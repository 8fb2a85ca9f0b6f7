#include "services/settings/ContentDigest.h"

#include <windows.h>
#include <wincrypt.h>

#include <vector>

#include "platform/system/BoundFunctions.h"

namespace rg_Orvane_MingLingJi {

namespace {
constexpr int32_t kSha1Length = 20;
}  // namespace

std::wstring rg_QuShuJuZhaiYao(const CByteBuffer& bytes, uint32_t algorithm, int32_t digestLength) {
    const BoundFunctions& api = Bound();
    if (digestLength < 0 || bytes.Size() > 0xFFFFFFFFu) return std::wstring();
    // No container and no provider name: the default provider of the type.
    HCRYPTPROV provider = 0;
    if (!api.CryptAcquireContextW(&provider, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT) &&
        !api.CryptAcquireContextW(&provider, nullptr, nullptr, PROV_RSA_FULL, 0))
        return std::wstring();

    HCRYPTHASH hash = 0;
    if (!api.CryptCreateHash(provider, algorithm, 0, 0, &hash)) {
        api.CryptReleaseContext(provider, 0);
        return std::wstring();
    }
    std::vector<BYTE> value(static_cast<size_t>(digestLength), 0);
    DWORD length = static_cast<DWORD>(digestLength);
    const bool ok =
        api.CryptHashData(hash, bytes.Empty() ? nullptr : bytes.Data(), static_cast<DWORD>(bytes.Size()), 0) &&
        api.CryptGetHashParam(hash, HP_HASHVAL, value.empty() ? nullptr : value.data(), &length, 0);
    api.CryptDestroyHash(hash);
    api.CryptReleaseContext(provider, 0);
    if (!ok) return std::wstring();

    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring text;
    text.reserve(value.size() * 2);
    for (BYTE b : value) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0x0F]);
    }
    return text;
}

std::wstring rg_QuSHA1(const CByteBuffer& bytes) {
    std::wstring text = rg_QuShuJuZhaiYao(bytes, CALG_SHA1, kSha1Length);
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'F') c = static_cast<wchar_t>(c + 32);
    return text;
}

}  // namespace rg_Orvane_MingLingJi
