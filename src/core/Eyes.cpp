// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eyes.h"

#include "AppState.h"
#include "Controls.h"
#include "Form.h"
#include "PictureStore.h"

int eyesRegion(int x, int y, int L, int T, double sx, double sy) {
    int region = 1;
    if (x >= L - 200 * sx)
        region = 2;
    if (x >= L + 400 * sx)
        region = 3;
    if (y >= T - 200 * sy)
        region += 3;
    if (y >= T + 400 * sy)
        region += 3;
    return region;
}

void updateEyes(AppState& state, Image& eyes) {
    const auto twips = [](int pixels) { return int(pixels * kTwipsPerPixel); };
    const int region = eyesRegion(twips(state.pointerX), twips(state.pointerY), twips(eyes.x()),
                                  twips(eyes.y()), state.screenScale, state.screenScaleY);
    // Compared with the picture shown, not only the stored region: a screen that has just
    // put the eyes straight must still turn them toward a pointer in the old region.
    state.eyesRegion = region;
    if (eyes.picture() != PictureStore::eyes(region))
        eyes.setPicture(PictureStore::eyes(region));
}
