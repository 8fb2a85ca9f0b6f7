// The root of every class: class records, the kind test and the generated
// operations (equality, copy, clone, copy-from, reset) that each class derives
// from one list of its members.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

class CBaseObject;
class CEventReceiver;

using CreateInstanceFn = CBaseObject* (*)();

// One record per class, built on first use (function-local statics, so first
// use from several threads is safe).
struct ClassInfo {
    CreateInstanceFn create = nullptr;  // null for abstract classes
    const char* name = "";              // "namespace::class"
    int nameLength = 0;
    int hash = 0;
    const ClassInfo* base = nullptr;    // null for the root

    ClassInfo(CreateInstanceFn createFn, const char* fullName, const ClassInfo* baseInfo);

    // h = h * 5 + (signed) byte over the name; stored as (h | 1) & 0x7FFFFFFF.
    static int HashName(const char* name, int length);
    // The same record, or one with the same hash, name length and name.
    bool SameClassAs(const ClassInfo& other) const;
};

class CBaseObject {
public:
    static constexpr uint32_t kNullObject = 0x1;
    static constexpr uint32_t kDestructionBegun = 0x2;
    static constexpr char kClassName[] = "CBaseObject";

    uint32_t m_flags = 0;
    // A spare word every object carries: copies take it and equality
    // compares it; nothing else in the object model reads it.
    int64_t m_spare = 0;

    CBaseObject() = default;
    CBaseObject(const CBaseObject& other);
    CBaseObject& operator=(const CBaseObject& other);
    virtual ~CBaseObject();

    static const ClassInfo& rg_QuLeiXinXi();
    static CBaseObject* rg_ChuangJianShiLi() { return nullptr; }

    virtual const ClassInfo& rg_QuBenLeiXinXi() const { return rg_QuLeiXinXi(); }
    virtual bool rg_ShiFouXiangDeng(const CBaseObject& other) const;
    virtual CBaseObject* rg_XinJianShiLi() const { return nullptr; }
    virtual CBaseObject* rg_KeLong() const { return nullptr; }
    virtual bool rg_FuZhiZi(const CBaseObject& other);
    virtual void rg_ChongZhi() {}
    // Destroys the object; frees its memory when `free` is set and `retain` is not.
    virtual void rg_XiaoHuiShiFang(bool free, bool retain);
    virtual void rg_ShanChu() { rg_XiaoHuiShiFang(true, false); }
    virtual bool rg_ShiFouShuYu(const ClassInfo& cls) const;
    virtual std::wstring rg_DaoWenBen() const;
    virtual bool rg_CongLiuDuRu(const uint8_t* data, size_t size, size_t& offset);
    virtual bool rg_XieRuLiu(std::string& out) const;
    virtual void rg_FuGaiQianChuLi() {}

    // Deleting through a pointer that may be null.
    static void rg_ShanChu(CBaseObject* object) {
        if (object) object->rg_ShanChu();
    }

    bool IsNullObject() const { return (m_flags & kNullObject) != 0; }
    bool DestructionBegun() const { return (m_flags & kDestructionBegun) != 0; }

    // The object's event receiver, made on first use; handlers bound to it are
    // called with this object as their target. Not owned by the caller.
    CEventReceiver* rg_QuJieShouQi();

    // Marks destruction as begun and cuts the object off from every event
    // bound to it, so no handler runs on it from here on; waits for handlers
    // running on other threads to return. Idempotent. The generated
    // destructor calls it only after the derived class's own members are
    // gone, so a class whose handlers run on other threads calls it first in
    // its own destructor.
    void BeginDestruction();

    bool rg_XiangDeng(const CBaseObject& other) const;
    void rg_FuZhi(const CBaseObject& other);
    auto Members() const { return std::tie(); }

private:
    CEventReceiver* m_receiver = nullptr;  // owned reference
};

// A default-constructed object with the null flag set: how an optional object
// argument is left out.
template <class T>
T NullObject() {
    T value;
    value.m_flags |= CBaseObject::kNullObject;
    return value;
}

template <class T>
bool IsOmitted(const T* value) {
    return value == nullptr || value->IsNullObject();
}

// Lists the members that the generated operations copy and compare, once per
// class. Members left out (event slots, caches) are neither copied nor compared.
#define KESTRUM_MEMBERS(...)                                 \
    auto Members() { return std::tie(__VA_ARGS__); }         \
    auto Members() const { return std::tie(__VA_ARGS__); }

