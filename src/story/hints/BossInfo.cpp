#include "story/hints/BossInfo.h"

#include "core/Context.h"
#include "engine/input/TapArea.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/scene/Find.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "location/sky/HelicopterController.h"
#include "story/highlights/TutorialHighlightableItem.h"
#include "story/hints/SpeakerPanel.h"
#include "story/pointers/PointerTurn.h"
#include "story/pointers/TutorialArrow.h"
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
/// How far apart the places are that are tried for his face while he waits folded.
constexpr float SearchStep = 12;
/// About a quarter of a second.
constexpr int SearchPauseFrames = 15;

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

Rect DialogRect(Dialog& dialog) {
    // The dialog's own frame: one found further afield belongs to a dialog beneath.
    const Node* frame = dialog.GetNode().Find("./Frame");
    return frame ? ScreenRect(*frame) : ContentRect(dialog.GetNode());
}

/// What the shown dialogs take of the screen: those beneath the top one are dimmed, not gone.
Rect DialogsRect(const VorsaDialogsContainer& dialogs) {
    Rect rect;
    for (const Ref<Dialog>& dialog : dialogs.ShownDialogs()) {
        if (!dialog) continue;
        const Rect area = DialogRect(*dialog);
        rect = rect.IsEmpty() ? area : rect.Union(area);
    }
    return rect;
}

/// Whether the dialog shows a hand of the current step, one that is not optional, or points at one of its items for
/// the step, from the moment the step asks for it and not only once its arrow has come up.
bool PointsForTheStep(const Dialog& dialog) {
    for (const TutorialArrow* hand : dialog.GetNode().GetAllInChildren<TutorialArrow>())
        if (hand->IsClicking() && !hand->GetNode().GetInParents<PointerTurn>()) return true;
    return std::ranges::any_of(dialog.GetNode().GetAllInChildren<TutorialHighlightableItem>(),
                               &TutorialHighlightableItem::Points);
}

/// Everything on the screen that the player reads or taps, but for what covers the whole screen, as a dialog's
/// backdrop does, and for what lies under `except`; with `world`, the buttons of the world as well, such as the level
/// signs, where no dialog covers them.
std::vector<Rect> ReadOrTapped(const Rect& screen, const Node& except, bool world) {
    std::vector<Rect> found;
    const auto take = [&](const Node& node) {
        if (node.IsInside(except)) return;
        const Rect area = node.Transform() * node.Bounds();
        if (!area.IsEmpty() && !area.Contains(screen.Grown({-Gap, -Gap}))) found.push_back(area);
    };
    const Affine view = Camera::ViewOf(Space::World);
    for (const Button* button : FindAll<Button>()) {
        const Node& node = button->GetNode();
        if (node.GetSpace() == Space::Screen)
            take(node);
        else if (world && node.GetSpace() == Space::World)
            found.push_back(view * (node.Transform() * node.Bounds()));
    }
    for (const Label* label : FindAll<Label>())
        if (label->IsEnabled() && !label->Text().empty() && label->GetNode().GetSpace() == Space::Screen)
            take(label->GetNode());
    return found;
}

/// What the pieces under the node draw, on the screen.
Rect DrawnRect(const Node& node) {
    Rect rect;
    for (const Image* image : node.GetAllInChildren<Image>()) {
        const Rect drawn = image->GetNode().Transform() * image->Area();
        rect = rect.IsEmpty() ? drawn : rect.Union(drawn);
    }
    return rect;
}

/// What the bonus helicopter takes of the screen, from where it is to where it waits for a tap, while it is out.
std::optional<Rect> HelicopterWay() {
    const auto* helicopter = Find<HelicopterController>();
    const auto waitsAt = helicopter ? helicopter->WaitingPlace() : std::nullopt;
    const auto* area = waitsAt ? helicopter->GetNode().Get<TapArea>() : nullptr;
    if (!area || !area->HitArea()) return std::nullopt;
    const Node& node = area->GetNode();
    const Affine view = Camera::ViewOf(node.GetSpace());
    const Rect now = view * (node.Transform() * *area->HitArea());
    const glm::vec2 ahead = view * *waitsAt - view * node.Position();
    return now.Union({now.min + ahead, now.max + ahead});
}

} // namespace

void BossInfo::OnCreated() {
    for (const auto& piece : {_bigCloud, _medCloud, _minCloud}) piece->alpha = 0;
    _home = GetNode().At();
    Context::TutorialModule().InjectBossInfoComponent(this);
}

void BossInfo::OnLateFrame() { Refresh(); }

void BossInfo::Refresh() {
    // Nothing of his shows until he has something to say.
    if (!Speaks() && _stance == Stance::Silent) return;
    const auto* dialogs = Find<VorsaDialogsContainer>();
    Dialog* top = dialogs ? dialogs->TopDialog() : nullptr;
    if (_clearing && top) {
        // Over a dialog the old word goes at once, before he moves.
        _clearing = false;
        Take(Stance::Silent, true);
    }
    const Stance stance = Place(Wanted(top), top ? dialogs : nullptr);
    // Over a dialog he is out of its way at once, rather than fading over it.
    if (!_clearing && stance != _stance) Take(stance, top != nullptr);
}

