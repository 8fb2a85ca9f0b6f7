// The input box's file import: 导入内容 loads the contents of text files,
// 导入路径 their paths or bare names. Ctrl held when the dialog closes keeps
// the old text, Alt (paths only) takes file names without extension.
#pragma once

#include <windows.h>

#include <string>

#include "base/Containers.h"

namespace rg_Orvane_MingLingJi {

enum class ImportKind { Contents, Paths };

extern const wchar_t kImportFilter[];
extern const wchar_t kImportContentsTitle[];
extern const wchar_t kImportPathsTitle[];

// The contents of the files in order, each read in its detected character
// set, after `keptText` (empty when the old text is not kept), with "\r\n"
// before a file whenever the text so far is not empty.
std::wstring ImportedContents(const std::wstring& keptText, const CTextArray& files);
// The paths (or file names without extension) joined by "\r\n"; with
// keepText, after the current text and "\r\n" when that is not empty.
std::wstring ImportedPaths(const std::wstring& currentText, const CTextArray& files, bool keepText, bool namesOnly);

// Asks for the files (several allowed, owned by owner) and gives the text's
// new content in `text`; false, with `text` untouched, when cancelled.
bool RunFileImport(ImportKind kind, HWND owner, std::wstring& text);

}  // namespace rg_Orvane_MingLingJi
