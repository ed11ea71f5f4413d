// The EEPROM value image into the settings pages and back, row by row
// through the tables of E2WalkRows.h.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include "ComboText.h"
#include "E2WalkRows.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-Interface.h"
#include "ValueListTexts.h"
#include "link/Korvane-E2Names.h"
#include "platform/Reporter.h"

namespace e2walk {

// A one-bit field. Bit rows are read and written only through check, never through the boxes.
Row Bit(wxCheckBox* check, long param, int bit, Direction dir) {
    Row r;
    r.conv = Conv::Bit;
    r.low = F(param, bit, 1);
    r.dir = dir;
    r.check = check;
    return r;
}

// scale is used only by Conv::Number, which shows value × scale and saves typed ÷ scale, and by
// Clock as seconds per unit. The other conversions ignore it.
Row Text(Conv conv, wxComboBox* box, Field value, long scale) {
    Row r;
    r.conv = conv;
    r.low = value;
    r.scale = scale;
    r.box[0] = box;
    return r;
}

// The low field gives the low bits and the high field the bits above them. With a low mask of 31,
// low 3 and high 10 make 3 + 10 × 32 = 323.
Row Split(Conv conv, wxComboBox* box, Field low, Field high, long scale) {
    Row r = Text(conv, box, low, scale);
    r.high = high;
    return r;
}

// A null seconds box is skipped on both show and save, so such a time holds whole minutes.
Row Clock(long secondsPerUnit, wxComboBox* hours, wxComboBox* minutes, wxComboBox* seconds, Field low, Field high) {
    Row r;
    r.conv = Conv::Clock;
    r.low = low;
    r.high = high;
    r.scale = secondsPerUnit;
    r.box[0] = hours;
    r.box[1] = minutes;
    r.box[2] = seconds;
    return r;
}

// Read only on show: day in bits 0 to 4, month in bits 5 to 8 and year in bits 9 to 15.
Row Date(wxStaticText* label, long param) {
    Row r;
    r.conv = Conv::Date;
    r.low = F(param, 0, 0xFFFF);
    r.label = label;
    return r;
}

// Keeps the row out of ShowWalk; SaveWalk still stores it.
Row SaveOnly(Row row) {
    row.dir = Direction::SaveOnly;
    return row;
}

} // namespace e2walk

namespace {
using namespace e2walk;
using Frm = Korvane_ControlFrm;

// Width of a mask up to its highest set bit: 31 gives 5, 1 gives 1 and 0 gives 0.
int Bits(long mask) {
    int n = 0;
    while (n < 63 && (mask >> n) != 0) ++n;
    return n;
}

// A field with mask 0 reads as 0, so a row without a high field adds nothing above its low bits.
long Part(const long* image, const Field& f) { return f.mask ? (image[f.param] >> f.shift) & f.mask : 0; }
// Timer example: low bit 1 and word 1800 give 1 | 1800 << 1 = 3601.
long ValueOf(const long* image, const Row& r) { return Part(image, r.low) | (Part(image, r.high) << Bits(r.low.mask)); }
// The value with every bit of both fields set. The day-begin clock gives 2047, and a timer clock
// gives 1 | 65535 << 1 = 131071.
long Largest(const Row& r) { return r.low.mask | (r.high.mask << Bits(r.low.mask)); }
bool Fits(const Row& r, long v) { return v >= 0 && v <= Largest(r); }

using valuelists::LeadingNumber;

// Seconds per unit of box 0, 1 and 2 of a Clock row.
const long kClockUnits[3] = {3600, 60, 1};

// Reads the live image in pInterface and fills the controls; it changes no image value.
class ShowWalk {
public:
    ShowWalk(Frm& frame, bool percent) : f(frame), k(*frame.pInterface), pct(percent) {}
    void operator()(const Rows& rows) {
        for (const Row& r : rows)
            if (r.dir != Direction::SaveOnly) One(r, ValueOf(k.lE2Values, r));
    }

private:
    void One(const Row& r, long v) {
        wxComboBox* box = r.box[0];
        switch (r.conv) {
        // ShowUnticked rows always show unticked.
        case Conv::Bit: r.check->SetValue(r.dir != Direction::ShowUnticked && v != 0); break;
        case Conv::Byte: SetComboText(box, f.Byte2String(v, false, false, false)); break;
        case Conv::Level: SetComboText(box, f.Byte2String(v, pct, false, false)); break;
        case Conv::Number: SetComboText(box, wxString::Format(wxT("%li"), v * r.scale)); break;
        case Conv::Tenths: SetComboText(box, k.lKommaStr(v, 1)); break;
        // A stored 86 shows as 86 × 5 + 100 = 530 with two decimals.
        case Conv::Ph: SetComboText(box, k.lKommaStr(v * 5 + 100, 2)); break;
        case Conv::PhStep: SetComboText(box, k.lKommaStr(v * 5, 2)); break;
        case Conv::Select:
            // a value that is no position in the list leaves the box without a selection
            SetComboText(box, v < static_cast<long>(box->GetCount()) ? box->GetString(v) : wxString());
            break;
        case Conv::Clock: {
            long seconds = v * r.scale;
            // lTimeSplit leaves its parts in the frame's sTimeSplit strings, which are read right
            // after, before another split can change them.
            f.lTimeSplit(&seconds);
            const wxString* parts[3] = {&f.sTimeSplitHH, &f.sTimeSplitMM, &f.sTimeSplitSS};
            for (int i = 0; i < 3; ++i)
                if (r.box[i]) SetComboText(r.box[i], *parts[i]);
            break;
        }
        case Conv::Date:
            r.label->SetLabel(k.MakeDateString(7, v & 31, (v >> 5) & 15, (v >> 9) & 127, false, wxT("noch nie")));
            break;
        }
    }

