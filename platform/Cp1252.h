// Windows code page 1252 <-> Unicode, all 256 bytes both ways.
// The controller, the log files and the raw image speak cp1252.
#pragma once
#include <wx/string.h>
#include <string>

namespace cp1252 {
// One byte to its Unicode code point (0x81, 0x8D, 0x8F, 0x90, 0x9D map to
// U+0081 ... so every byte survives a round trip).
wchar_t ToUnicode(unsigned char b);
// One code point to its byte; false when cp1252 cannot hold it.
bool FromUnicode(wchar_t c, unsigned char* b);

wxString Decode(const unsigned char* bytes, size_t n);
wxString Decode(const std::string& bytes);
// Characters cp1252 cannot hold become '?'.
std::string Encode(const wxString& text);
// The position of the first character cp1252 cannot hold; wxString::npos
// when it holds them all.
size_t FirstUnheld(const wxString& text);
}
