#include "CompactStyle.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace {
// Small font, thin padding and no minimum heights, so a 21-pixel combo box,
// a 19-pixel button and a 17-pixel check box show their text. At 7 points the
// sans-serif face is about as wide as the labels' room allows: "Sommerzeit"
// in a 72-pixel check box, "Kommunikations - TimeOut :" in 135 pixels.
//
// A combo box drops down a scrolling list, not a menu: a menu makes one
// widget per entry, and the value lists hold some 26,000 entries, which made
// their loading the larger part of the start-up.
const char kCompactCss[] =
    "* { -gtk-outline-radius: 0; }\n"
    "combobox { -GtkComboBox-appears-as-list: 1; }\n"
    "label.korvane-tight { letter-spacing: -1px; }\n"
    "button { padding: 0 2px; min-height: 0; min-width: 0; }\n"
    "button label { padding: 0; margin: 0; }\n"
    "entry { padding: 0 2px; min-height: 0; }\n"
    "combobox entry { padding: 0 1px; min-height: 0; min-width: 0; }\n"
    "combobox button { padding: 0; min-height: 0; min-width: 0; }\n"
    "combobox arrow { min-width: 8px; min-height: 8px; -gtk-icon-transform: scale(0.7); }\n"
    "checkbutton { padding: 0; min-height: 0; }\n"
    "checkbutton check { min-width: 11px; min-height: 11px; margin: 0 1px 0 0; }\n"
    "checkbutton label { padding: 0; margin: 0; }\n"
    "notebook tab { padding: 1px 6px; min-height: 0; }\n"
    "notebook header { padding: 0; }\n"
    "frame > border { padding: 0; }\n"
    "statusbar { padding: 0; margin: 0; min-height: 0; }\n";

bool gApplied = false;
}

void ApplyCompactStyle() {
    if (gApplied) return;
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen) return; // no display: nothing to style
    gApplied = true;
    g_object_set(gtk_settings_get_default(), "gtk-font-name", "Sans 7", nullptr);
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kCompactCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

void TightenLetters(wxWindow* label) {
    gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(label->GetHandle())),
                                "korvane-tight");
}
