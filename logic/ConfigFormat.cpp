#include "ConfigFormat.h"

#include <cstdint>
#include <cstring>
#include <expat.h>
#include <utility>
#include <vector>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

#include "E2ParamCodec.h"
#include "Korvane-Interface.h"
#include "platform/Cp1252.h"

namespace configfile {
namespace {
// Never read back; one line like every other attribute.
const wchar_t* const kCopyRight = L"Copyright (C) 2012 Korvane-Control-Projekt";

wxString ByteItems(const long* values, long n, const wchar_t* format, const wchar_t* sep) {
    wxString s;
    for (long i = 0; i < n; ++i) {
        if (i) s += sep;
        s += wxString::Format(format, values[i] & 0xFF);
    }
    return s;
}

// Upper-case hex of a value >= 0, at least minDigits digits.
wxString HexDigits(long value, long minDigits) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string s;
    unsigned long u = static_cast<unsigned long>(value);
    do {
        s.insert(0, 1, kDigits[u & 0xF]);
        u >>= 4;
    } while (u);
    while (static_cast<long>(s.size()) < minDigits) s.insert(0, 1, '0');
    return wxString::FromAscii(s.c_str());
}

// When every byte is printable: true and the bytes as characters.
bool AsCharacters(const long* values, long n, wxString* out) {
    if (n < 1) return false;
    std::string bytes;
    for (long i = 0; i < n; ++i) {
        const long b = values[i] & 0xFF;
        if (b < 0x20 || b > 0xFE) return false;
        bytes += static_cast<char>(b);
    }
    *out = cp1252::Decode(bytes);
    return true;
}

// value / 10^decimals with a decimal comma, at least `width` characters with
// leading zeros (as "%0<width>.<decimals>f" gives for values >= 0).
wxString FixText(long value, long decimals, long width) {
    std::string digits = std::to_string(value);
    while (static_cast<long>(digits.size()) <= decimals) digits.insert(0, 1, '0');
    digits.insert(digits.size() - decimals, 1, ',');
    while (static_cast<long>(digits.size()) < width) digits.insert(0, 1, '0');
    return wxString::FromAscii(digits.c_str());
}

void PutInt32(std::string& out, long v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

long GetInt32(const unsigned char* p) {
    const uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<long>(static_cast<int32_t>(u));
}

// Where a parameter's first slot lies in an image laid out like k's.
long SlotIndex(const Korvane_Interface& k, const Korvane_IntE2ParmStru& p) {
    return static_cast<long>(p.plValue - k.lE2Values);
}

bool HasSlots(const Korvane_Interface& k, const Korvane_IntE2ParmStru& p) {
    if (!p.plValue) return false;
    const long at = SlotIndex(k, p);
    return at >= 0 && at + E2SlotCount(p) <= E2_IMAGE_ANZ;
}

// The element tree of a document, built by expat directly. The toolkit's own
// reader joins each line of text to the node's whole text so far, which takes
// minutes for a file of many lines, and frees the tree recursively; the files
// are read for their elements and attributes alone, so text, comments and
// other nodes are passed over here, and the depth is bounded.
struct TreeBuilder {
    XML_Parser parser = nullptr;
    wxXmlNode* root = nullptr;
    // The open elements, each with its last child so far.
    std::vector<std::pair<wxXmlNode*, wxXmlNode*>> open;
};

void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char** atts) {
    TreeBuilder& b = *static_cast<TreeBuilder*>(data);
    if (b.open.size() >= kDeepestNesting) {
        XML_StopParser(b.parser, XML_FALSE);
        return;
    }
    wxXmlAttribute* first = nullptr;
    wxXmlAttribute* last = nullptr;
    for (const XML_Char** a = atts; a[0] && a[1]; a += 2) {
        wxXmlAttribute* attr = new wxXmlAttribute(wxString::FromUTF8(a[0]), wxString::FromUTF8(a[1]));
        if (last)
            last->SetNext(attr);
        else
            first = attr;
        last = attr;
    }
    wxXmlNode* node = new wxXmlNode(nullptr, wxXML_ELEMENT_NODE, wxString::FromUTF8(name), wxEmptyString, first);
    if (b.open.empty()) {
        b.root = node;
    } else {
        b.open.back().first->InsertChildAfter(node, b.open.back().second);
        b.open.back().second = node;
    }
    b.open.emplace_back(node, nullptr);
}

void XMLCALL EndElement(void* data, const XML_Char*) {
    TreeBuilder& b = *static_cast<TreeBuilder*>(data);
    if (!b.open.empty()) b.open.pop_back();
}

// The bytes `in` of the code page as one character, or -1 when they are not
// one whole character.
int OneCharacter(wxCSConv& conv, const char* in, size_t n) {
    wchar_t out[2] = {};
    return conv.ToWChar(out, 2, in, n) == 1 ? static_cast<int>(out[0]) : -1;
}

// A declared code page other than those expat knows (such as
// "windows-1252"), mapped byte by byte. Only a code page of one byte a
// character can be: a wider one ("UCS-2", "UTF-32LE") or one with lead bytes
// (Shift_JIS) makes the file unreadable.
int XMLCALL UnknownEncoding(void*, const XML_Char* name, XML_Encoding* info) {
    wxCSConv conv(wxString::FromUTF8(name));
    if (!conv.IsOk() || conv.GetMBNulLen() != 1) return XML_STATUS_ERROR;
    info->map[0] = 0;
    for (int i = 1; i < 256; ++i) {
        const char in = static_cast<char>(i);
        info->map[i] = OneCharacter(conv, &in, 1);
        // A byte that is no character alone but is one with the next: a lead byte.
        if (info->map[i] < 0)
            for (int j = 0x40; j < 0xFF; ++j) {
                const char pair[2] = {static_cast<char>(i), static_cast<char>(j)};
                if (OneCharacter(conv, pair, 2) >= 0) return XML_STATUS_ERROR;
            }
    }
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// The program's files never declare a document type; one that does could
// expand its entities to many times its own size. Stopped, the parse fails.
void XMLCALL RefuseDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    XML_StopParser(static_cast<TreeBuilder*>(data)->parser, XML_FALSE);
}

// The root element, owned by the caller, or nullptr when the bytes are no
// well-formed document, are nested too deep or declare a document type.
wxXmlNode* ParseElements(const std::string& bytes) {
    TreeBuilder b;
    b.parser = XML_ParserCreate(nullptr);
    if (!b.parser) return nullptr;
    XML_SetUserData(b.parser, &b);
    XML_SetElementHandler(b.parser, StartElement, EndElement);
    XML_SetUnknownEncodingHandler(b.parser, UnknownEncoding, nullptr);
    XML_SetStartDoctypeDeclHandler(b.parser, RefuseDoctype);
    // One call over the whole file: expat never parses a long token again.
    const bool ok = XML_Parse(b.parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(b.parser);
    if (ok && b.root) return b.root;
    delete b.root;
    return nullptr;
}
} // namespace

wxString ConfigRootName() { return wxT("Korvane"); }
wxString SettingsRootName() { return wxT("Korvane-Control"); }

wxXmlNode* NewDocument(wxXmlDocument& doc, const wxString& rootName) {
    doc.SetVersion(wxT("1.0"));
    doc.SetFileEncoding(wxT("utf-8"));
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, rootName);
    root->AddAttribute(wxT("Version"), wxT(FIRMWARE_VERSION));
    root->AddAttribute(wxT("CopyRight"), wxString(kCopyRight));
    doc.SetRoot(root);
    return root;
}

