/*
 * Checks the class records and the operations generated from member lists, using small classes
 * that cover the cases: a plain member, object members, a derived class, an abstract one and two
 * classes sharing a name. The tests go from name hashing and record contents through the kind test
 * to equality, copy, clone and reset, and end with the null-object flag and deletion through a
 * pointer.
 */
#include <gtest/gtest.h>

#include "base/ByteBuffer.h"
#include "base/Containers.h"
#include "base/Object.h"

namespace demo {

class Leaf : public Generated<Leaf, CBaseObject> {
public:
    static constexpr char kClassName[] = "demo::Leaf";
    int value = 1;
    KESTRUM_MEMBERS(value)
};

// Mixes a plain string with object members, so the generated operations take both routes: == and =
// for the string, the members' own operations for objects such as leaf.
class Record : public Generated<Record, CBaseObject> {
public:
    static constexpr char kClassName[] = "demo::Record";
    std::wstring text = L"start";
    CIntArray numbers;
    CByteBuffer bytes;
    Leaf leaf;
    CObjectArray<Leaf> leaves;
    KESTRUM_MEMBERS(text, numbers, bytes, leaf, leaves)
};

// Lists only its own member; the generated operations handle Record's members through the base
// class first.
class Derived : public Generated<Derived, Record> {
public:
    static constexpr char kClassName[] = "demo::Derived";
    int extra = 0;
    KESTRUM_MEMBERS(extra)
};

// The pure virtual function makes the class impossible to create, so its record must carry a null
// create function.
class Abstract : public Generated<Abstract, CBaseObject> {
public:
    static constexpr char kClassName[] = "demo::Abstract";
    virtual int Kind() const = 0;
};

}  // namespace demo

namespace other {
// Same full name as demo::Leaf but a record of its own: the kind test treats
// them as one class.
class Leaf : public Generated<Leaf, CBaseObject> {
public:
    static constexpr char kClassName[] = "demo::Leaf";
};
}  // namespace other

TEST(ClassInfo, HashMatchesHandComputedValues) {
    // h = h * 5 + signed byte, then (h | 1) & 0x7FFFFFFF.
    EXPECT_EQ(97, ClassInfo::HashName("a", 1));
    EXPECT_EQ(583, ClassInfo::HashName("ab", 2));       // 97 * 5 + 98, already odd
    EXPECT_EQ(1, ClassInfo::HashName("", 0));
    EXPECT_EQ(831980761, ClassInfo::HashName("CBaseObject", 11));
    // The last two bytes count as -61 and -87: after "ns::" the hash is 16973, then 16973 * 5 - 61
    // = 84804 and 84804 * 5 - 87 = 423933, already odd.
    EXPECT_EQ(423933, ClassInfo::HashName("ns::\xC3\xA9", 6));  // bytes above 127 count as negative
    const ClassInfo& info = demo::Record::rg_QuLeiXinXi();
    EXPECT_STREQ("demo::Record", info.name);
    EXPECT_EQ(12, info.nameLength);
    EXPECT_EQ(ClassInfo::HashName("demo::Record", 12), info.hash);
    EXPECT_EQ(&CBaseObject::rg_QuLeiXinXi(), info.base);
}

TEST(ClassInfo, RecordIsBuiltOnceAndCreatesInstances) {
    EXPECT_EQ(&demo::Record::rg_QuLeiXinXi(), &demo::Record::rg_QuLeiXinXi());
    CBaseObject* made = demo::Record::rg_QuLeiXinXi().create();
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(&demo::Record::rg_QuLeiXinXi(), &made->rg_QuBenLeiXinXi());
    // The instance came from new inside the create function, and this call both destroys it and
    // frees its memory.
    made->rg_ShanChu();
    EXPECT_EQ(nullptr, demo::Abstract::rg_QuLeiXinXi().create);
}

TEST(KindTest, WalksBasesAndAcceptsSameNamedRecords) {
    demo::Derived derived;
    EXPECT_TRUE(derived.rg_ShiFouShuYu(demo::Derived::rg_QuLeiXinXi()));
    EXPECT_TRUE(derived.rg_ShiFouShuYu(demo::Record::rg_QuLeiXinXi()));
    EXPECT_TRUE(derived.rg_ShiFouShuYu(CBaseObject::rg_QuLeiXinXi()));
    // Leaf shares only the root with Derived, and the walk goes up the bases, never sideways.
    EXPECT_FALSE(derived.rg_ShiFouShuYu(demo::Leaf::rg_QuLeiXinXi()));

    other::Leaf lookalike;
    EXPECT_NE(&other::Leaf::rg_QuLeiXinXi(), &demo::Leaf::rg_QuLeiXinXi());
    // Two separate records, yet hash, length and name agree, and that is enough for the kind test.
    EXPECT_TRUE(lookalike.rg_ShiFouShuYu(demo::Leaf::rg_QuLeiXinXi()));
}

