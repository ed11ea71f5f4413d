// The Schalter page: three switch strips of four sockets, each socket with
// its switching event, water-change action, inversion and feeding-pause switch.
#include "Korvane-ControlFrm.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "LayoutKit.h"

namespace {
using F = Korvane_ControlFrm;

// The members of one socket, in the order of kSocketIds' columns after the box.
struct SocketMembers {
    // Group box of the socket; every other control of the socket is placed relative to its origin.
    wxStaticBox* F::*box;
    // Right-aligned label in front of the event combo box.
    wxStaticText* F::*eventLabel;
    // The switching-event combo box.
    wxComboBox* F::*event;
    // Label in front of the water-change action box.
    wxStaticText* F::*actionLabel;
    // The water-change action combo box.
    wxComboBox* F::*action;
    // The inversion check box.
    wxCheckBox* F::*invers;
    // The "AUS in Futterpause" check box.
    wxCheckBox* F::*feedingOff;
};
// Pastes strip k and socket j into all seven member names, so every socket needs the full set of
// members on the frame.
#define SOCKET(k, j)                                                                                \
    {&F::WxStaticBoxSchalterSchaltleiste##k##Steckdose##j,                                          \
     &F::WxStaticTextSchalterSchaltleiste##k##Steckdose##j##SchaltEvent,                           \
     &F::WxComboBoxSchalterSchaltleiste##k##Steckdose##j##SchaltEventWert,                         \
     &F::WxStaticTextSchalterSchaltleiste##k##Steckdose##j##WWAktion,                              \
     &F::WxComboBoxSchalterSchaltleiste##k##Steckdose##j##WWAktionWert,                            \
     &F::WxCheckBoxSchalterSchaltleiste##k##Steckdose##j##Invers,                                  \
     &F::WxCheckBoxSchalterSchaltleiste##k##Steckdose##j##FutterpauseAus}
// Index 4 * (k - 1) + (j - 1): strip-major, the same order as the rows of kSocketIds and the
// socket lists in the Records file.
const SocketMembers kSockets[12] = {
    SOCKET(1, 1), SOCKET(1, 2), SOCKET(1, 3), SOCKET(1, 4), SOCKET(2, 1), SOCKET(2, 2),
    SOCKET(2, 3), SOCKET(2, 4), SOCKET(3, 1), SOCKET(3, 2), SOCKET(3, 3), SOCKET(3, 4),
};
#undef SOCKET
// The outer box of each of the three strips, indexed by k - 1.
wxStaticBox* F::* const kStrips[3] = {&F::WxStaticBoxSchalterSchaltleiste1,
                                      &F::WxStaticBoxSchalterSchaltleiste2,
                                      &F::WxStaticBoxSchalterSchaltleiste3};

// Ids per socket: "Auslöser :", event box, "WW-Aktion :", action box, "Invers",
// "AUS in Futterpause". The socket boxes count on from 1355.
const int kSocketIds[12][6] = {
    {1367, ID_WxComboBoxSchalterSchaltleiste1Steckdose1SchaltEventWert, 1368, 1371, 1835, 1369},
    {1372, ID_WxComboBoxSchalterSchaltleiste1Steckdose2SchaltEventWert, 1373, 1376, 1836, 1374},
    {1377, ID_WxComboBoxSchalterSchaltleiste1Steckdose3SchaltEventWert, 1378, 1381, 1837, 1379},
    {1382, ID_WxComboBoxSchalterSchaltleiste1Steckdose4SchaltEventWert, 1383, 1386, 1838, 1384},
    {1387, ID_WxComboBoxSchalterSchaltleiste2Steckdose1SchaltEventWert, 1388, 1404, 1839, 1405},
    {1389, ID_WxComboBoxSchalterSchaltleiste2Steckdose2SchaltEventWert, 1390, 1407, 1840, 1408},
    {1391, ID_WxComboBoxSchalterSchaltleiste2Steckdose3SchaltEventWert, 1392, 1410, 1841, 1411},
    {1393, ID_WxComboBoxSchalterSchaltleiste2Steckdose4SchaltEventWert, 1394, 1413, 1842, 1414},
    {1395, ID_WxComboBoxSchalterSchaltleiste3Steckdose1SchaltEventWert, 1396, 1416, 1843, 1417},
    {1397, ID_WxComboBoxSchalterSchaltleiste3Steckdose2SchaltEventWert, 1398, 1419, 1844, 1420},
    {1399, ID_WxComboBoxSchalterSchaltleiste3Steckdose3SchaltEventWert, 1400, 1422, 1845, 1423},
    {1401, ID_WxComboBoxSchalterSchaltleiste3Steckdose4SchaltEventWert, 1402, 1425, 1846, 1426},
};
} // namespace

// Builds the three strips side by side. Each strip's four socket boxes are created in one loop
// before any of their controls are created in a second loop. The window names it sets are the ones
// the Records file later looks up, so the two must stay in step.
void Korvane_ControlFrm::CreatePageSchalter(wxPanel* page) {
    for (int k = 1; k <= 3; ++k) {
        // Strips are 205 pixels apart. Strip 3 therefore starts at x = 5 + 410 = 415, and a
        // 200-wide strip box leaves a 5-pixel gap to the next one.
        const int stripX = 205 * (k - 1);
        // The strip boxes get ids 1030, 1031 and 1032.
        this->*kStrips[k - 1] = kit::Box(page, 1029 + k, wxString::Format(wxT("Schaltleiste%i"), k),
                                         5 + stripX, 5, 200, 355);
        // All four socket boxes of this strip are created here, before their contents.
        for (int j = 1; j <= 4; ++j) {
            const int index = 4 * (k - 1) + (j - 1);
            // Box ids run 1355 to 1366 by index. The boxes are 80 high on an 85-pixel pitch, so
            // their tops are at y = 20, 105, 190 and 275.
            this->*kSockets[index].box = kit::Box(page, 1355 + index, wxString::Format(wxT("Steckdose%i"), j),
                                                  10 + stripX, 20 + 85 * (j - 1), 190, 80);
        }
        // Second pass: the six controls inside each socket box.
        for (int j = 1; j <= 4; ++j) {
            const int index = 4 * (k - 1) + (j - 1);
            const SocketMembers& m = kSockets[index];
            const int* ids = kSocketIds[index];
            // The same origin as the socket box, so every offset below is relative to that box.
            const int x = 10 + stripX, y = 20 + 85 * (j - 1);
            // Gives, for example, "Schaltleiste2Steckdose3". The combo and check box names built
            // from it match the patterns the Records file passes to FindWindow.
            const wxString name = wxString::Format(wxT("Schaltleiste%iSteckdose%i"), k, j);
            // The combo boxes (21 high) sit 4 pixels above their labels (17 high).
            this->*m.eventLabel = kit::Text(page, ids[0], L"Auslöser :", x + 5, y + 15, 65, 17, kit::kRight,
                                            wxT("WxStaticTextSchalter") + name + wxT("SchaltEvent"));
            // Starts out showing "CO2-Abschaltung". ids[1] is a named ID_ constant, unlike the
            // literal ids of the other columns.
            this->*m.event = kit::Combo(page, ids[1], wxT("CO2-Abschaltung"), x + 75, y + 11, 110, 21,
                                        wxT("WxComboBoxSchalter") + name + wxT("SchaltEventWert"));
            // Second row, 25 pixels below the first.
            this->*m.actionLabel = kit::Text(page, ids[2], wxT("WW-Aktion :"), x + 5, y + 40, 65, 17,
                                             kit::kRight, wxT("WxStaticTextSchalter") + name + wxT("WWAktion"));
            // Narrower than the event box: 80 pixels instead of 110.
            this->*m.action = kit::Combo(page, ids[3], wxT("ignorieren"), x + 75, y + 36, 80, 21,
                                         wxT("WxComboBoxSchalter") + name + wxT("WWAktionWert"));
            // Both check boxes share the third row at y + 58.
            this->*m.invers = kit::Check(page, ids[4], wxT("Invers"), x + 10, y + 58, 50, 17,
                                         wxT("WxCheckBoxSchalter") + name + wxT("Invers"));
            // Placed at x + 75, under the combo boxes.
            this->*m.feedingOff = kit::Check(page, ids[5], wxT("AUS in Futterpause"), x + 75, y + 58, 110, 17,
                                             wxT("WxCheckBoxSchalter") + name + wxT("FutterpauseAus"));
        }
    }
}
