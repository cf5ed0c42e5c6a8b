#include "platform/linux/GtkNameDialog.hpp"

#include "platform/linux/GtkSession.hpp"
#include "platform/linux/GtkText.hpp"
#include "platform/linux/ModalInput.hpp"
#include "platform/ResourceIds.hpp"

#include <gdk/gdkx.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
const char TITLE[] = "Сохранение рекорда";
const char SCORE_PLACEHOLDER[] = "Поздравляем! Ваш счёт: 00";
const char PROMPT[] = "Пожалуйста, введите Ваше имя для занесения в таблицу рекордов:";
const char OK_LABEL[] = "OK"; // in Latin letters, as on the Windows build of the dialog

// Sizes in pixels after the Windows dialog: 310 dialog units wide, the field 115, the button 75 x 20.
constexpr int DIALOG_WIDTH = 465;
constexpr int SIDE_MARGIN = 24;
constexpr int CONTENT_WIDTH = DIALOG_WIDTH - 2 * SIDE_MARGIN;
constexpr int NAME_FIELD_WIDTH = 172;
constexpr int OK_WIDTH = 112;
constexpr int OK_HEIGHT = 32;
// The gaps above the congratulation, between the rows, and around the button.
constexpr int TOP_GAP = 40;
constexpr int ROW_GAP = 24;
constexpr int BUTTON_GAP = 32;
// The prompt wraps to two centred lines of about the same length rather than widening the dialog.
constexpr int PROMPT_WIDTH_CHARS = 38;

// Widgets are named by their control ids, so they can be told apart from outside.
void NameControl(GtkWidget* control, int id)
{
    gtk_widget_set_name(control, std::to_string(id).c_str());
}

GtkWidget* CreateScoreLabel()
{
    GtkWidget* label = gtk_label_new(SCORE_PLACEHOLDER);
    NameControl(label, IDC_SCORE_TEXT);
    gtk_widget_set_margin_top(label, TOP_GAP);
    return label;
}

// The field is at least as wide as the widest name it takes needs in its own font: 17 of the widest letters,
// plus its padding and frame and the text cursor.
int NameFieldWidth(GtkWidget* field)
{
    int widest = 0;
    for (const char* letter : {"Ш", "Щ", "Ж", "Ю", "М", "W", "M", "@"})
    {
        std::string name;
        for (int i = 0; i < 17; ++i)
            name += letter;
        PangoLayout* layout = gtk_widget_create_pango_layout(field, name.c_str());
        int width = 0;
        pango_layout_get_pixel_size(layout, &width, nullptr);
        g_object_unref(layout);
        widest = std::max(widest, width);
    }
    GtkStyleContext* style = gtk_widget_get_style_context(field);
    GtkBorder padding = {};
    GtkBorder border = {};
    gtk_style_context_get_padding(style, gtk_style_context_get_state(style), &padding);
    gtk_style_context_get_border(style, gtk_style_context_get_state(style), &border);
    constexpr int CURSOR_ROOM = 4;
    return std::max(NAME_FIELD_WIDTH,
                    widest + padding.left + padding.right + border.left + border.right + CURSOR_ROOM);
}

GtkWidget* CreateNameField()
{
    GtkWidget* field = gtk_entry_new();
    NameControl(field, IDC_NAME_EDIT);
    gtk_entry_set_alignment(GTK_ENTRY(field), 0.5f);
    // Enter in the field presses the default button, OK.
    gtk_entry_set_activates_default(GTK_ENTRY(field), TRUE);
    gtk_widget_set_size_request(field, NameFieldWidth(field), -1);
    gtk_widget_set_halign(field, GTK_ALIGN_CENTER);
    gtk_widget_set_margin_top(field, ROW_GAP);
    return field;
}

GtkWidget* CreatePrompt()
{
    GtkWidget* prompt = gtk_label_new(PROMPT);
    gtk_label_set_line_wrap(GTK_LABEL(prompt), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(prompt), PROMPT_WIDTH_CHARS);
    gtk_label_set_justify(GTK_LABEL(prompt), GTK_JUSTIFY_CENTER);
    // Only at its own width does the label wrap there; given the dialog's width it would fill that.
    gtk_widget_set_halign(prompt, GTK_ALIGN_CENTER);
    gtk_widget_set_margin_top(prompt, ROW_GAP);
    return prompt;
}

