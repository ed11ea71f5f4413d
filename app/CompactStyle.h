// A compact GTK style for the fixed layout: the positions and sizes were made
// for a small font and thin widget borders; GTK's default theme needs far more
// room. Loaded once, before the first window is created.
#pragma once

void ApplyCompactStyle();

class wxWindow;
// Sets a label's letters a little closer, for the few texts that the default
// sans-serif face makes wider than their room ("Dimmer :" in 42 pixels).
void TightenLetters(wxWindow* label);
