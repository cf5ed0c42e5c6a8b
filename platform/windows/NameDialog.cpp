#include "platform/NameDialog.hpp"

#include "platform/GameWindowInput.hpp"
#include "platform/Placement.hpp"
#include "platform/ResourceIds.hpp"
#include "platform/windows/WideText.hpp"
#include "platform/windows/WindowRects.hpp"

#include <windows.h>

// Windows: the name dialog is template 131 run by USER32's dialog manager with a dialog procedure of
// ours that hands the initialisation and the OK and Cancel commands to the dialog's logic.
namespace
{
// A control's text is read into a buffer of this many units, asking for at most the second count.
constexpr int TEXT_BUFFER_UNITS = 2000;
constexpr int TEXT_READ_COUNT = 1998;

// What the logic does not take (control, direction and zero-width characters) never stays in the name field,
// however it came in: typed, pasted or put there by an input method. It goes as soon as the field reports a
// change, and the caret stays after the same characters as before.
void DropRefusedCharacters(CNameDialogHandler& dialog, HWND edit)
{
    std::wstring buffer(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    const int length = GetWindowTextW(edit, buffer.data(), static_cast<int>(buffer.size()));
    const std::u16string typed = FromWide(buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
    const std::u16string kept = dialog.FieldText(typed);
    if (kept == typed)
        return;
    DWORD caret = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    const std::size_t before = caret < typed.size() ? caret : typed.size();
    const WPARAM keptCaret = dialog.FieldText(typed.substr(0, before)).size();
    SetWindowTextW(edit, AsWide(kept));
    SendMessageW(edit, EM_SETSEL, keptCaret, static_cast<LPARAM>(keptCaret));
}

class CWin32NameDialog : public CNameDialogWindow
{
public:
    explicit CWin32NameDialog(CNameDialogHandler& dialog) : m_dialog(dialog) {}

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
        const ScreenPoint at = CentredOrigin(dialog.right - dialog.left, dialog.bottom - dialog.top,
                                             ToScreenRect(reference), ToScreenRect(monitor.rcWork));
        SetWindowPos(m_hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void End(int result) override { EndDialog(m_hwnd, result); }

    sf::WindowHandle Handle() override { return m_hwnd; }

private:
    CNameDialogHandler& m_dialog;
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
        // The player types the name at once: the focus goes to the field, and the answer zero keeps the
        // dialog manager from moving it to the OK button.
        SetFocus(GetDlgItem(hwnd, IDC_NAME_EDIT));
        return FALSE;
    }

    // The commands of the OK button or Enter (IDOK) and of Esc or the close box (IDCANCEL) come with
    // notification code 0; apart from the name field's changes, everything else is the dialog manager's.
    CWin32NameDialog* window = reinterpret_cast<CWin32NameDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (window != nullptr && message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && LOWORD(wParam) == IDC_NAME_EDIT)
    {
        DropRefusedCharacters(window->m_dialog, reinterpret_cast<HWND>(lParam));
        return FALSE;
    }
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
}

int CSystemNameDialog::Run(CNameDialogHandler& dialog, sf::WindowHandle owner)
{
    if (m_gameWindow != nullptr)
        m_gameWindow->EnterModal();
    CWin32NameDialog window(dialog);
    const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ENTER_NAME), owner,
                                           &CWin32NameDialog::DialogProc, reinterpret_cast<LPARAM>(&window));
    if (m_gameWindow != nullptr)
        m_gameWindow->LeaveModal();
    // DialogBoxParamW answers -1 when the dialog cannot be created and 0 when the owner is no window.
    if (result != NAME_ACCEPTED && result != NAME_DISMISSED)
        return NAME_DIALOG_NOT_CREATED;
    return static_cast<int>(result);
}
