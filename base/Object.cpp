#include "base/Object.h"

#include <cstdio>
#include <cstring>

#include "base/Event.h"

ClassInfo::ClassInfo(CreateInstanceFn createFn, const char* fullName, const ClassInfo* baseInfo)
    : create(createFn),
      name(fullName),
      nameLength(static_cast<int>(std::strlen(fullName))),
      hash(HashName(fullName, static_cast<int>(std::strlen(fullName)))),
      base(baseInfo) {}

int ClassInfo::HashName(const char* name, int length) {
    // 32-bit signed arithmetic that wraps on overflow, worked in uint32_t
    // where C++ defines the wrap (the bits are the same).
    uint32_t h = 0;
    for (int i = 0; i < length; ++i)
        h = h * 5u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(name[i])));
    // Bit 0 is forced on, so no name hashes to 0. The names B (66) and C (67) both give 67, which
    // is why SameClassAs must compare the characters as well.
    return static_cast<int>((h | 1u) & 0x7FFFFFFFu);
}

bool ClassInfo::SameClassAs(const ClassInfo& other) const {
    if (this == &other) return true;
    return hash == other.hash && nameLength == other.nameLength &&
           std::memcmp(name, other.name, static_cast<size_t>(nameLength)) == 0;
}

const ClassInfo& CBaseObject::rg_QuLeiXinXi() {
    static const ClassInfo info(nullptr, kClassName, nullptr);
    return info;
}

CBaseObject::CBaseObject(const CBaseObject& other)
    : m_flags(other.m_flags & ~kDestructionBegun), m_spare(other.m_spare) {}

CBaseObject& CBaseObject::operator=(const CBaseObject& other) {
    if (this != &other) rg_FuZhi(other);
    return *this;
}

CBaseObject::~CBaseObject() {
    BeginDestruction();
    if (m_receiver) {
        m_receiver->Release();
        m_receiver = nullptr;
    }
}

bool CBaseObject::rg_ShiFouXiangDeng(const CBaseObject& other) const {
    if (&other == this) return true;
    return other.rg_QuBenLeiXinXi().SameClassAs(rg_QuBenLeiXinXi()) && rg_XiangDeng(other);
}

bool CBaseObject::rg_FuZhiZi(const CBaseObject& other) {
    // A refused source leaves this object untouched, since the test comes before
    // rg_FuGaiQianChuLi.
    if (!other.rg_ShiFouShuYu(rg_QuLeiXinXi())) return false;
    rg_FuGaiQianChuLi();
    rg_FuZhi(other);
    return true;
}

void CBaseObject::rg_XiaoHuiShiFang(bool free, bool retain) {
    if (free && !retain) {
        delete this;
        return;
    }
    // Without deletion the memory stays, but events no longer reach the object.
    BeginDestruction();
}

bool CBaseObject::rg_ShiFouShuYu(const ClassInfo& cls) const {
    return cls.SameClassAs(rg_QuLeiXinXi());
}

std::wstring CBaseObject::rg_DaoWenBen() const {
    const ClassInfo& info = rg_QuBenLeiXinXi();
    std::wstring name(info.name, info.name + info.nameLength);
    wchar_t buffer[96];
    std::swprintf(buffer, 96, L"%llX",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(this)));
    return L"无法解析的对象数据,其输出类名为: \"" + name + L"\", 地址为: 0x" + buffer;
}

bool CBaseObject::rg_CongLiuDuRu(const uint8_t*, size_t, size_t&) { return false; }
bool CBaseObject::rg_XieRuLiu(std::string&) const { return false; }

bool CBaseObject::rg_XiangDeng(const CBaseObject& other) const {
    // Of the flags only kNullObject counts here; objects that differ in others can still be equal.
    return ((m_flags ^ other.m_flags) & kNullObject) == 0 && m_spare == other.m_spare;
}

void CBaseObject::rg_FuZhi(const CBaseObject& other) {
    m_flags = (m_flags & kDestructionBegun) | (other.m_flags & ~kDestructionBegun);
    m_spare = other.m_spare;
}

CEventReceiver* CBaseObject::rg_QuJieShouQi() {
    // Once destruction has begun no new receiver is made; the result is then null or the existing
    // one.
    if (!m_receiver && !DestructionBegun()) m_receiver = new CEventReceiver(this);
    return m_receiver;
}

void CBaseObject::BeginDestruction() {
    if (DestructionBegun()) return;
    // The mark is set before detaching, so a further call made during the wait returns at once
    // instead of detaching again.
    m_flags |= kDestructionBegun;
    if (m_receiver) m_receiver->DetachTarget();
}
