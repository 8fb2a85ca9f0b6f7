/*
 * Locates raw resource data inside a loaded module and offers it as a view or as a copy built from
 * that view.
 */
#include "platform/system/ResourceBytes.h"

bool FindResourceBytes(int id, const uint8_t*& data, size_t& size, HMODULE module) {
    // MAKEINTRESOURCEW keeps 16 bits, so 65536 would turn into 0.
    if (id <= 0 || id > 0xFFFF) return false;
    if (!module) module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!found) return false;
    HGLOBAL loaded = LoadResource(module, found);
    const DWORD length = SizeofResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return false;
    // The outputs are written after the last check, so a failure leaves the caller's values alone.
    data = static_cast<const uint8_t*>(bytes);
    size = length;
    return true;
}

CByteBuffer ResourceBytes(int id, HMODULE module) {
    const uint8_t* data = nullptr;
    size_t size = 0;
    if (!FindResourceBytes(id, data, size, module)) return CByteBuffer();
    return CByteBuffer(data, size);
}