BossInfo::Stance BossInfo::Wanted(const Dialog* top) const {
    // A card is there until the player answers it, and his word stands for the whole step: the card goes first,
    // whichever came first.
    if (!Speaks() || Find<SpeakerPanel>()) return Stance::Silent;
    return top && !PointsForTheStep(*top) ? Stance::Folded : Stance::Speaking;
}

BossInfo::Stance BossInfo::Place(Stance wanted, const VorsaDialogsContainer* dialogs) {
    Node& cloud = GetNode();
    std::optional<Rect> inTheWay;
    if (dialogs) {
        cloud.order = OverDialogs;
        inTheWay = DialogsRect(*dialogs);
    } else {
        cloud.order.reset();
        // The helicopter waits for its tap beneath his cloud, and a menu of the screen may open where he stands: he
        // waits folded, out of their way, until they have gone.
        inTheWay = HelicopterWay();
        const bool crowded = inTheWay ? inTheWay->Overlaps(_homeArea) : CoversTheScreen(_homeArea);
        if (!crowded) {
            cloud.SetAt(_home);
            _homeArea = DrawnRect(cloud);
            return wanted;
        }
        if (!inTheWay) inTheWay = _homeArea;
        if (wanted == Stance::Speaking) wanted = Stance::Folded;
    }
    if (wanted == Stance::Speaking) cloud.SetLocalPosition(PlaceBeside(*inTheWay));
    if (wanted != Stance::Folded) return wanted;
    // Where he waits is looked for again only once something has come over it, and then not at every frame.
    const auto stillFree = [&] {
        const Rect face = DrawnRect(_minCloud->GetNode()).Grown({Gap / 2, Gap / 2});
        const Rect screen = cloud.Parent()->Transform() * cloud.Parent()->Bounds();
        return screen.Contains(face) && !face.Overlaps(*inTheWay) &&
               std::ranges::none_of(ReadOrTapped(screen, cloud, !dialogs),
                                    [&](const Rect& each) { return each.Overlaps(face); });
    };
    if (_stance == Stance::Folded && stillFree()) return Stance::Folded;
    if (_searchPause > 0) {
        --_searchPause;
        return Stance::Silent;
    }
    if (const auto at = PlaceFolded(*inTheWay, !dialogs)) {
        cloud.SetLocalPosition(*at);
        return Stance::Folded;
    }
    _searchPause = SearchPauseFrames;
    return Stance::Silent;
}

bool BossInfo::CoversTheScreen(const Rect& area) const {
    const Node& screen = *GetNode().Parent();
    return std::ranges::any_of(ReadOrTapped(screen.Transform() * screen.Bounds(), GetNode(), false),
                               [&](const Rect& each) { return each.Overlaps(area); });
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

std::optional<glm::vec2> BossInfo::PlaceFolded(const Rect& inTheWay, bool overWorld) const {
    const Node& cloud = GetNode();
    const Node& screen = *cloud.Parent();
    const Rect area = screen.Transform() * screen.Bounds();
    const Rect face = DrawnRect(_minCloud->GetNode());
    const glm::vec2 offset = face.Center() - cloud.Position();
    const glm::vec2 size = face.Size() + 2 * Gap;
    const std::vector<Rect> taken = ReadOrTapped(area, cloud, overWorld);
    // Row by row from the top, each from the right, where he stands when nothing is shown.
    for (float y = area.max.y - size.y / 2; y >= area.min.y + size.y / 2; y -= SearchStep)
        for (float x = area.max.x - size.x / 2; x >= area.min.x + size.x / 2; x -= SearchStep) {
            const Rect spot = Rect::Around({x, y}, size);
            if (spot.Overlaps(inTheWay) ||
                std::ranges::any_of(taken, [&](const Rect& each) { return each.Overlaps(spot); }))
                continue;
            return screen.Transform().Inverse() * (glm::vec2(x, y) - offset);
        }
    return std::nullopt;
}

void BossInfo::OnDestroyed() {
    if (Speaks()) PointerTurn::SetBossSpeaking(false);
}

void BossInfo::MarkInfo(std::string messageKey) {
    _messageKey = std::move(messageKey);
    PointerTurn::SetBossSpeaking(true);
    _clearing = true;
    Disable().OnComplete([this] {
        _clearing = false;
        _stance = Stance::Silent;
    });
}

void BossInfo::RemoveInfo() {
    _messageKey.clear();
    PointerTurn::SetBossSpeaking(false);
    _clearing = false;
    _stance = Stance::Silent;
    Disable();
}

void BossInfo::Take(Stance stance, bool atOnce) {
    const Stance was = std::exchange(_stance, stance);
    if (_facePuff) _facePuff->SetActive(stance != Stance::Folded);
    const auto hide = [](Group& piece) {
        Tweens::Kill(piece);
        piece.alpha = 0;
    };
    switch (stance) {
    case Stance::Speaking: Enable(); break;
    case Stance::Silent:
        if (!atOnce) {
            Disable();
            break;
        }
        for (Group* piece : {_bigCloud.Get(), _medCloud.Get(), _minCloud.Get()}) hide(*piece);
        break;
    case Stance::Folded:
        // He has just moved there: his face comes up in its new place, and the cloud is gone at once.
        hide(*_bigCloud);
        hide(*_medCloud);
        if (was == Stance::Speaking) hide(*_minCloud);
        Fade(*_minCloud, 1, 0);
        break;
    }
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
