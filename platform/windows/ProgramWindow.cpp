#include "platform/ProgramWindow.hpp"

#include "platform/Placement.hpp"
#include "platform/ResourceIds.hpp"
#include "platform/windows/WindowRects.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>

#include <windows.h>

#include <map>
#include <string>

// SFML 2.5 shows a window it creates itself at once, centred on the primary screen, so a window moved
// afterwards is seen jumping: the program creates each window hidden where it stays, at its size, with its
// icon, and hands it to SFML, which would show it at once too; it stays hidden until its first frame is drawn.
namespace
{
const wchar_t WINDOW_CLASS[] = L"Kutermik";

// The window each SFML window shows now. SFML leaves a window it was handed alone when it closes it, so
// the program destroys it once the next one has taken its place.
std::map<const sf::RenderWindow*, HWND>& NativeWindows()
{
    static std::map<const sf::RenderWindow*, HWND> windows;
    return windows;
}

// SFML shows a window the moment it is handed one, before anything is drawn in it. A window is made with this
// mark and keeps it until its first frame is drawn (ShowDrawnWindow): while it has it, any request to show it
// leaves it hidden.
const wchar_t HELD_BACK[] = L"Kutermik.HeldBack";

LRESULT CALLBACK ProgramWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGING && GetPropW(hwnd, HELD_BACK) != nullptr)
    {
        WINDOWPOS& change = *reinterpret_cast<WINDOWPOS*>(lParam);
        change.flags = (change.flags & ~SWP_SHOWWINDOW) | SWP_NOACTIVATE;
    }
    else if (message == WM_NCDESTROY)
        RemovePropW(hwnd, HELD_BACK);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool RegisterWindowClass(HINSTANCE module)
{
    // SFML runs the window's messages through its own procedure while it holds the window; a close request
    // reaches SFML and never the default procedure, which would destroy the window.
    static const bool registered = [module] {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = ProgramWindowProcedure;
        windowClass.hInstance = module;
        windowClass.lpszClassName = WINDOW_CLASS;
        return RegisterClassW(&windowClass) != 0;
    }();
    return registered;
}

// The window styles SFML gives each of its own styles.
DWORD WindowStyle(sf::Uint32 style)
{
    if (style == sf::Style::None)
        return WS_POPUP;
    DWORD win32Style = 0;
    if (style & sf::Style::Titlebar)
        win32Style |= WS_CAPTION | WS_MINIMIZEBOX;
    if (style & sf::Style::Resize)
        win32Style |= WS_THICKFRAME | WS_MAXIMIZEBOX;
    if (style & sf::Style::Close)
        win32Style |= WS_SYSMENU;
    return win32Style;
}

// The monitor's dots per inch. The program is per-monitor DPI aware, so Windows reports each monitor's own and
// stretches nothing.
UINT MonitorDpi(HMONITOR monitor)
{
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const auto getDpiForMonitor = [] {
        // Windows 8.1 and later; earlier systems draw at full size.
        HMODULE shcore = LoadLibraryW(L"shcore.dll");
        return shcore != nullptr ? reinterpret_cast<GetDpiForMonitorFunction>(
                                       reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")))
                                 : nullptr;
    }();
    UINT dpiX = BASE_DPI;
    UINT dpiY = BASE_DPI;
    const int effectiveDpi = 0;
    if (getDpiForMonitor == nullptr || FAILED(getDpiForMonitor(monitor, effectiveDpi, &dpiX, &dpiY)) || dpiX == 0)
        return BASE_DPI;
    return dpiX;
}

// The frame of a window of this style on a monitor of this DPI, by the call for a DPI where the system has it
// (Windows 10 1607 and later) and by the system DPI's where it does not.
FrameSize SystemFrameAt(DWORD style, UINT dpi)
{
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpiFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    return FrameAt(style, dpi, adjustForDpi, &AdjustWindowRectEx);
}

// The screen's own size, kept with each window for when its monitor's scale changes.
const wchar_t OWN_WIDTH[] = L"Kutermik.OwnWidth";
const wchar_t OWN_HEIGHT[] = L"Kutermik.OwnHeight";

void KeepOwnSize(HWND hwnd, int width, int height)
{
    SetPropW(hwnd, OWN_WIDTH, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(width)));
    SetPropW(hwnd, OWN_HEIGHT, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(height)));
}

WindowSize SizeOnMonitor(HWND hwnd, HMONITOR monitor, UINT dpi)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    return WindowSizeOnMonitor(static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(hwnd, OWN_WIDTH))),
                               static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(hwnd, OWN_HEIGHT))), dpi,
                               ToScreenRect(info.rcWork), SystemFrameAt(style, dpi));
}

// SFML runs a window's messages through a procedure of its own once it is handed the window; the program's
// stands in front of it for the one message SFML leaves alone: the window moved to a monitor of another scale
// (or the monitor's scale changed). The window keeps the top-left corner the system suggests and takes the
// size its screen has there: the client area the screen at the new scale, to the pixel, and the frame that
// monitor draws. The system's own suggestion scales the whole window, frame and all, by the ratio of the two
// scales, which leaves the client area a few pixels off and the view stretched unevenly. SFML then sees a
// resize and keeps the view, so the screen draws and reads the pointer in its own coordinates as before.
const wchar_t SFML_PROCEDURE[] = L"Kutermik.SfmlProcedure";