namespace kestrum_detail {
// An object member compares and copies through its own generated operations;
// anything else through == and =.
template <class T>
bool MemberEqual(const T& a, const T& b) {
    if constexpr (std::is_base_of_v<CBaseObject, T>)
        return a.rg_ShiFouXiangDeng(b);
    else
        return a == b;
}
template <class T>
void MemberCopy(T& to, const T& from) {
    if constexpr (std::is_base_of_v<CBaseObject, T>)
        to.rg_FuZhi(from);
    else
        to = from;
}
template <class Tuple, std::size_t... I>
bool TupleEqual(const Tuple& a, const Tuple& b, std::index_sequence<I...>) {
    return (MemberEqual(std::get<I>(a), std::get<I>(b)) && ...);
}
template <class To, class From, std::size_t... I>
void TupleCopy(To&& to, const From& from, std::index_sequence<I...>) {
    (MemberCopy(std::get<I>(to), std::get<I>(from)), ...);
}
template <class Tuple>
bool MembersEqual(const Tuple& a, const Tuple& b) {
    return TupleEqual(a, b, std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}
template <class To, class From>
void CopyMembers(To&& to, const From& from) {
    TupleCopy(std::forward<To>(to), from, std::make_index_sequence<std::tuple_size_v<From>>{});
}
}  // namespace kestrum_detail

// The generated operations of class `Derived` with base `Base`. `Derived`
// provides `static constexpr char kClassName[]` ("namespace::class") and, when
// it has members, KESTRUM_MEMBERS(...). A class may define its own
// rg_FuZhi / rg_XiangDeng (same signatures) to change what copy and equality
// mean; the virtual operations then use those.
template <class Derived, class Base>
class Generated : public Base {
public:
    using Base::Base;
    Generated() = default;
    Generated(const Generated&) = default;
    Generated& operator=(const Generated&) = default;

    ~Generated() override { this->BeginDestruction(); }

    static const ClassInfo& rg_QuLeiXinXi() {
        constexpr bool kCreatable = !std::is_abstract_v<Derived> && std::is_default_constructible_v<Derived>;
        static const ClassInfo info(kCreatable ? &Derived::rg_ChuangJianShiLi : nullptr, Derived::kClassName,
                                    &Base::rg_QuLeiXinXi());
        return info;
    }
    static CBaseObject* rg_ChuangJianShiLi() {
        if constexpr (std::is_abstract_v<Derived> || !std::is_default_constructible_v<Derived>)
            return nullptr;
        else
            return new Derived();
    }

    const ClassInfo& rg_QuBenLeiXinXi() const override { return rg_QuLeiXinXi(); }

    bool rg_ShiFouXiangDeng(const CBaseObject& other) const override {
        if (&other == this) return true;
        if (!other.rg_QuBenLeiXinXi().SameClassAs(rg_QuLeiXinXi())) return false;
        // A same-named record of a class built elsewhere is not this C++ type.
        const auto* same = dynamic_cast<const Derived*>(&other);
        return same && Self().rg_XiangDeng(*same);
    }
    CBaseObject* rg_XinJianShiLi() const override { return rg_ChuangJianShiLi(); }
    CBaseObject* rg_KeLong() const override {
        if constexpr (std::is_abstract_v<Derived> || !std::is_default_constructible_v<Derived>) {
            return nullptr;
        } else {
            auto* copy = new Derived();
            copy->rg_FuZhi(Self());
            return copy;
        }
    }
    bool rg_FuZhiZi(const CBaseObject& other) override {
        if (&other == this) return true;
        if (!other.rg_ShiFouShuYu(rg_QuLeiXinXi())) return false;
        const auto* from = dynamic_cast<const Derived*>(&other);
        if (!from) return false;
        this->rg_FuGaiQianChuLi();
        MutableSelf().rg_FuZhi(*from);
        return true;
    }
    void rg_ChongZhi() override {
        if constexpr (!std::is_abstract_v<Derived> && std::is_default_constructible_v<Derived>) {
            this->rg_FuGaiQianChuLi();
            Derived fresh;
            MutableSelf().rg_FuZhi(fresh);
        }
    }
    bool rg_ShiFouShuYu(const ClassInfo& cls) const override {
        return cls.SameClassAs(rg_QuLeiXinXi()) || Base::rg_ShiFouShuYu(cls);
    }

    // Member-wise equality and copy over the base part and KESTRUM_MEMBERS.
    bool rg_XiangDeng(const Derived& other) const {
        return Base::rg_XiangDeng(other) &&
               kestrum_detail::MembersEqual(Self().Members(), other.Members());
    }
    void rg_FuZhi(const Derived& other) {
        if (&other == &Self()) return;
        Base::rg_FuZhi(other);
        kestrum_detail::CopyMembers(MutableSelf().Members(), other.Members());
    }
    auto Members() const { return std::tie(); }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
    Derived& MutableSelf() { return static_cast<Derived&>(*this); }
};
