/*
 * Listens to the lead's events and plays the matching clips on a second track, which is blended
 * out when a clip completes.
 */
#include "location/premium/ExtraView.h"

#include "engine/figure/Figure.h"

namespace Vorsa {
namespace {

constexpr size_t CueTrack = 1;
constexpr float BlendSeconds = 0.15f;

} // namespace

void ExtraView::OnCreated() { _lead->Signalled.Add(this, &ExtraView::OnCue); }

void ExtraView::OnCue(std::string_view cue) const {
    Figure& figure = GetNode().Require<Figure>();
    // A cue repeated while its clip is still current is dropped, so the clip does not restart.
    if (!figure.HasClip(cue) || figure.CurrentClip(CueTrack) == cue) return;
    figure.Play(cue, {.track = CueTrack, .onComplete = [&figure] { figure.Empty(CueTrack, BlendSeconds); }});
}

} // namespace Vorsa