LRESULT CALLBACK FollowMonitorScale(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto sfml = reinterpret_cast<WNDPROC>(GetPropW(hwnd, SFML_PROCEDURE));
    if (message == WM_DPICHANGED)
    {
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        const WindowSize size =
            SizeOnMonitor(hwnd, MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST), LOWORD(wParam));
        SetWindowPos(hwnd, nullptr, suggested.left, suggested.top, size.width, size.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    if (message == WM_NCDESTROY)
    {
        RemovePropW(hwnd, SFML_PROCEDURE);
        RemovePropW(hwnd, OWN_WIDTH);
        RemovePropW(hwnd, OWN_HEIGHT);
    }
    return sfml != nullptr ? CallWindowProcW(sfml, hwnd, message, wParam, lParam)
                           : DefWindowProcW(hwnd, message, wParam, lParam);
}

void FollowTheMonitorsScale(HWND hwnd)
{
    const LONG_PTR sfml = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
    SetPropW(hwnd, SFML_PROCEDURE, reinterpret_cast<HANDLE>(sfml));
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FollowMonitorScale));
}

void SetIcons(HWND hwnd)
{
    // The title bar and the task bar take the executable's icon group, at their own sizes, from the window
    // itself. Shared icons from LoadImage are never destroyed.
    const HINSTANCE module = GetModuleHandleW(nullptr);
    const auto load = [module](int metricX, int metricY) {
        return static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(IDI_KUTERMIK), IMAGE_ICON,
                                             GetSystemMetrics(metricX), GetSystemMetrics(metricY), LR_SHARED));
    };
    if (HICON bigIcon = load(SM_CXICON, SM_CYICON))
        SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    if (HICON smallIcon = load(SM_CXSMICON, SM_CYSMICON))
        SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
}
}

void OpenProgramWindow(sf::RenderWindow& window, const sf::VideoMode& size, const sf::String& title, sf::Uint32 style)
{
    const HINSTANCE module = GetModuleHandleW(nullptr);
    if (!RegisterWindowClass(module))
    {
        window.create(size, title, style);
        return;
    }

    // The next window goes where the player left the last one.
    HWND& current = NativeWindows()[&window];
    RECT left = {};
    const bool replacing = window.isOpen() && window.getSystemHandle() == current && GetWindowRect(current, &left);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    const HMONITOR nearest = replacing ? MonitorFromRect(&left, MONITOR_DEFAULTTONEAREST)
                                       : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    GetMonitorInfoW(nearest, &monitor);
    const ScreenRect area = ToScreenRect(monitor.rcWork);
    const ScreenRect reference = replacing ? ToScreenRect(left) : area;

    const DWORD win32Style = WindowStyle(style);
    const int ownWidth = static_cast<int>(size.width);
    const int ownHeight = static_cast<int>(size.height);
    const UINT dpi = MonitorDpi(nearest);
    const WindowSize framed = WindowSizeOnMonitor(ownWidth, ownHeight, dpi, area, SystemFrameAt(win32Style, dpi));
    const ScreenPoint at = CentredOrigin(framed.width, framed.height, reference, area);

    const std::wstring text = title.toWideString();
    HWND made = CreateWindowExW(0, WINDOW_CLASS, text.c_str(), win32Style, at.x, at.y, framed.width, framed.height,
                                nullptr, nullptr, module, nullptr);
    if (made == nullptr)
    {
        window.create(size, title, style);
        return;
    }
    SetPropW(made, HELD_BACK, made);
    SetIcons(made);
    KeepOwnSize(made, ownWidth, ownHeight);

    window.create(made);
    FollowTheMonitorsScale(made);
    if (framed.scale != 1.f)
        window.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(ownWidth),
                                              static_cast<float>(ownHeight))));
    if (current != nullptr)
    {
        RemovePropW(current, SFML_PROCEDURE);
        DestroyWindow(current);
    }
    current = made;
}

void HideProgramWindow(sf::RenderWindow& window)
{
    // Windows keeps a hidden window's rectangle where it was, so there is nothing to note.
    window.setVisible(false);
}

void ShowDrawnWindow(sf::RenderWindow& window)
{
    if (!window.isOpen() || RemovePropW(window.getSystemHandle(), HELD_BACK) == nullptr)
        return;
    // The frame is presented while the window is still hidden, so that the window comes up with it; the loop
    // presents it again, so it is put back into the back buffer, which a swap leaves undefined.
    const sf::Vector2u size = window.getSize();
    sf::Texture frame;
    const bool kept = frame.create(size.x, size.y);
    if (kept)
        frame.update(window);
    window.display();
    ShowWindow(window.getSystemHandle(), SW_SHOWNORMAL);
    if (kept)
    {
        const sf::View view = window.getView();
        window.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y))));
        window.draw(sf::Sprite(frame), sf::RenderStates(sf::BlendNone));
        window.setView(view);
    }
}

void ShowProgramIcon(sf::RenderWindow& window)
{
    if (window.isOpen())
        SetIcons(window.getSystemHandle());
}
