// The resources every Windows program of the project carries, read back as
// Windows reads them: the version record, the manifest, icon 128 and the
// string table.

#include "resource_ids.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the version resource of the running test program, because a null module handle names the
// executable the process was started from. A program without the resource gives a size of 0 and so
// an empty vector, which the caller has to check before it queries the record.
std::vector<BYTE> OwnVersionRecord()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    std::vector<BYTE> record(GetFileVersionInfoSizeW(path, &ignored));
    if (!record.empty())
        GetFileVersionInfoW(path, 0, static_cast<DWORD>(record.size()), record.data());
    return record;
}

// Looks name up in the string block of language 0x0412 and code page 0x04b0. VerQueryValueW hands
// out a pointer into record, so the text is copied before it is returned. A missing entry gives a
// marker text, which fails the caller's comparison readably instead of reading through a null
// pointer.
std::wstring VersionString(std::vector<BYTE>& record, const std::wstring& name)
{
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\041204b0\\" + name;
    if (!VerQueryValueW(record.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
        return L"(missing)";
    // The length of a string value includes its terminating null, which is dropped here. The test
    // for 0 keeps the unsigned subtraction from wrapping round to a huge count.
    return std::wstring(value, length > 0 ? length - 1 : 0);
}

TEST(ExecutableResources, VersionRecord)
{
    std::vector<BYTE> record = OwnVersionRecord();
    ASSERT_FALSE(record.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, 0x40004u);
    EXPECT_EQ(fixed->dwFileType, 1u);

    EXPECT_EQ(VersionString(record, L"CompanyName"), L"<타르벨 개발팀>");
    EXPECT_EQ(VersionString(record, L"FileDescription"), L"타르벨");
    EXPECT_EQ(VersionString(record, L"FileVersion"), L"1.0.0.1");
    EXPECT_EQ(VersionString(record, L"InternalName"), L"Tarvel.exe");
    EXPECT_EQ(VersionString(record, L"OriginalFilename"), L"Tarvel.exe");
    EXPECT_EQ(VersionString(record, L"ProductName"), L"<타르벨>");
    EXPECT_EQ(VersionString(record, L"ProductVersion"), L"1.0.0.1");

    DWORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    // The language is the low word and the code page the high word. 1200 is 0x04b0, so this names
    // the same block as the path in VersionString.
    EXPECT_EQ(*translation, MAKELONG(0x0412, 1200));
}

TEST(ExecutableResources, ManifestAsksForCommonControlsSixAndDpiAwareness)
{
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    ASSERT_NE(found, nullptr);
    const char* text = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
    // A resource is plain bytes with no terminating null, so its size has to bound the string.
    const std::string manifest(text, SizeofResource(nullptr, found));
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_NE(manifest.find("<dpiAware"), std::string::npos);
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
}

TEST(ExecutableResources, IconHasItsFrames)
{
    for (const int size : {16, 24, 32, 48, 256}) {
        const HICON icon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(tarvel::IDR_MAINFRAME), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        EXPECT_EQ(bitmap.bmBitsPixel, 32) << "frame " << size << " has no alpha channel";
        // GetIconInfo creates both bitmaps for the caller, and an icon loaded without LR_SHARED
        // belongs to the caller too. Each pass frees all three, or the loop would leak them.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

TEST(ExecutableResources, StringTable)
{
    wchar_t text[64] = {};
    // LoadStringW returns the number of characters copied, 0 for an absent string, so this check
    // tells a missing entry from a wrong text.
    ASSERT_GT(LoadStringW(GetModuleHandleW(nullptr), tarvel::IDS_ABOUTBOX, text, 64), 0);
    EXPECT_EQ(std::wstring(text), L"타르벨 정보(&A)...");
    ASSERT_GT(LoadStringW(GetModuleHandleW(nullptr), tarvel::AFX_IDS_APP_TITLE, text, 64), 0);
    EXPECT_EQ(std::wstring(text), L"타르벨");
}

} // namespace
