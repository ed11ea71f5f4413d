// A compact GTK style for the fixed layout: the positions and sizes were made
// for a small font and thin widget borders; GTK's default theme needs far more
// room. Loaded once, before the first window is created.
#pragma once

void ApplyCompactStyle();