namespace {
// XML 1.0 has no form for these, not even escaped: one of them in a file
// makes the reader refuse all of it.
bool XmlCanCarry(wxUniChar c) {
    const wxUniChar::value_type v = c.GetValue();
    return v == 0x9 || v == 0xA || v == 0xD || (v >= 0x20 && v <= 0xD7FF) || (v >= 0xE000 && v <= 0xFFFD) ||
           (v >= 0x10000 && v <= 0x10FFFF);
}

wxString Carried(const wxString& text) {
    wxString kept;
    for (wxUniChar c : text)
        if (XmlCanCarry(c)) kept += c;
    return kept;
}

void LeaveOutWhatXmlCannotCarry(wxXmlNode* node) {
    for (; node; node = node->GetNext()) {
        for (wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) a->SetValue(Carried(a->GetValue()));
        node->SetContent(Carried(node->GetContent()));
        LeaveOutWhatXmlCannotCarry(node->GetChildren());
    }
}
} // namespace

std::string Serialize(const wxXmlDocument& doc) {
    // Whatever text reached the document, the file written loads back.
    wxXmlDocument carried(doc);
    LeaveOutWhatXmlCannotCarry(carried.GetDocumentNode());
    wxMemoryOutputStream out;
    {
        wxLogNull quiet;
        carried.Save(out, 2);
    }
    const wxStreamBuffer* buf = out.GetOutputStreamBuffer();
    return std::string(static_cast<const char*>(buf->GetBufferStart()), out.GetSize());
}

