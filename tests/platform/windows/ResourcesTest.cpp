#include "assets/Catalogue.hpp"
#include "platform/ResourceData.hpp"
#include "platform/ResourceIds.hpp"
#include "platform/windows/WideText.hpp"

#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
const WORD RUSSIAN = MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);

std::vector<char> FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The file in assets/data that a catalogue entry comes from, e.g. PNG132.png.
std::string AssetFile(const CatalogueEntry& entry)
{
    std::string type;
    std::string extension;
    for (const char16_t* unit = entry.type; *unit != 0; ++unit)
    {
        type += static_cast<char>(*unit);
        extension += static_cast<char>(std::tolower(static_cast<char>(*unit)));
    }
    return std::string(KUTERMIK_SOURCE_DIR) + "/assets/data/" + type + std::to_string(entry.number) + "." + extension;
}

// A copy of a resource of the executable, or nothing when it has none.
std::vector<char> ResourceCopy(LPCWSTR type, LPCWSTR name)
{
    HRSRC resource = FindResourceW(nullptr, name, type);
    if (resource == nullptr)
        return {};
    const char* data = static_cast<const char*>(LockResource(LoadResource(nullptr, resource)));
    return std::vector<char>(data, data + SizeofResource(nullptr, resource));
}

std::u16string VersionText(std::vector<char>& version, const wchar_t* field)
{
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + field;
    if (!VerQueryValueW(version.data(), path.c_str(), &value, &length) || length == 0)
        return {};
    return FromWide(static_cast<const wchar_t*>(value), length - 1);
}
}

TEST(WindowsResources, EveryCatalogueFileIsARussianResourceOfItsTypeAndNumberUnchanged)
{
    for (const CatalogueEntry& entry : ASSET_CATALOGUE)
    {
        SCOPED_TRACE(AssetFile(entry));
        EXPECT_NE(FindResourceExW(nullptr, AsWide(entry.type), MAKEINTRESOURCEW(entry.number), RUSSIAN), nullptr);

        const void* data = nullptr;
        std::size_t size = 0;
        ASSERT_TRUE(FindResourceData(entry.type, entry.number, data, size));
        const std::vector<char> file = FileBytes(AssetFile(entry));
        ASSERT_EQ(size, file.size());
        EXPECT_EQ(std::memcmp(data, file.data(), size), 0);
    }
}

TEST(WindowsResources, TheTypeNameIsPartOfTheKey)
{
    const struct
    {
        const char16_t* type;
        std::uint16_t number;
    } missing[] = {{u"PNG", 135}, {u"JPG", 132}, {u"TTF", 132}, {u"PNG", 999}, {u"BMP", 132}};
    for (const auto& key : missing)
    {
        const void* data = nullptr;
        std::size_t size = 0;
        EXPECT_FALSE(FindResourceData(key.type, key.number, data, size)) << key.number;
        EXPECT_EQ(data, nullptr);
    }
}

TEST(WindowsResources, TheIconGroupsAndTheManifestAreThere)
{
    EXPECT_FALSE(ResourceCopy(RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_KUTERMIK)).empty());
    EXPECT_FALSE(ResourceCopy(RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_KUTERMIK_SMALL)).empty());

    const std::vector<char> manifest = ResourceCopy(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    const std::string text(manifest.begin(), manifest.end());
    EXPECT_NE(text.find("requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\""), std::string::npos) << text;
}

TEST(WindowsResources, TheVersionIsRussianUnicodeAndNamesTheProduct)
{
    std::vector<char> version = ResourceCopy(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
    ASSERT_FALSE(version.empty());

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(version.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(version.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    ASSERT_GE(length, 4u);
    EXPECT_EQ(translation[0], RUSSIAN);
    EXPECT_EQ(translation[1], 1200);

    EXPECT_EQ(VersionText(version, L"ProductName"), u"Кутерьмик");
    EXPECT_EQ(VersionText(version, L"FileDescription"), u"Тренажёр игры \"Кутерьмик\"");
    EXPECT_EQ(VersionText(version, L"FileVersion"), u"1.0.0.1");
    EXPECT_EQ(VersionText(version, L"ProductVersion"), u"1.0.0.1");
    for (const wchar_t* field : {L"CompanyName", L"LegalCopyright", L"InternalName", L"OriginalFilename"})
        EXPECT_FALSE(VersionText(version, field).empty()) << field;
}
