#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <string>

namespace Vorsa {

class Dialog;
class VorsaDialogsContainer;
class Group;
class LocalizedText;

/// The boss's speech cloud, which tells the player what the current step asks for. It stands on the screen, above the
/// world and beneath the dialogs. He speaks one at a time with the characters' cards: while one is shown he waits
/// unseen. Over a dialog that points at what his word asks for he stands beside it, above it; over any other dialog
/// he waits folded, his face alone where it covers nothing to read or tap, or unseen where there is no such place, and
/// speaks again once it closes. He waits folded in the same way while the bonus helicopter comes to wait for its tap
/// beneath his cloud.
class BossInfo : public Component {
public:
    /// Clears the cloud and builds it up again with that text.
    void MarkInfo(std::string messageKey);
    void RemoveInfo();
    bool Speaks() const { return !_messageKey.empty(); }

private:
    enum class Stance { Silent, Folded, Speaking };

    void OnCreated() override;
    void OnDestroyed() override;
    void OnLateFrame() override;
    void Refresh();
    Stance Wanted(const Dialog* top) const;
    /// Moves him for the stance, out of the way of the dialogs or of the bonus helicopter, and gives the stance that he
    /// can take there.
    Stance Place(Stance wanted, const VorsaDialogsContainer* dialogs);
    /// Whether the area lies on a text or a button of the screen, but for his own.
    bool CoversTheScreen(const Rect& area) const;
    /// Where the cloud's rectangle fits next to what the dialog takes of the screen, above it or else below it, else at
    /// the screen's top.
    glm::vec2 PlaceBeside(const Rect& dialog) const;
    /// Where his face alone covers neither what is in the way nor a text or button of the screen, nor, `overWorld`, a
    /// button of the world, nearest his place at the top right; none if there is no such place.
    std::optional<glm::vec2> PlaceFolded(const Rect& inTheWay, bool overWorld) const;
    void Take(Stance stance, bool atOnce);
    void Enable();
    /// Gives the last of the fades.
    Tween Disable();
    Tween Fade(Group& piece, float alpha, int place) const;

    /// The big cloud holds the text, and the small one the boss's face.
    Ref<Group> _bigCloud;
    Ref<Group> _medCloud;
    Ref<Group> _minCloud;
    Ref<LocalizedText> _info;
    /// The little puff by his face, which leads to the cloud: off while he waits folded.
    Ref<Node> _facePuff;
    /// Multiplies every duration.
    float _animationSpeedScale = 1;
    std::string _messageKey;
    /// Where it stands while no dialog is shown.
    glm::vec2 _home{0};
    Stance _stance = Stance::Silent;
    /// While a new text waits for the old one to fade.
    bool _clearing = false;
    /// What the cloud and his face take of the screen there.
    Rect _homeArea;
    /// Frames to wait before looking again for a folded place, after none was found.
    int _searchPause = 0;
    BOOST_DESCRIBE_CLASS(BossInfo, (Component), (), (),
                         (_bigCloud, _medCloud, _minCloud, _info, _facePuff, _animationSpeedScale))
};

} // namespace Vorsa
