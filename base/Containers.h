// The library's arrays, maps and sets. Ordered maps compare texts by UTF-16
// code unit, so iterating visits keys in ascending code-unit order.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Object.h"

using CTextArray = std::vector<std::wstring>;
using CIntArray = std::vector<int32_t>;
using CInt64Array = std::vector<int64_t>;
using CDoubleArray = std::vector<double>;
using CBoolArray = std::vector<uint8_t>;

template <class V>
using CTextMap = std::map<std::wstring, V>;
template <class V>
using CIntMap = std::map<int64_t, V>;
using CTextSet = std::set<std::wstring>;
using CIntSet = std::set<int64_t>;
template <class V>
using CTextHashMap = std::unordered_map<std::wstring, V>;
template <class V>
using CIntHashMap = std::unordered_map<int64_t, V>;
using CTextHashSet = std::unordered_set<std::wstring>;
using CIntHashSet = std::unordered_set<int64_t>;

// Owns its elements: adding an object stores a clone of it; copying the array
// clones every element; equality compares elements with their own equality.
template <class T = CBaseObject>
class CObjectArray {
public:
    CObjectArray() = default;
    CObjectArray(const CObjectArray& other) { CopyFrom(other); }
    CObjectArray& operator=(const CObjectArray& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    CObjectArray(CObjectArray&& other) noexcept : m_items(std::move(other.m_items)) {}
    CObjectArray& operator=(CObjectArray&& other) noexcept {
        if (this != &other) {
            Clear();
            m_items = std::move(other.m_items);
        }
        return *this;
    }
    ~CObjectArray() { Clear(); }

    // Stores a clone; returns its index, or -1 when the object cannot be cloned.
    int Add(const T& object) { return Insert(static_cast<int>(m_items.size()), object); }
    int Insert(int index, const T& object) {
        T* copy = static_cast<T*>(object.rg_KeLong());
        if (!copy) return -1;
        if (index < 0 || index > static_cast<int>(m_items.size())) index = static_cast<int>(m_items.size());
        m_items.insert(m_items.begin() + index, copy);
        return index;
    }
    // Takes ownership of an object made with new.
    int Adopt(T* object) {
        m_items.push_back(object);
        return static_cast<int>(m_items.size()) - 1;
    }
    bool Remove(int index) {
        if (index < 0 || index >= Count()) return false;
        CBaseObject::rg_ShanChu(m_items[index]);
        m_items.erase(m_items.begin() + index);
        return true;
    }
    void Clear() {
        for (T* item : m_items) CBaseObject::rg_ShanChu(item);
        m_items.clear();
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    bool Empty() const { return m_items.empty(); }
    T* At(int index) const { return index >= 0 && index < Count() ? m_items[index] : nullptr; }
    T& operator[](int index) const { return *m_items[index]; }

    bool operator==(const CObjectArray& other) const {
        if (Count() != other.Count()) return false;
        for (int i = 0; i < Count(); ++i)
            if (!m_items[i]->rg_ShiFouXiangDeng(*other.m_items[i])) return false;
        return true;
    }

private:
    void CopyFrom(const CObjectArray& other) {
        m_items.reserve(other.m_items.size());
        for (T* item : other.m_items)
            if (T* copy = static_cast<T*>(item->rg_KeLong())) m_items.push_back(copy);
    }

    std::vector<T*> m_items;
};