bool LoadDocument(wxXmlDocument& doc, const wxString& fileName) {
    wxLogNull quiet;
    if (fileName.empty() || !wxFile::Exists(fileName)) return false;
    wxFile file;
    if (!file.Open(fileName, wxFile::read)) return false;
    const wxFileOffset length = file.Length();
    if (length < 0 || static_cast<size_t>(length) > kLargestDocument) return false;
    std::string bytes(static_cast<size_t>(length), '\0');
    if (length > 0 && file.Read(&bytes[0], bytes.size()) != static_cast<ssize_t>(bytes.size())) return false;
    wxXmlNode* root = ParseElements(bytes);
    if (!root) return false;
    doc.SetVersion(wxT("1.0"));
    doc.SetRoot(root);
    return true;
}

const wxXmlNode* FindElement(const wxXmlNode* root, const wxString& name, bool ignoreCase) {
    if (!root) return nullptr;
    for (const wxXmlNode* c = root->GetChildren(); c; c = c->GetNext()) {
        if (c->GetType() != wxXML_ELEMENT_NODE) continue;
        if (ignoreCase ? c->GetName().IsSameAs(name, false) : c->GetName() == name) return c;
    }
    return nullptr;
}

DocKind KindOf(const wxXmlDocument& doc) {
    const wxXmlNode* root = doc.GetRoot();
    if (!root || root->GetType() != wxXML_ELEMENT_NODE) return DocKind::Foreign;
    const wxString version = root->GetAttribute(wxT("Version"), wxEmptyString);
    if (root->GetName().IsSameAs(ConfigRootName(), false) &&
        version.IsSameAs(wxT(FIRMWARE_VERSION), false))
        return DocKind::Configuration;
    if (root->GetName().IsSameAs(SettingsRootName(), false)) return DocKind::Settings;
    return DocKind::Foreign;
}

wxString WertText(const Korvane_IntE2ParmStru& p) {
    if (!p.plValue) return wxString();
    const long n = p.lByteAnz;
    wxString chars;
    switch (p.lType) {
    case E2TYPE_HEX:
        return wxT("0x") + HexDigits(E2SlotValueHeld(p, *p.plValue), 2 * n);
    case E2TYPE_DEC:
        return wxString::Format(wxT("%li"), E2SlotValueHeld(p, *p.plValue));
    case E2TYPE_BYTES:
    case E2TYPE_TEXT:
        if (n < 1) return wxString();
        if (AsCharacters(p.plValue, n, &chars)) return chars;
        return ByteItems(p.plValue, n, L"0x%.02lX", L",");
    case E2TYPE_FIX1:
        return FixText(E2SlotValueHeld(p, *p.plValue), 1, n);
    case E2TYPE_FIX2:
        return FixText(E2SlotValueHeld(p, *p.plValue), 2, n);
    case E2TYPE_BYTES_DASH:
        if (n < 1) return wxString();
        if (AsCharacters(p.plValue, n, &chars)) return chars;
        return ByteItems(p.plValue, n, L"%.02lX", L"-");
    case E2TYPE_HEX_DASH:
        if (n < 1) return wxString();
        return ByteItems(p.plValue, n, L"%.02lX", L"-");
    case E2TYPE_BOOL:
        return E2SlotValueHeld(p, *p.plValue) != 0 ? wxT("true") : wxT("false");
    default:
        return wxString();
    }
}

