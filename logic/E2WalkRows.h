// The rows that tie values of the EEPROM image to the settings controls:
// which bits of which image value a control shows, and in what form. The
// show and save walks of the main window go through these rows in order.
#pragma once
#include <vector>

class Korvane_ControlFrm;
class wxCheckBox;
class wxComboBox;
class wxStaticText;

namespace e2walk {

// Bits (mask << shift) of image value `param`; mask 0: no field.
struct Field {
    long param = -1;
    int shift = 0;
    long mask = 0;
};
inline Field F(long param, int shift = 0, long mask = 255) { return {param, shift, mask}; }

// How a row's number is shown (image to control) and read back.
enum class Conv {
    Bit,    // check box ticked when the bit is set
    Byte,   // "%.02li"; LeadingNumber, low byte
    Level,  // a byte, or a percent of 255 while the dimmer values are percentages
    Number, // "%li" of value * scale; LeadingNumber / scale
    Tenths, // "27,0"
    Ph,     // value * 5 + 100 hundredths: "6,80"
    PhStep, // value * 5 hundredths: "0,15"
    Select, // the list entry at that position
    Clock,  // value * scale seconds in hour, minute (and second) boxes
    Date,   // a calibration date as text, never stored
};

enum class Direction {
    Both,
    ShowUnticked, // a reset box: unticked by every show, stored as ticked then
    SaveOnly,
};

// The value of a row is low | high << (bits of low.mask).
struct Row {
    Conv conv = Conv::Bit;
    Field low;
    Field high;
    long scale = 1;
    Direction dir = Direction::Both;
    wxCheckBox* check = nullptr;
    wxComboBox* box[3] = {nullptr, nullptr, nullptr};
    wxStaticText* label = nullptr;
};
using Rows = std::vector<Row>;

Row Bit(wxCheckBox* check, long param, int bit, Direction dir = Direction::Both);
Row Text(Conv conv, wxComboBox* box, Field value, long scale = 1);
// Two parts: the low field holds the low bits of the value.
Row Split(Conv conv, wxComboBox* box, Field low, Field high, long scale = 1);
Row Clock(long secondsPerUnit, wxComboBox* hours, wxComboBox* minutes, wxComboBox* seconds, Field low,
          Field high = Field());
Row Date(wxStaticText* label, long param);
// Stored from the control, never shown.
Row SaveOnly(Row row);

// Tables in walk order; light, timer and socket numbers from 0.
Rows LightRows(Korvane_ControlFrm& f, int light);
Rows TimerRows(Korvane_ControlFrm& f, int timer);
Rows SocketRows(Korvane_ControlFrm& f, int socket);
Rows SystemRows(Korvane_ControlFrm& f);
// Temperature, conductivity and pH.
Rows SensorRows(Korvane_ControlFrm& f);
// The option input and the kind of optional sensor.
Rows OptionKindRows(Korvane_ControlFrm& f);
// The optional sensor's settings, used only for the pH kind.
Rows OptionPhRows(Korvane_ControlFrm& f);
Rows OptionDateRows(Korvane_ControlFrm& f);
Rows LogRows(Korvane_ControlFrm& f);

} // namespace e2walk
