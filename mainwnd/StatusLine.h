#pragma once

// The one line the picture area shows while the live picture waits for its
// first frame: why no picture comes.

#include <string>

#include "platform/graphics/Gdi.h"

// The sentence for a capture window's status (CAP_STATUS_*); empty once frames
// arrive. `text` is the capture window's own wording, used for a status this
// program has no sentence of its own for.
std::string StatusSentence(int nID, const char* text);

// Draws `sentence` centred in `rcPicture` (wrapped onto a second line if it
// must) on a band of `background`, in `color`.
void PaintStatusLine(platform::DC& dc, const platform::Rect& rcPicture, const std::string& sentence,
                     platform::ColorRef color, platform::ColorRef background);
