#include "platform/ProgramWindow.hpp"

#include "platform/ResourceIds.hpp"
#include "platform/Placement.hpp"
#include "platform/windows/WindowRects.hpp"

#include <windows.h>

void PlaceWindow(sf::RenderWindow& window)
{
    if (!window.isOpen())
        return;
    const HWND hwnd = window.getSystemHandle();
    RECT frame = {};
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    const HMONITOR nearest = MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST);
    if (!GetWindowRect(hwnd, &frame) || nearest == nullptr || !GetMonitorInfoW(nearest, &monitor))
        return;
    const ScreenRect area = ToScreenRect(monitor.rcWork);
    const ScreenPoint at = CentredOrigin(frame.right - frame.left, frame.bottom - frame.top, area, area);
    SetWindowPos(hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowProgramIcon(sf::RenderWindow& window)
{
    if (!window.isOpen())
        return;
    // SFML's window class has no icon: the title bar and the task bar take the executable's icon group,
    // at their own sizes, from the window itself. Shared icons from LoadImage are never destroyed.
    const HWND hwnd = window.getSystemHandle();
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
