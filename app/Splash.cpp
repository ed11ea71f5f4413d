/*
 * Loads the splash bitmap, trying the PNG file first and then the BMP one; each miss yields an
 * invalid bitmap, never an error.
 */
#include "Splash.h"

#include <wx/file.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>

namespace {
wxBitmap LoadIfThere(const wxString& path, wxBitmapType type) {
    if (!wxFile::Exists(path)) return wxBitmap();
    wxLogNull quiet; // a damaged image must not pop the library's error box
    wxImage image;
    if (!image.LoadFile(path, type) || !image.IsOk()) return wxBitmap();
    return wxBitmap(image);
}
}

wxBitmap LoadSplashBitmap(const wxString& base) {
    // Registers the PNG decoder only when it is absent, so repeated calls add no second handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxBitmap bitmap = LoadIfThere(base + wxT(".png"), wxBITMAP_TYPE_PNG);
    if (!bitmap.IsOk()) bitmap = LoadIfThere(base + wxT(".bmp"), wxBITMAP_TYPE_BMP);
    return bitmap;
}