    Frm& f;
    Korvane_Interface& k;
    bool pct;
};

// Builds the new image in a copy of the value image; the first value stored
// into an image value clears it, so it keeps no bits from before except where
// a box has no selection.
class SaveWalk {
public:
    // into must hold as many values as lE2Values. It starts as a copy, so any parameter that no
    // row touches keeps the controller's value.
    SaveWalk(Frm& frame, bool percent, long* into) : f(frame), k(*frame.pInterface), pct(percent), image(into) {
        std::copy(std::begin(k.lE2Values), std::end(k.lE2Values), image);
    }
    // After a refusal the remaining rows are skipped. Date rows are never stored.
    void operator()(const Rows& rows) {
        for (const Row& r : rows)
            if (!refused && r.conv != Conv::Date) One(r);
    }
    // Reads the image being built, so a later row can depend on what an earlier row stored.
    long Stored(long param) const { return image[param]; }

    // refusedText holds the text of the first refused row.
    bool refused = false;
    wxString refusedText;

private:
    void One(const Row& r) {
        wxComboBox* box = r.box[0];
        const wxString text = box ? box->GetValue() : wxString();
        long v = 0;
        switch (r.conv) {
        case Conv::Bit: v = r.check->GetValue() ? 1 : 0; break;
        case Conv::Byte: v = f.String2Byte(text, false); break;
        case Conv::Level: v = f.String2Byte(text, pct); break;
        case Conv::Number: {
            const long typed = LeadingNumber(text);
            // a box without a list takes what the user typed; it must fit
            if (box->GetCount() == 0 && (typed < 0 || !Fits(r, typed / r.scale))) {
                Refuse(text);
                return;
            }
            v = typed / r.scale;
            break;
        }
        case Conv::Tenths: v = k.DecK2L(text, 1); break;
        // The inverse of the show: 530 gives (530 − 100) / 5 = 86.
        case Conv::Ph: v = (k.DecK2L(text, 2) - 100) / 5; break;
        case Conv::PhStep: v = k.DecK2L(text, 2) / 5; break;
        case Conv::Select: {
            const int position = ComboTextPosition(box);
            if (position == wxNOT_FOUND) {
                // no selection: the field keeps what the controller had
                Put(r.low, Part(k.lE2Values, r.low));
                Put(r.high, Part(k.lE2Values, r.high));
                return;
            }
            v = position;
            break;
        }
        case Conv::Clock: {
            wxString shown;
            for (int i = 0; i < 3; ++i)
                if (r.box[i]) {
                    // Hours, minutes and seconds are summed: 07:30 makes 27000 seconds, which is
                    // 900 units at a scale of 30.
                    v += LeadingNumber(r.box[i]->GetValue()) * kClockUnits[i];
                    shown += (shown.empty() ? wxString() : wxString(wxT(":"))) + r.box[i]->GetValue();
                }
            v /= r.scale;
            // the hours offered (and an hour above 23 that a show put there)
            // can add up past the bits of the time
            if (!Fits(r, v)) {
                Refuse(shown);
                return;
            }
            break;
        }
        case Conv::Date: return;
        }
        // The low field takes v's low bits and the high field the rest, so 3601 stores bit 1 and
        // word 1800.
        Put(r.low, v);
        Put(r.high, v >> Bits(r.low.mask));
    }