TEST(GeneratedOperations, EqualityCopyCloneAndReset) {
    demo::Record a, b;
    EXPECT_TRUE(a.rg_ShiFouXiangDeng(b));
    a.text = L"文本";
    a.numbers = {1, 2, 3};
    a.bytes.Assign("xyz", 3);
    a.leaf.value = 9;
    demo::Leaf item;
    item.value = 4;
    a.leaves.Add(item);
    // Set to show that the root's spare word travels with a copy although no member list names it.
    a.m_spare = 77;
    EXPECT_FALSE(a.rg_ShiFouXiangDeng(b));

    ASSERT_TRUE(b.rg_FuZhiZi(a));
    EXPECT_TRUE(a.rg_ShiFouXiangDeng(b));
    EXPECT_EQ(77, b.m_spare);
    // The array holds clones, not shared elements.
    EXPECT_NE(a.leaves.At(0), b.leaves.At(0));
    // Changes the element in b alone, from 4 to 5; a shared element would have kept the two equal.
    b.leaves[0].value = 5;
    EXPECT_FALSE(a.rg_ShiFouXiangDeng(b));

    CBaseObject* clone = a.rg_KeLong();
    ASSERT_NE(nullptr, clone);
    EXPECT_TRUE(clone->rg_ShiFouXiangDeng(a));
    clone->rg_ShanChu();

    // Reset copies from a freshly built Record, so text goes back to its initial "start" and not
    // to an empty string.
    a.rg_ChongZhi();
    EXPECT_TRUE(a.rg_ShiFouXiangDeng(demo::Record()));
    EXPECT_EQ(L"start", a.text);
    EXPECT_EQ(0, a.leaves.Count());
}

TEST(GeneratedOperations, EqualityNeedsExactlyTheSameClass) {
    demo::Record record;
    demo::Derived derived;
    // Equality asks for the same class record, not for a kind of it, so the answer is false in
    // both directions even though a Derived is a Record.
    EXPECT_FALSE(record.rg_ShiFouXiangDeng(derived));
    EXPECT_FALSE(derived.rg_ShiFouXiangDeng(record));
    demo::Derived other;
    other.extra = 1;
    EXPECT_FALSE(derived.rg_ShiFouXiangDeng(other));
    other.extra = 0;
    // Found through the base part of the comparison; extra is equal again at this point.
    other.text = L"changed";  // a base-part member
    EXPECT_FALSE(derived.rg_ShiFouXiangDeng(other));
}

TEST(GeneratedOperations, CopyFromRefusesAnotherKindAndChangesNothing) {
    demo::Derived target;
    target.text = L"keep";
    target.extra = 3;
    demo::Record base;
    base.text = L"other";
    // The kind is checked before anything is written, which is why text and extra keep their
    // values below.
    EXPECT_FALSE(target.rg_FuZhiZi(base));  // a Record is not a Derived
    EXPECT_FALSE(target.rg_FuZhiZi(demo::Leaf()));
    EXPECT_EQ(L"keep", target.text);
    EXPECT_EQ(3, target.extra);

    // A base accepts a derived object and takes its base part.
    demo::Record into;
    target.extra = 8;
    EXPECT_TRUE(into.rg_FuZhiZi(target));
    EXPECT_EQ(L"keep", into.text);
}

TEST(GeneratedOperations, TextFormNamesClassAndAddress) {
    demo::Leaf leaf;
    wchar_t address[32];
    // Upper-case hexadecimal without leading zeros, the form the address must have in the text.
    swprintf(address, 32, L"%llX", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&leaf)));
    EXPECT_EQ(std::wstring(L"无法解析的对象数据,其输出类名为: \"demo::Leaf\", 地址为: 0x") + address,
              leaf.rg_DaoWenBen());
}

TEST(NullObject, MarksOmittedArguments) {
    auto omitted = NullObject<demo::Leaf>();
    EXPECT_TRUE(IsOmitted(&omitted));
    // The type is spelled out because nullptr gives the template nothing to deduce it from.
    EXPECT_TRUE(IsOmitted<demo::Leaf>(nullptr));
    demo::Leaf given;
    EXPECT_FALSE(IsOmitted(&given));
    // Both hold the default value 1, so the null flag alone must make them unequal.
    EXPECT_FALSE(given.rg_ShiFouXiangDeng(omitted));
}

namespace {

class Counted : public Generated<Counted, CBaseObject> {
public:
    static constexpr char kClassName[] = "demo::Counted";
    // Static, so that it can be read after the object is gone.
    static inline int destroyed = 0;
    ~Counted() override { ++destroyed; }
};

}  // namespace

TEST(NullObject, DeletingThroughAPointerDestroysAnObjectAndSkipsNull) {
    // The counter belongs to the class and keeps its total between runs, so the test starts it
    // from zero.
    Counted::destroyed = 0;
    CBaseObject::rg_ShanChu(new Counted);
    EXPECT_EQ(1, Counted::destroyed);
    CBaseObject::rg_ShanChu(nullptr);
    EXPECT_EQ(1, Counted::destroyed);
}
