#include "platform/linux/GtkMessageBox.hpp"

#include "platform/linux/GtkSession.hpp"
#include "platform/linux/GtkText.hpp"
#include "platform/linux/ModalInput.hpp"
#include "platform/linux/TransientOwner.hpp"

#include <gtk/gtk.h>

namespace
{
const char OK_LABEL[] = "ОК";
const char CANCEL_LABEL[] = "Отмена";

GtkMessageType MessageType(BoxKind kind)
{
    switch (kind)
    {
    case BoxKind::Error:
        return GTK_MESSAGE_ERROR;
    case BoxKind::Warning:
        return GTK_MESSAGE_WARNING;
    case BoxKind::Information:
        return GTK_MESSAGE_INFO;
    case BoxKind::Question:
        return GTK_MESSAGE_QUESTION;
    case BoxKind::Plain:
        break;
    }
    return GTK_MESSAGE_OTHER;
}

// The icon theme's name of the kind's icon; null for the plain box, which has none.
const char* IconName(BoxKind kind)
{
    switch (kind)
    {
    case BoxKind::Error:
        return "dialog-error";
    case BoxKind::Warning:
        return "dialog-warning";
    case BoxKind::Information:
        return "dialog-information";
    case BoxKind::Question:
        return "dialog-question";
    case BoxKind::Plain:
        break;
    }
    return nullptr;
}

// Room beside the caption for the window manager's icon and buttons in the title bar, on each side.
constexpr int TITLE_BAR_ROOM = 64;

// A box is at least as wide as its caption needs, as a Windows box is: a short text must not cut the title.
void FitCaption(GtkWidget* dialog, const std::string& caption)
{
    PangoLayout* layout = gtk_widget_create_pango_layout(dialog, caption.c_str());
    int captionWidth = 0;
    pango_layout_get_pixel_size(layout, &captionWidth, nullptr);
    g_object_unref(layout);
    gtk_widget_set_size_request(dialog, captionWidth + 2 * TITLE_BAR_ROOM, -1);
}

GtkWidget* CreateDialog(const std::u16string& text, const std::u16string& caption, BoxKind kind)
{
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, MessageType(kind), GTK_BUTTONS_NONE,
                                               "%s", ToGtkText(text).c_str());
    const std::string title = ToGtkText(caption);
    gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
    FitCaption(dialog, title);

    if (const char* iconName = IconName(kind))
    {
        GtkWidget* icon = gtk_image_new_from_icon_name(iconName, GTK_ICON_SIZE_DIALOG);
        gtk_widget_set_valign(icon, GTK_ALIGN_START);
        gtk_widget_show(icon);
        // GTK 3 shows no icon in a message dialog unless given one, and only through this deprecated call.
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(dialog), icon);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }

    if (kind == BoxKind::Question)
        gtk_dialog_add_button(GTK_DIALOG(dialog), CANCEL_LABEL, GTK_RESPONSE_CANCEL);
    GtkWidget* ok = gtk_dialog_add_button(GTK_DIALOG(dialog), OK_LABEL, GTK_RESPONSE_OK);
    // OK has the focus and is the default, so Enter answers OK; Esc and the close box give another response.
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    gtk_widget_grab_focus(ok);
    return dialog;
}
}

bool ShowGtkMessageBox(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                       BoxKind kind, CGameWindowInput* gameWindow)
{
    if (!StartGtk())
        return false;

    CModalInput modalInput(gameWindow);
    GtkWidget* dialog = CreateDialog(text, caption, kind);
    CTransientOwner transientOwner(GTK_WINDOW(dialog), owner);
    transientOwner.CentreOnOwner();
    const bool ok = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
    gtk_widget_destroy(dialog);
    // The destroyed box stays painted until GTK has handled its unmapping.
    FlushGtk();
    return ok;
}
