/*
 * Checks the resources linked into this test program and into the built game: asset files, icons,
 * version block and manifest. Assets are compared byte for byte with the files in the source tree.
 * The other resources mostly come through ResourceCopy, which gives their bytes, or nothing for a
 * missing one, to the tests and helpers that parse them. The game is opened as data only, while
 * the last test asks the running process what its own manifest has brought about.
 */
#include "assets/Catalogue.hpp"
#include "platform/ResourceData.hpp"
#include "platform/ResourceIds.hpp"
#include "platform/windows/WideText.hpp"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Comes to 0x0419, the same language that opens the key of the version strings in VersionText.
const WORD RUSSIAN = MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);

// A file that cannot be opened gives an empty vector, which then shows up as a size mismatch.
// Binary mode keeps the line ends as they are on disk.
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
    // Each unit is cut to a char, so the type names must be plain ASCII. The file name keeps the
    // type's capitals and the extension gets them in lower case.
    for (const char16_t* unit = entry.type; *unit != 0; ++unit)
    {
        type += static_cast<char>(*unit);
        extension += static_cast<char>(std::tolower(static_cast<char>(*unit)));
    }
    return std::string(KUTERMIK_SOURCE_DIR) + "/assets/data/" + type + std::to_string(entry.number) + "." + extension;
}

// A copy of a resource of the module (this program when none is named), or nothing when it has none.
std::vector<char> ResourceCopy(LPCWSTR type, LPCWSTR name, HMODULE module = nullptr)
{
    // FindResourceW wants the name before the type, the reverse of this function's own order.
    HRSRC resource = FindResourceW(module, name, type);
    if (resource == nullptr)
        return {};
    // The locked memory belongs to the module and is not freed here; the copy returned stays valid
    // after the module is unloaded.
    const char* data = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    return std::vector<char>(data, data + SizeofResource(module, resource));
}

std::u16string VersionText(std::vector<char>& version, const wchar_t* field)
{
    void* value = nullptr;
    UINT length = 0;
    // The key is language and code page in hex: 0419 is Russian and 04B0 is 1200, UTF-16. It has
    // to agree with the translation pair the version test checks.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + field;
    if (!VerQueryValueW(version.data(), path.c_str(), &value, &length) || length == 0)
        return {};
    // The length counts the terminator, which is taken off here; a length of 0 has already
    // returned, so the subtraction cannot wrap round.
    return FromWide(static_cast<const wchar_t*>(value), length - 1);
}
}

TEST(WindowsResources, EveryCatalogueFileIsARussianResourceOfItsTypeAndNumberUnchanged)
{
    // The catalogue as it is, and then, for every entry but the TTF ones, the entry DoubleSize
    // makes of it.
    std::vector<CatalogueEntry> entries(ASSET_CATALOGUE.begin(), ASSET_CATALOGUE.end());
    for (const CatalogueEntry& entry : ASSET_CATALOGUE)
        if (std::u16string(entry.type) != u"TTF")
            entries.push_back(DoubleSize(entry));
    for (const CatalogueEntry& entry : entries)
    {
        SCOPED_TRACE(AssetFile(entry));
        // This lookup names the language; FindResourceData below is given only type and number.
        EXPECT_NE(FindResourceExW(nullptr, AsWide(entry.type), MAKEINTRESOURCEW(entry.number), RUSSIAN), nullptr);

        const void* data = nullptr;
        std::size_t size = 0;
        ASSERT_TRUE(FindResourceData(entry.type, entry.number, data, size));
        const std::vector<char> file = FileBytes(AssetFile(entry));
        // Has to stop the test on a mismatch, since memcmp reads size bytes from both sides and
        // would run past a shorter file.
        ASSERT_EQ(size, file.size());
        EXPECT_EQ(std::memcmp(data, file.data(), size), 0);
    }
}

