// Prints what a window of another program shows as text, for the checks of the installer's pages: the title of
// each shown top-level window whose title begins with the given words, then the text of each of its shown
// controls, one to a line, in UTF-8 (a text of several lines is printed as one, its line breaks as spaces).
// Usage: window-texts <the title's first words>. Exits with 1 when no such window is shown, 2 on wrong arguments.
#include <windows.h>

#include <cstdio>
#include <string>

namespace
{
std::wstring TextOf(HWND window)
{
    // WM_GETTEXT reaches a control of another program, where GetWindowText would not ask it.
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    for (wchar_t& unit : text)
        if (unit == L'\r' || unit == L'\n')
            unit = L' ';
    return text;
}

void PrintLine(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), size, nullptr,
                        nullptr);
    std::printf("%s\n", utf8.c_str());
}

BOOL CALLBACK PrintControl(HWND control, LPARAM)
{
    if (IsWindowVisible(control))
    {
        const std::wstring text = TextOf(control);
        if (!text.empty())
            PrintLine(text);
    }
    return TRUE;
}

struct Search
{
    const wchar_t* title;
    int found;
};

BOOL CALLBACK PrintWindow(HWND window, LPARAM lParam)
{
    Search& search = *reinterpret_cast<Search*>(lParam);
    const std::wstring title = TextOf(window);
    if (IsWindowVisible(window) && title.rfind(search.title, 0) == 0)
    {
        ++search.found;
        PrintLine(title);
        EnumChildWindows(window, &PrintControl, 0);
    }
    return TRUE;
}
}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    Search search = {argv[1], 0};
    EnumWindows(&PrintWindow, reinterpret_cast<LPARAM>(&search));
    std::fflush(stdout);
    return search.found > 0 ? 0 : 1;
}
