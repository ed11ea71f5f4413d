// The splash image: "<base>.png" if it loads, else "<base>.bmp", else none.
#pragma once
#include <wx/bitmap.h>
#include <wx/string.h>

// Looks in the working folder when base is a bare name. A missing or
// damaged file gives an invalid bitmap and shows or logs nothing.
wxBitmap LoadSplashBitmap(const wxString& base);
