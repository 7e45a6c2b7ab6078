/*
 * Waits out the delay, then plays one endless back-and-forth sequence in which the move, the
 * swelling and the fade all begin together.
 */
#include "ui/motion/YoYoEffect.h"

#include "engine/render/Graphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Vorsa {

void YoYoEffect::StartBounce() {
    // A second start replaces the pending wait, so Play is not called twice.
    _wait.Stop();
    _wait = Invoke(_delay, [this] { Play(); });
}

void YoYoEffect::StopBounce() {
    if (_withScale) GetNode().SetScale(1);
    _wait.Stop();
    _sequence.Kill();
}

void YoYoEffect::DisableByClick() {
    if (auto* button = Get<Button>()) button->Clicked.Add(this, [this] { SetEnabled(false); });
}

void YoYoEffect::Play() {
    Node& node = GetNode();
    _sequence.Kill();
    _sequence = Tweens::Sequence(*this);
    if (_amplitude != 0) {
        // The bob is played in the parent's coordinates, so that the node still follows a parent that moves.
        const float unit =
            node.Parent() ? (node.Parent()->Transform() * glm::vec2(0, 1) - node.Parent()->Position()).y : 1;
        // Under a parent scaled by 2, an amplitude of 0.05 becomes a rise of 0.025; a unit of 0
        // counts as 1, to avoid dividing by zero.
        const float rise = (_reversed ? -_amplitude : _amplitude) / (unit != 0 ? unit : 1);
        // The bob starts from the node's present place, so stopping halfway and starting again
        // shifts its base.
        _sequence.Insert(0, Tweens::AnchoredMoveY(node, node.At().y + rise, _duration).SetEase(_easeMove));
    }
    if (_withScale) _sequence.Insert(0, Tweens::Scale(node, _maxScale, _duration));
    if (_withAlpha) _sequence.Insert(0, Tweens::Fade(node.Require<Graphic>(), _endAlpha, _duration)).SetEase(_ease);
    _sequence.SetLoops(Tween::Forever, LoopType::Yoyo);
}

} // namespace Vorsa
