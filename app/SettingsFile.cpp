#include "app/SettingsFile.h"

#include <utility>

#include "base/ByteBuffer.h"
#include "platform/system/ProgramFile.h"
#include "services/settings/ContentDigest.h"
#include "services/settings/ProgramSettings.h"
#include "text/TextFileReader.h"

std::wstring SettingsFilePath() {
    // The whole module name, not the 260 characters the start method's
    // buffer would hold: a longer path cut there would name another folder.
    return ProgramFolder() + kSettingsFileName;
}

void LoadProgramSettings(const std::wstring& path) {
    using namespace rg_Orvane_MingLingJi;
    // A missing or unreadable file gives no bytes and leaves the store empty,
    // which is no failure.
    CByteBuffer bytes;
    ReadFileBytes(path, bytes);
    if (BeginsWithUtf16Mark(bytes)) {
        // The program's own format: conversion off, as the file always was.
        rg_QuanJuPeiZhi.LoadFileBytes(path, std::move(bytes), 0);
        return;
    }
    // Saved by an editor as UTF-8 (with or without a mark) or in the system
    // code page: the character set is detected and converted. The digest
    // names the bytes on disk rather than the converted text, so the next
    // save writes the file in the program's own format even when the list
    // did not change.
    const std::wstring onDisk = rg_QuSHA1(bytes);
    rg_QuanJuPeiZhi.LoadFileBytes(path, std::move(bytes), 1);
    rg_QuanJuPeiZhi.rg_ZhaiYao = onDisk;
}