GtkWidget* CreateDialogWindow(GtkWidget* lblScore, GtkWidget* edtName)
{
    // No header bar even where the desktop prefers one: OK belongs under the field.
    GtkWidget* window = GTK_WIDGET(g_object_new(GTK_TYPE_DIALOG, "use-header-bar", FALSE, nullptr));
    gtk_window_set_title(GTK_WINDOW(window), TITLE);
    gtk_window_set_modal(GTK_WINDOW(window), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);

    GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(window));
    gtk_widget_set_size_request(content, CONTENT_WIDTH, -1);
    gtk_widget_set_margin_start(content, SIDE_MARGIN);
    gtk_widget_set_margin_end(content, SIDE_MARGIN);
    gtk_box_pack_start(GTK_BOX(content), lblScore, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(content), CreatePrompt(), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(content), edtName, FALSE, FALSE, 0);
    gtk_widget_show_all(content);

    GtkWidget* ok = gtk_dialog_add_button(GTK_DIALOG(window), OK_LABEL, GTK_RESPONSE_OK);
    gtk_widget_set_size_request(ok, OK_WIDTH, OK_HEIGHT);
    gtk_dialog_set_default_response(GTK_DIALOG(window), GTK_RESPONSE_OK);
    GtkWidget* buttons = gtk_widget_get_parent(ok);
    gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_CENTER);
    gtk_widget_set_margin_top(buttons, BUTTON_GAP);
    gtk_widget_set_margin_bottom(buttons, BUTTON_GAP);
    return window;
}

// UTF-16 units of one character: two for a character outside the Basic Multilingual Plane.
int Utf16Units(gunichar character)
{
    return character > 0xFFFF ? 2 : 1;
}

// The bytes of the longest run of whole characters at the start of the UTF-8 text that takes no more
// than the given UTF-16 units.
gint BytesThatFit(const gchar* text, gint bytes, int units)
{
    const gchar* end = text + bytes;
    const gchar* next = text;
    while (next < end && Utf16Units(g_utf8_get_char(next)) <= units)
    {
        units -= Utf16Units(g_utf8_get_char(next));
        next = g_utf8_next_char(next);
    }
    return static_cast<gint>(next - text);
}
}

CGtkNameDialog::CGtkNameDialog(CNameDialogHandler& dialog, sf::WindowHandle owner)
    : m_dialog(dialog), m_lblScore(CreateScoreLabel()), m_edtName(CreateNameField()),
      m_dlgWindow(CreateDialogWindow(m_lblScore, m_edtName)), m_owner(GTK_WINDOW(m_dlgWindow), owner),
      m_loop(g_main_loop_new(nullptr, FALSE))
{
    m_insertHandler = g_signal_connect(m_edtName, "insert-text", G_CALLBACK(&CGtkNameDialog::OnInsertText), this);
    g_signal_connect(m_dlgWindow, "response", G_CALLBACK(&CGtkNameDialog::OnResponse), this);
    // GTK destroys a dialog on Esc or the close box once it has answered the response; this one lives
    // until its run is over.
    g_signal_connect(m_dlgWindow, "delete-event", G_CALLBACK(&gtk_true), nullptr);
}

CGtkNameDialog::~CGtkNameDialog()
{
    gtk_widget_destroy(m_dlgWindow);
    g_main_loop_unref(m_loop);
    // The destroyed dialog stays painted until GTK has handled its unmapping.
    FlushGtk();
}

int CGtkNameDialog::Run()
{
    m_dialog.OnInitDialog(*this);
    // The player can type the name at once.
    gtk_widget_grab_focus(m_edtName);
    gtk_window_present(GTK_WINDOW(m_dlgWindow));
    if (!m_ended)
        g_main_loop_run(m_loop);
    return m_result;
}

