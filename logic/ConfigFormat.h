// The format of the configuration files, without the window: the XML
// document form that the configuration and the program settings file share,
// the configuration's elements, and the 820-byte raw image. No dialogs and no
// messages here, so every step can be tested on files alone.
#pragma once
#include <string>
#include <vector>
#include <wx/string.h>

#include "AtomicFile.h"

class wxXmlDocument;
class wxXmlNode;
class Korvane_Interface;
struct Korvane_IntE2ParmStru;

namespace configfile {

// The raw image: 204 values and the spare, little-endian int32 each.
constexpr size_t kImageBytes = 820;

wxString ConfigRootName();   // "Korvane"
wxString SettingsRootName(); // "Korvane-Control"

// ---- Document form, shared with the settings file ----

// Makes an empty document whose root `rootName` carries "Version" and
// "CopyRight"; returns the root (owned by the document).
wxXmlNode* NewDocument(wxXmlDocument& doc, const wxString& rootName);
// The document as the program writes it: declaration, two blanks per level,
// empty elements, line feeds, UTF-8.
std::string Serialize(const wxXmlDocument& doc);
// The configuration and settings files are written by the one atomic write
// (AtomicFile.h); it is offered here too for those who write such files.
using atomicfile::WriteFileAtomic;
// Far above any file the program writes (about 26 KB): a larger file is
// refused unread, as is one nested deeper than kDeepestNesting elements.
constexpr size_t kLargestDocument = 1024 * 1024;
constexpr size_t kDeepestNesting = 64;
// False when the file cannot be read, is larger or nested deeper than the
// limits, is not well-formed XML, declares a document type (whose entities
// could make a small file huge) or a code page of more than one byte a
// character that the parser does not read itself. Logs nothing.
bool LoadDocument(wxXmlDocument& doc, const wxString& fileName);
// The first element child of root named `name` (whole name; case ignored
// only when asked), or nullptr.
const wxXmlNode* FindElement(const wxXmlNode* root, const wxString& name, bool ignoreCase);

enum class DocKind { Configuration, Settings, Foreign };
// By the root: "Korvane" with version "201.008", or "Korvane-Control" (any
// version), both ignoring case; anything else is foreign.
DocKind KindOf(const wxXmlDocument& doc);

// ---- Configuration elements ----

// The "Wert" text of a parameter, by its value kind.
wxString WertText(const Korvane_IntE2ParmStru& param);
// A new element for one parameter; the caller adds it to the root.
wxXmlNode* CreateParamNode(const Korvane_IntE2ParmStru& param);
// Takes one parameter from a configuration document into `image`, an image
// laid out like k.lE2Values (k's own, or a scratch copy). A missing element
// leaves the values (false); one without "Wert" gets the default text. The
// text taken goes to `text` when given.
bool ReadParamNode(Korvane_Interface& k, const wxXmlDocument& doc,
                   const Korvane_IntE2ParmStru& param, long* image, wxString* text = nullptr);
// Every parameter of k's table, in table order; which of them the document
// held, by table index, and, when asked, the text taken for each.
std::vector<bool> ReadParams(Korvane_Interface& k, const wxXmlDocument& doc, long* image,
                             std::vector<wxString>* texts = nullptr);

// ---- Value ranges ----

// Whether a value fits its parameter's bytes: character and byte slots
// -128..255, numbers 0 to the largest unsigned value of their bytes.
bool ValueFits(const Korvane_IntE2ParmStru& param, long value);
// The first value of `image` that does not fit its parameter, looking only
// at the parameters marked in `only` (by table index) when given; false when
// all fit. `paramIndex` gets the parameter's table index.
bool FindUnfitValue(const Korvane_Interface& k, const long* image, wxString* paramName,
                    long* value, const std::vector<bool>* only = nullptr, long* paramIndex = nullptr);

// ---- Raw image ----

// k's image and spare as the 820 bytes of the file. Values are stored as the
// controller takes them: each cut to its parameter's bytes, so the program
// never writes a file it would refuse.
std::string EncodeImage(const Korvane_Interface& k);
void DecodeImage(const std::string& bytes, long* image, long* spare);
// True when the file opens, holds exactly kImageBytes and reads whole.
bool ReadImageFile(const wxString& fileName, std::string* bytes);

} // namespace configfile