TEST(WindowsResources, TheTypeNameIsPartOfTheKey)
{
    const struct
    {
        const char16_t* type;
        // A number alone must not be enough: 132 belongs to a PNG, and asking for it as JPG, TTF
        // or BMP has to fail, as must a PNG number that does not exist.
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

    // The id under which the system looks for a program's manifest when it creates the process.
    const std::vector<char> manifest = ResourceCopy(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
    const std::string text(manifest.begin(), manifest.end());
    // asInvoker starts the program with the rights of whoever launches it, without a prompt for
    // elevation.
    EXPECT_NE(text.find("requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\""), std::string::npos) << text;
}

TEST(WindowsResources, TheVersionIsRussianUnicodeAndNamesTheProduct)
{
    // VerQueryValueW hands out pointers into this buffer, so it must live as long as fixed and
    // translation are read.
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
    // The length is in bytes here: one language and code page pair is two words, 4 bytes.
    ASSERT_GE(length, 4u);
    EXPECT_EQ(translation[0], RUSSIAN);
    EXPECT_EQ(translation[1], 1200);

    EXPECT_EQ(VersionText(version, L"ProductName"), u"Кутерьмик");
    EXPECT_EQ(VersionText(version, L"FileDescription"), u"Тренажёр игры \"Кутерьмик\"");
    EXPECT_EQ(VersionText(version, L"FileVersion"), u"1.0.0.1");
    EXPECT_EQ(VersionText(version, L"ProductVersion"), u"1.0.0.1");
    // These fields only have to be there; their wording is left open.
    for (const wchar_t* field : {L"CompanyName", L"LegalCopyright", L"InternalName", L"OriginalFilename"})
        EXPECT_FALSE(VersionText(version, field).empty()) << field;
}

namespace
{
// The game's executable as built, opened for its resources only; it lies where the build puts it, at
// KUTERMIK_GAME_FROM_TESTS from the test program's folder.
class CGameExecutable
{
public:
    CGameExecutable()
    {
        // Room for the longest path Windows allows, well beyond MAX_PATH.
        std::wstring image(32768, L'\0');
        DWORD length = GetModuleFileNameW(nullptr, image.data(), static_cast<DWORD>(image.size()));
        image.resize(length);
        // Cuts the file name but keeps the separator, so the relative path can be appended
        // directly: C:\t\a.exe becomes C:\t\.
        image.resize(image.find_last_of(L"\\/") + 1);
        for (const char* c = KUTERMIK_GAME_FROM_TESTS; *c != 0; ++c)
            image += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
        // Loaded as data, the executable runs no code and pulls in no imports, but the resource
        // functions accept its handle. A failed load leaves null, which the tests assert against
        // before use.
        m_module = LoadLibraryExW(image.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    }
    ~CGameExecutable()
    {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    HMODULE Module() const { return m_module; }

private:
    HMODULE m_module = nullptr;
};

struct IconImage
{
    int width;
    int height;
    int bits;
    bool operator==(const IconImage& other) const
    {
        return width == other.width && height == other.height && bits == other.bits;
    }
};

// googletest prints a mismatch through this, for example 34x37x32.
std::ostream& operator<<(std::ostream& out, const IconImage& image)
{
    return out << image.width << "x" << image.height << "x" << image.bits;
}

std::uint32_t BigEndian32(const unsigned char* at)
{
    // The first byte is widened before its shift, because from 0x80 up it would not fit a signed
    // int at 24 bits. The bytes 00 00 01 00 give 256.
    return static_cast<std::uint32_t>(at[0]) << 24 | at[1] << 16 | at[2] << 8 | at[3];
}

// The size an icon image gives itself: a PNG's header, or a bitmap's, whose height counts the mask too.
IconImage ImageHeader(const std::vector<char>& image)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.data());
    static const unsigned char PNG[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes are the 8 of the signature and the 25 of the header chunk. Width is at 16, height
    // at 20, bits per channel at 24 and colour type at 25; type 6 has four channels, so 8 bits
    // become 32. Other types are counted as one channel.
    if (image.size() >= 33 && std::memcmp(bytes, PNG, sizeof PNG) == 0)
        return {static_cast<int>(BigEndian32(bytes + 16)), static_cast<int>(BigEndian32(bytes + 20)),
                bytes[24] * (bytes[25] == 6 ? 4 : 1)};
    BITMAPINFOHEADER header = {};
    // A missing image arrives here empty and becomes 0x0x0, which matches no expected size.
    if (image.size() < sizeof header)
        return {0, 0, 0};
    std::memcpy(&header, bytes, sizeof header);
    // A stored height of 74 is thus an image 37 high.
    return {static_cast<int>(header.biWidth), static_cast<int>(header.biHeight / 2), header.biBitCount};
}

// The images an icon group lists, each as the group states it and as its own image says it is.
void ReadIconGroup(HMODULE module, WORD group, std::vector<IconImage>& listed, std::vector<IconImage>& images)
{
#pragma pack(push, 2)
    // Packed to 2 bytes an entry takes 14, as in the resource; with default alignment it would be
    // padded to 16 and every entry after the first would be read from the wrong place.
    struct GroupEntry
    {
        BYTE width, height, colours, reserved;
        WORD planes, bits;
        DWORD bytes;
        WORD id;
    };
#pragma pack(pop)
    const std::vector<char> directory = ResourceCopy(RT_GROUP_ICON, MAKEINTRESOURCEW(group), module);
    // The header is three words, the last of them the count at offset 4. A failed ASSERT returns
    // from this function only, which is why it is void and fills vectors the caller then compares.
    ASSERT_GE(directory.size(), 6u);
    WORD count = 0;
    std::memcpy(&count, directory.data() + 4, sizeof count);
    // Seven images make 6 + 7 * 14 = 104 bytes.
    ASSERT_EQ(directory.size(), 6 + count * sizeof(GroupEntry));
    for (WORD i = 0; i < count; ++i)
    {
        GroupEntry entry = {};
        std::memcpy(&entry, directory.data() + 6 + i * sizeof entry, sizeof entry);
        // A width or height of 0 stands for 256.
        listed.push_back({entry.width == 0 ? 256 : entry.width, entry.height == 0 ? 256 : entry.height, entry.bits});
        images.push_back(ImageHeader(ResourceCopy(RT_ICON, MAKEINTRESOURCEW(entry.id), module)));
    }
}
}

// Windows picks the image nearest the size it draws at (16 in lists and title bars, 24 and 32 on the task bar,
// 48 to 256 in Explorer's views) and scales it; the 34 x 37 tile is the program's own and stays in both groups.
TEST(WindowsResources, BothIconGroupsOfTheGameHoldEverySizeWindowsDrawsAndTheProgramsOwnTile)
{
    const CGameExecutable game;
    ASSERT_NE(game.Module(), nullptr);
    // Listed by width and then height, the order the images are sorted into below.
    const std::vector<IconImage> sizes = {{16, 16, 32}, {24, 24, 32}, {32, 32, 32}, {34, 37, 32},
                                          {48, 48, 32}, {64, 64, 32}, {256, 256, 32}};
    for (const WORD group : {IDI_KUTERMIK, IDI_KUTERMIK_SMALL})
    {
        SCOPED_TRACE(group);
        std::vector<IconImage> listed;
        std::vector<IconImage> images;
        ReadIconGroup(game.Module(), group, listed, images);
        // Compared before the sort, while entry and image with the same index still belong
        // together.
        EXPECT_EQ(listed, images);
        std::sort(images.begin(), images.end(), [](const IconImage& a, const IconImage& b) {
            return a.width != b.width ? a.width < b.width : a.height < b.height;
        });
        EXPECT_EQ(images, sizes);
    }
}

TEST(WindowsResources, TheGamesManifestAsksForTheThemedControlsAndNamesTheWindowsVersionsItRunsOn)
{
    const CGameExecutable game;
    ASSERT_NE(game.Module(), nullptr);
    const std::vector<char> manifest = ResourceCopy(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID, game.Module());
    const std::string text(manifest.begin(), manifest.end());
    EXPECT_NE(text.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos) << text;
    const char* versions[] = {"e2011457-1546-43c5-a5fe-008deee3d3f0", "35138b9a-5d96-4fbd-8e2d-a2440225f93a",
                              "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38", "1f676c76-80e1-4239-95bb-83d0f6d0da78",
                              "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"};
    // Matched as literal text with braces and closing slash, so a manifest that is merely spaced
    // differently fails too.
    for (const char* id : versions)
        EXPECT_NE(text.find(std::string("<supportedOS Id=\"{") + id + "}\"/>"), std::string::npos) << id;
}

// The same manifest is in this program: the system acts on it when it starts the process.
TEST(WindowsResources, TheManifestGivesTheProgramCommonControlsSixAndTheSystemsTrueVersion)
{
    // Version 6 is a side-by-side assembly: the process's activation context sends comctl32.dll to its copy in
    // the system's WinSxS folder instead of the version 5 in System32.
    ACTCTX_SECTION_KEYED_DATA redirection = {};
    // The call refuses a structure whose size is not filled in.
    redirection.cbSize = sizeof redirection;
    EXPECT_TRUE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll",
                                         &redirection));
    // Loaded by bare name, so that the activation context decides which copy is taken.
    HMODULE controls = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    std::wstring path(32768, L'\0');
    // The path is read before the library is released, while the handle is sure to be valid.
    path.resize(GetModuleFileNameW(controls, path.data(), static_cast<DWORD>(path.size())));
    FreeLibrary(controls);
    // The folder is spelled WinSxS on disk, and the search below is case-sensitive.
    std::transform(path.begin(), path.end(), path.begin(), [](wchar_t c) { return static_cast<wchar_t>(towlower(c)); });
    EXPECT_NE(path.find(L"\\winsxs\\"), std::wstring::npos) << std::string(path.begin(), path.end());

    // Without Windows 8.1 and 10 among its versions a program is told it runs on Windows 8.
    using RtlGetVersionProc = LONG(WINAPI*)(OSVERSIONINFOW*);
    // RtlGetVersion reports the real version whatever the manifest says, which makes it the
    // measure for GetVersionExW.
    const auto trueVersion = reinterpret_cast<RtlGetVersionProc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    ASSERT_NE(trueVersion, nullptr);
    OSVERSIONINFOW system = {};
    system.dwOSVersionInfoSize = sizeof system;
    ASSERT_EQ(trueVersion(&system), 0);
    OSVERSIONINFOW told = {};
    told.dwOSVersionInfoSize = sizeof told;
    ASSERT_TRUE(GetVersionExW(&told));
    // On Windows 10 without its entry in the manifest this would be 6.2, Windows 8, against the
    // system's 10.0.
    EXPECT_EQ(told.dwMajorVersion, system.dwMajorVersion);
    EXPECT_EQ(told.dwMinorVersion, system.dwMinorVersion);
}
