#include "story/hints/BossInfo.h"

#include "core/Context.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/scene/Find.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "story/pointers/PointerTurn.h"
#include "story/tutorial/TutorialModule.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>

namespace Vorsa {

namespace {

constexpr float FadeSeconds = 0.25f;
/// Above the dialogs, whose layer is 100, and beneath the comic strips, at 150.
constexpr int OverDialogs = 120;
/// Pixels kept free between the cloud and a dialog's frame or the screen's edge.
constexpr float Gap = 8;
/// Kept free above and below a frame for the pointers that stand on its edge, such as one at its close button.
constexpr float PointerRoom = 64;

/// On the screen, with what sticks out of it: a ribbon, a close button.
Rect ScreenRect(const Node& node) {
    Rect rect = node.Transform() * node.Bounds();
    for (const auto& child : node.Children())
        if (child->IsActive() && child->Size() != glm::vec2(0)) rect = rect.Union(child->Transform() * child->Bounds());
    return rect;
}

/// What a dialog without a frame shows that the cloud must leave readable and reachable: its texts, with the
/// pictures they are written on, such as a ribbon, and its buttons. Its backdrop and its glows fill the screen and
/// may stay under the cloud.
Rect ContentRect(const Node& dialog) {
    Rect rect;
    bool found = false;
    const auto take = [&](const Node& node) {
        const Rect area = node.Transform() * node.Bounds();
        rect = found ? rect.Union(area) : area;
        found = true;
    };
    for (const Label* label : dialog.GetAllInChildren<Label>()) {
        if (label->Text().empty()) continue;
        const Node& text = label->GetNode();
        const Node* under = text.Parent();
        take(under && under != &dialog && under->Get<Image>() ? *under : text);
    }
    for (const Button* button : dialog.GetAllInChildren<Button>()) take(button->GetNode());
    return rect;
}

} // namespace

void BossInfo::OnCreated() {
    for (const auto& piece : {_bigCloud, _medCloud, _minCloud}) piece->alpha = 0;
    _home = GetNode().At();
    Context::TutorialModule().InjectBossInfoComponent(this);
}

void BossInfo::OnLateFrame() {
    Node& cloud = GetNode();
    const auto* dialogs = Find<VorsaDialogsContainer>();
    Dialog* top = dialogs ? dialogs->TopDialog() : nullptr;
    if (!top) {
        cloud.order.reset();
        cloud.SetAt(_home);
        return;
    }
    // The dialog's own frame: one found further afield belongs to a dialog beneath.
    const Node* frame = top->GetNode().Find("./Frame");
    cloud.order = OverDialogs;
    cloud.SetLocalPosition(PlaceBeside(frame ? ScreenRect(*frame) : ContentRect(top->GetNode())));
}

glm::vec2 BossInfo::PlaceBeside(const Rect& dialog) const {
    const Node& screen = *GetNode().Parent();
    const Rect area = screen.Transform() * screen.Bounds();
    const float half = GetNode().Size().y / 2 + Gap;
    // Next to the dialog, as a word that goes with it, and off the dimmed bars at the screen's edges where there is
    // room. A tall dialog may have to give up the room for pointers at its edges before it covers its own title.
    const auto at = [&](float y) { return screen.Transform().Inverse() * glm::vec2(area.Center().x, y); };
    for (const float margin : {PointerRoom, 0.0f}) {
        const Rect taken = dialog.Grown({0, margin});
        if (area.max.y - taken.max.y >= 2 * half) return at(taken.max.y + half);
        if (taken.min.y - area.min.y >= 2 * half) return at(taken.min.y - half);
    }
    return at(area.max.y - half);
}

void BossInfo::OnDestroyed() {
    if (Speaks()) PointerTurn::SetBossSpeaking(false);
}

void BossInfo::MarkInfo(std::string messageKey) {
    _messageKey = std::move(messageKey);
    PointerTurn::SetBossSpeaking(true);
    Disable().OnComplete([this] { Enable(); });
}

void BossInfo::RemoveInfo() {
    _messageKey.clear();
    PointerTurn::SetBossSpeaking(false);
    Disable();
}

void BossInfo::Enable() {
    _info->SetText(_messageKey);
    Fade(*_minCloud, 1, 0);
    Fade(*_medCloud, 1, 1);
    Fade(*_bigCloud, 1, 2);
}

Tween BossInfo::Disable() {
    Fade(*_bigCloud, 0, 0);
    Fade(*_medCloud, 0, 1);
    return Fade(*_minCloud, 0, 2);
}

Tween BossInfo::Fade(Group& piece, float alpha, int place) const {
    const float seconds = FadeSeconds * _animationSpeedScale;
    Tweens::Kill(piece);
    return Tweens::Fade(piece, alpha, seconds).SetDelay(static_cast<float>(place) * seconds);
}

} // namespace Vorsa
