#include "Korvane-Interface.h"

// Placeholder until the parameter table lands: only the closing descriptor.
void Korvane_Interface::BuildE2Params() {
    for (long i = 0; i < E2_PARAM_TABLE_ANZ; ++i) {
        Korvane_IntE2ParmStru& d = E2ParamTable[i];
        d.lAddr = -1;
        d.lByteAnz = 0;
        d.lType = 0;
        d.plValue = nullptr;
        d.lDefault = 0;
        d.sName.clear();
        d.sText.clear();
        d.sRemark.clear();
    }
}

void Korvane_Interface::SetE2StartValues() {}
