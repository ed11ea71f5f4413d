// The program settings file. Empty until the settings file is built; the XML
// writer and reader of the configuration already call the element builders
// and readers below.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::LoadProgInits() {}
void Korvane_ControlFrm::SaveProgInits() {}

wxXmlNode* Korvane_ControlFrm::SaveXMLIniCreateSwitchNode(const SwitchesBlock* block) { return nullptr; }
wxXmlNode* Korvane_ControlFrm::SaveXMLIniCreateLightNode(const StatusDimmerBlock* block) { return nullptr; }
wxXmlNode* Korvane_ControlFrm::SaveXMLIniEntry(const IniValuesBlock* block) { return nullptr; }
void Korvane_ControlFrm::ReadXMLIniSwitchNode(const wxXmlDocument* doc, const SwitchesBlock* block) {}
void Korvane_ControlFrm::ReadXMLIniLightsNode(const wxXmlDocument* doc, const StatusDimmerBlock* block) {}
void Korvane_ControlFrm::ReadXMLIniValueNode(const wxXmlDocument* doc, const IniValuesBlock* block) {}