wxXmlNode* CreateParamNode(const Korvane_IntE2ParmStru& p) {
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, p.sName);
    const bool bytes = E2IsByteSlotKind(p.lType);
    node->AddAttribute(bytes ? wxT("Bytes") : wxT("Bits"),
                       wxString::Format(wxT("%li"), bytes ? p.lByteAnz : 8 * p.lByteAnz));
    node->AddAttribute(wxT("Wert"), WertText(p));
    node->AddAttribute(wxT("Beschreibung"), p.sText);
    node->AddAttribute(wxT("Bemerkung"), p.sRemark);
    return node;
}

bool ReadParamNode(Korvane_Interface& k, const wxXmlDocument& doc, const Korvane_IntE2ParmStru& p,
                   long* image, wxString* textOut) {
    if (!HasSlots(k, p)) return false;
    const wxXmlNode* node = FindElement(doc.GetRoot(), p.sName, false);
    if (!node) return false;
    wxString text;
    if (!node->GetAttribute(wxT("Wert"), &text)) text = k.MakeDefaultStr(&p);
    Korvane_IntE2ParmStru target = p;
    target.plValue = image + SlotIndex(k, p);
    k.WriteE2(&target, &text);
    if (textOut) *textOut = text;
    return true;
}

std::vector<bool> ReadParams(Korvane_Interface& k, const wxXmlDocument& doc, long* image,
                             std::vector<wxString>* texts) {
    const size_t n = k.lE2ParamAnz > 0 ? k.lE2ParamAnz : 0;
    std::vector<bool> taken(n);
    if (texts) texts->assign(n, wxString());
    for (size_t i = 0; i < n; ++i)
        taken[i] = ReadParamNode(k, doc, k.pE2Params[i], image, texts ? &(*texts)[i] : nullptr);
    return taken;
}

bool ValueFits(const Korvane_IntE2ParmStru& p, long v) { return E2SlotValueFits(p, v); }

bool FindUnfitValue(const Korvane_Interface& k, const long* image, wxString* paramName, long* value,
                    const std::vector<bool>* only, long* paramIndex) {
    for (long i = 0; i < k.lE2ParamAnz; ++i) {
        const Korvane_IntE2ParmStru& p = k.pE2Params[i];
        if (!HasSlots(k, p)) continue;
        if (only && (static_cast<size_t>(i) >= only->size() || !(*only)[i])) continue;
        const long at = SlotIndex(k, p);
        for (long j = 0; j < E2SlotCount(p); ++j) {
            if (ValueFits(p, image[at + j])) continue;
            if (paramName) *paramName = p.sName;
            if (value) *value = image[at + j];
            if (paramIndex) *paramIndex = i;
            return true;
        }
    }
    return false;
}

std::string EncodeImage(const Korvane_Interface& k) {
    long image[E2_IMAGE_ANZ];
    std::memcpy(image, k.lE2Values, sizeof(image));
    for (long i = 0; i < k.lE2ParamAnz; ++i) {
        const Korvane_IntE2ParmStru& p = k.pE2Params[i];
        if (!HasSlots(k, p)) continue;
        const long at = SlotIndex(k, p);
        for (long j = 0; j < E2SlotCount(p); ++j) image[at + j] = E2SlotValueHeld(p, image[at + j]);
    }
    std::string out;
    out.reserve(kImageBytes);
    for (long v : image) PutInt32(out, v);
    PutInt32(out, k.lE2Spare);
    return out;
}

void DecodeImage(const std::string& bytes, long* image, long* spare) {
    if (bytes.size() != kImageBytes) return;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (long i = 0; i < E2_IMAGE_ANZ; ++i) image[i] = GetInt32(p + 4 * i);
    *spare = GetInt32(p + 4 * E2_IMAGE_ANZ);
}

bool ReadImageFile(const wxString& fileName, std::string* bytes) {
    static_assert(kImageBytes == 4 * (E2_IMAGE_ANZ + 1), "image and spare");
    wxLogNull quiet;
    if (fileName.empty() || !wxFile::Exists(fileName)) return false;
    wxFile file;
    if (!file.Open(fileName, wxFile::read) || file.Length() != static_cast<wxFileOffset>(kImageBytes))
        return false;
    std::string buf(kImageBytes, '\0');
    if (file.Read(&buf[0], kImageBytes) != static_cast<ssize_t>(kImageBytes)) return false;
    *bytes = buf;
    return true;
}

} // namespace configfile
