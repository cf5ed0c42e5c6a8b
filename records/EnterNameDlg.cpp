#include "records/EnterNameDlg.hpp"

#include "records/PlayerName.hpp"
#include "records/PlayerNameCheck.hpp"

namespace
{
// The most a control's text is read with, as a 2000-unit buffer allows.
constexpr std::size_t READ_LIMIT = 1997;

const char16_t REFUSED_NAME_CAPTION[] = u"Ввод имени";
}

bool CFSEEDataExchange::ExchangeText(CNameDialogWindow& window, int id, std::u16string& member, bool fromControl)
{
    bool exchanged = true;
    if (fromControl)
    {
        std::u16string text;
        exchanged = window.GetControlText(id, text);
        if (exchanged)
            member = text.substr(0, READ_LIMIT);
    }
    else
    {
        exchanged = window.SetControlText(id, member);
    }
    if (!exchanged)
    {
        m_boxes->Beep(BeepKind::Simple);
        window.FocusControl(id);
    }
    return exchanged;
}

int CEnterNameDlg::ShowModal(sf::WindowHandle owner)
{
    const int result = m_runner->Run(*this, owner);
    m_window = nullptr;
    return result;
}

std::u16string CEnterNameDlg::GetName()
{
    if (m_window != nullptr && m_window->IsOpen())
        ExchangeTexts(*m_window, true);
    return m_name;
}

void CEnterNameDlg::OnInitDialog(CNameDialogWindow& window)
{
    m_window = &window;
    window.LimitText(IDC_NAME_EDIT, NAME_EDIT_LIMIT);
    ExchangeTexts(window, false);
    window.CentreOnOwner();
}

void CEnterNameDlg::OnOk(CNameDialogWindow& window)
{
    if (window.IsOpen())
        ExchangeTexts(window, true);
    // The field drops invisible characters as they come; a text set some other way is checked without them
    // too, so that a name of nothing but such characters is refused as empty.
    m_name = WithoutInvisibleCharacters(m_name);

    const NameCheck check = CheckPlayerName(m_name);
    if (check != NameCheck::Accepted)
    {
        // The dialog stays open with the text and the focus as they are.
        m_boxes->Show(window.Handle(), NameCheckMessage(check), REFUSED_NAME_CAPTION, BoxKind::Warning);
        return;
    }
    NormalizePlayerName(m_name);
    window.End(NAME_ACCEPTED);
}

void CEnterNameDlg::OnCancel(CNameDialogWindow& window)
{
    window.End(NAME_DISMISSED);
}

bool CEnterNameDlg::ExchangeTexts(CNameDialogWindow& window, bool fromControls)
{
    return ExchangeText(window, IDC_NAME_EDIT, m_name, fromControls) &&
           ExchangeText(window, IDC_SCORE_TEXT, m_scoreText, fromControls);
}

std::u16string CEnterNameDlg::FieldText(const std::u16string& typed)
{
    return WithoutInvisibleCharacters(typed);
}