    void Refuse(const wxString& shown) {
        refused = true;
        refusedText = shown;
    }

    // The first write to a parameter in this walk clears it, so fields that no row writes are
    // dropped. Later writes OR in their fields, each cut to its mask.
    void Put(const Field& field, long v) {
        if (!field.mask) return;
        if (!touched[field.param]) {
            touched[field.param] = true;
            image[field.param] = 0;
        }
        image[field.param] |= (v & field.mask) << field.shift;
    }

    Frm& f;
    Korvane_Interface& k;
    bool pct;
    long* image;
    bool touched[E2_IMAGE_ANZ] = {};
};
} // namespace

// Fills every settings page from the live image. Each light's and timer's rule is applied right
// after its rows, because the rules read the boxes just set. The option kind is shown before
// image[E2_OP_TYPE] decides whether the pH-kind rows follow, and UpdateStatusAnzeigen re-applies
// every rule at the end.
void Korvane_ControlFrm::ShowE2Werte() {
    // the level texts are made for the scale the lists show
    UpdateDimValsAsProzent();
    const bool pct = WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->GetValue();
    long* image = pInterface->lE2Values;
    image[E2_DAYEND] &= ~15L; // the flow-pump bits; no control shows them

    ShowWalk show(*this, pct);
    for (int n = 0; n < static_cast<int>(std::size(DimmerList)); ++n) {
        show(LightRows(*this, n));
        ShowDimmerDisplay(n);
    }
    for (int n = 0; n < static_cast<int>(std::size(TimerList)); ++n) {
        show(TimerRows(*this, n));
        ShowTimerDisplay(n);
    }
    for (int i = 0; i < static_cast<int>(std::size(SwitchList)); ++i) show(SocketRows(*this, i));
    show(SystemRows(*this));
    ShowMondlicht();
    show(SensorRows(*this));
    show(OptionKindRows(*this));
    ShowSetupPICHardwareOptionNameParams(image[E2_OP_TYPE], nullptr);
    if (image[E2_OP_TYPE] == kOptionPh) show(OptionPhRows(*this));
    show(OptionDateRows(*this));
    show(LogRows(*this));
    UpdateStatusAnzeigen();
}

// Builds into a local array and copies it to lE2Values only on success, so a refused value leaves
// the live image as it was.
bool Korvane_ControlFrm::SaveE2Werte() {
    long image[E2_IMAGE_ANZ];
    if (!SaveE2WerteTo(image)) return false;
    std::copy(std::begin(image), std::end(image), pInterface->lE2Values);
    return true;
}

// image must hold E2_IMAGE_ANZ values. On a refusal it is left partly built, the message names the
// refused text, and the result is false.
bool Korvane_ControlFrm::SaveE2WerteTo(long* image) {
    // levels are read in the scale the percent box asks for
    UpdateDimValsAsProzent();
    const bool pct = WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->GetValue();

    SaveWalk save(*this, pct, image);
    for (int n = 0; n < static_cast<int>(std::size(DimmerList)); ++n) save(LightRows(*this, n));
    for (int n = 0; n < static_cast<int>(std::size(TimerList)); ++n) save(TimerRows(*this, n));
    for (int i = 0; i < static_cast<int>(std::size(SwitchList)); ++i) save(SocketRows(*this, i));
    save(SystemRows(*this));
    save(SensorRows(*this));
    save(OptionKindRows(*this));
    // the option's set points are stored only for the kind just stored
    if (save.Stored(E2_OP_TYPE) == kOptionPh) save(OptionPhRows(*this));
    save(LogRows(*this));

    if (save.refused) {
        ReportMessage(wxString::Format(L"Wert %s ist außerhalb des Bereichs..", save.refusedText),
                      wxT("E2-Konfiguration"), MSG_STYLE_EXCLAMATION);
        return false;
    }
    return true;
}
