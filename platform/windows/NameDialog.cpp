#include "ui/EnterNameDlg.hpp"

#include "platform/windows/CentredPlacement.hpp"
#include "platform/windows/ModalInput.hpp"
#include "assets/ResourceIds.hpp"
#include "platform/windows/WideText.hpp"

#include <windows.h>

// Windows: the name dialog is template 131 run by USER32's dialog manager with a dialog procedure of
// ours that hands the initialisation and the OK and Cancel commands to CEnterNameDlg.
namespace
{
// A control's text is read into a buffer of this many units, asking for at most the second count.
constexpr int TEXT_BUFFER_UNITS = 2000;
constexpr int TEXT_READ_COUNT = 1998;

class CWin32NameDialog : public CNameDialogWindow
{
public:
    explicit CWin32NameDialog(CEnterNameDlg& dialog) : m_dialog(dialog) {}

    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    bool IsOpen() override { return IsWindow(m_hwnd) != FALSE; }

    bool SetControlText(int id, const std::u16string& text) override
    {
        HWND control = GetDlgItem(m_hwnd, id);
        return control != nullptr && SetWindowTextW(control, AsWide(text)) != FALSE;
    }

    bool GetControlText(int id, std::u16string& text) override
    {
        HWND control = GetDlgItem(m_hwnd, id);
        if (control == nullptr)
            return false;
        if (GetWindowTextLengthW(control) <= 0)
        {
            text.clear();
            return true;
        }
        wchar_t buffer[TEXT_BUFFER_UNITS] = {};
        const int length = GetWindowTextW(control, buffer, TEXT_READ_COUNT);
        text = FromWide(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
        return true;
    }

    void LimitText(int id, int units) override { SendDlgItemMessageW(m_hwnd, id, EM_LIMITTEXT, units, 0); }

    void FocusControl(int id) override { SetFocus(GetDlgItem(m_hwnd, id)); }

    void CentreOnOwner() override
    {
        RECT dialog = {};
        if (!GetWindowRect(m_hwnd, &dialog))
            return;
        // A hidden or minimised owner gives no place to centre on: the screen's work area does instead.
        HWND owner = GetParent(m_hwnd);
        const bool onOwner = owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner);
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        HMONITOR nearest = MonitorFromWindow(onOwner ? owner : m_hwnd, MONITOR_DEFAULTTONEAREST);
        if (nearest == nullptr || !GetMonitorInfoW(nearest, &monitor))
            return;
        RECT reference = monitor.rcWork;
        if (onOwner && !GetWindowRect(owner, &reference))
            return;
        const POINT at = CentredPosition(dialog, reference, monitor.rcWork);
        SetWindowPos(m_hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void End(int result) override { EndDialog(m_hwnd, result); }

    sf::WindowHandle Handle() override { return m_hwnd; }

private:
    CEnterNameDlg& m_dialog;
    HWND m_hwnd = nullptr;
};

INT_PTR CALLBACK CWin32NameDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        CWin32NameDialog* window = reinterpret_cast<CWin32NameDialog*>(lParam);
        window->m_hwnd = hwnd;
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        window->m_dialog.OnInitDialog(*window);
        // Zero: the dialog manager is not asked to place the default keyboard focus.
        return FALSE;
    }

    // The commands of the OK button or Enter (IDOK) and of Esc or the close box (IDCANCEL) come with
    // notification code 0; everything else is the dialog manager's.
    CWin32NameDialog* window = reinterpret_cast<CWin32NameDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (window == nullptr || message != WM_COMMAND || HIWORD(wParam) != 0)
        return FALSE;
    switch (LOWORD(wParam))
    {
    case IDOK:
        window->m_dialog.OnOk(*window);
        break;
    case IDCANCEL:
        window->m_dialog.OnCancel(*window);
        break;
    default:
        return FALSE;
    }
    SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, 0);
    return TRUE;
}

class CWin32NameDialogRunner : public CNameDialogRunner
{
public:
    int Run(CEnterNameDlg& dialog, sf::WindowHandle owner) override
    {
        ForgetGameWindowPresses();
        CWin32NameDialog window(dialog);
        const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ENTER_NAME), owner,
                                               &CWin32NameDialog::DialogProc, reinterpret_cast<LPARAM>(&window));
        // DialogBoxParamW answers -1 when the dialog cannot be created and 0 when the owner is no window.
        if (result != NAME_ACCEPTED && result != NAME_DISMISSED)
            return NAME_DIALOG_NOT_CREATED;
        return static_cast<int>(result);
    }
};
}

CNameDialogRunner& NativeNameDialogRunner()
{
    static CWin32NameDialogRunner runner;
    return runner;
}