void CGtkNameDialog::OnInsertText(GtkEditable* edit, gchar* text, gint bytes, gint* position, gpointer self)
{
    CGtkNameDialog* dialog = static_cast<CGtkNameDialog*>(self);
    if (bytes < 0)
        bytes = static_cast<gint>(std::strlen(text));
    // What the logic does not take (control characters, direction marks, zero-width characters) never enters
    // the field, typed or pasted.
    const std::string inserted(text, static_cast<std::size_t>(bytes));
    const std::string visible = ToGtkText(dialog->m_dialog.FieldText(FromGtkText(inserted)));
    gint fitting = static_cast<gint>(visible.size());
    if (dialog->m_nameLimit > 0)
    {
        // GTK's own limit counts characters; the name's limit counts UTF-16 units, as the records keep them.
        const std::u16string shown = FromGtkText(gtk_entry_get_text(GTK_ENTRY(edit)));
        const int unitsLeft = dialog->m_nameLimit - static_cast<int>(shown.size());
        fitting = BytesThatFit(visible.data(), fitting, unitsLeft);
    }
    if (visible == inserted && fitting == bytes)
        return;

    g_signal_stop_emission_by_name(edit, "insert-text");
    // Typing or pasting beyond the limit keeps what fits and drops the rest, with GTK's bell.
    if (fitting < static_cast<gint>(visible.size()))
        gtk_widget_error_bell(GTK_WIDGET(edit));
    if (fitting == 0)
        return;
    g_signal_handler_block(edit, dialog->m_insertHandler);
    gtk_editable_insert_text(edit, visible.data(), fitting, position);
    g_signal_handler_unblock(edit, dialog->m_insertHandler);
}

void CGtkNameDialog::OnResponse(GtkDialog*, gint response, gpointer self)
{
    CGtkNameDialog* dialog = static_cast<CGtkNameDialog*>(self);
    // A second key already queued when the dialog ended must not change its result.
    if (dialog->m_ended)
        return;
    // OK comes from the button or Enter; Esc and the close box come as the delete response.
    if (response != GTK_RESPONSE_OK)
    {
        dialog->m_dialog.OnCancel(*dialog);
        return;
    }
    dialog->m_dialog.OnOk(*dialog);
    // A refused name showed a box; the keyboard comes back to the dialog even where no window manager gives it back.
    if (!dialog->m_ended)
        gtk_window_present(GTK_WINDOW(dialog->m_dlgWindow));
}

bool CGtkNameDialog::IsOpen()
{
    return !m_ended;
}

bool CGtkNameDialog::SetControlText(int id, const std::u16string& text)
{
    GtkWidget* control = Control(id);
    if (control == nullptr)
        return false;
    if (control == m_edtName)
    {
        // The field's limit holds for the player's typing and pasting, not for the text the dialog sets.
        g_signal_handler_block(m_edtName, m_insertHandler);
        gtk_entry_set_text(GTK_ENTRY(m_edtName), ToGtkText(text).c_str());
        g_signal_handler_unblock(m_edtName, m_insertHandler);
    }
    else
    {
        gtk_label_set_text(GTK_LABEL(control), ToGtkText(text).c_str());
    }
    return true;
}

bool CGtkNameDialog::GetControlText(int id, std::u16string& text)
{
    GtkWidget* control = Control(id);
    if (control == nullptr)
        return false;
    text = FromGtkText(control == m_edtName ? gtk_entry_get_text(GTK_ENTRY(control))
                                            : gtk_label_get_text(GTK_LABEL(control)));
    return true;
}

void CGtkNameDialog::LimitText(int id, int units)
{
    if (Control(id) == m_edtName)
        m_nameLimit = units;
}

void CGtkNameDialog::FocusControl(int id)
{
    if (GtkWidget* control = Control(id))
        gtk_widget_grab_focus(control);
}

void CGtkNameDialog::CentreOnOwner()
{
    m_owner.CentreOnOwner();
}

void CGtkNameDialog::End(int result)
{
    m_result = result;
    m_ended = true;
    g_main_loop_quit(m_loop);
}

sf::WindowHandle CGtkNameDialog::Handle()
{
    return gdk_x11_window_get_xid(gtk_widget_get_window(m_dlgWindow));
}

GtkWidget* CGtkNameDialog::Control(int id)
{
    switch (id)
    {
    case IDC_NAME_EDIT:
        return m_edtName;
    case IDC_SCORE_TEXT:
        return m_lblScore;
    default:
        return nullptr;
    }
}

int RunGtkNameDialog(CNameDialogHandler& dialog, sf::WindowHandle owner, CGameWindowInput* gameWindow)
{
    if (!StartGtk())
        return NAME_DIALOG_NOT_CREATED;
    // Outlives the dialog, so what reaches the game window while the dialog closes is dropped too.
    CModalInput modalInput(gameWindow);
    CGtkNameDialog window(dialog, owner);
    return window.Run();
}
