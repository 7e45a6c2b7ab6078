#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Vorsa {

class Group;
class LocalizedText;

/// The boss's speech cloud, which tells the player what the current step asks for. It stands on the screen, above the
/// world and beneath the dialogs; while a dialog is shown it moves where the dialog leaves it room, above the dialog.
class BossInfo : public Component {
public:
    /// Clears the cloud and builds it up again with that text.
    void MarkInfo(std::string messageKey);
    void RemoveInfo();
    bool Speaks() const { return !_messageKey.empty(); }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnLateFrame() override;
    /// Where the cloud's rectangle fits next to what the dialog takes of the screen, above it or else below it, else at
    /// the screen's top.
    glm::vec2 PlaceBeside(const Rect& dialog) const;
    void Enable();
    /// Gives the last of the fades.
    Tween Disable();
    Tween Fade(Group& piece, float alpha, int place) const;

    /// The big cloud holds the text, and the small one the boss's face.
    Ref<Group> _bigCloud;
    Ref<Group> _medCloud;
    Ref<Group> _minCloud;
    Ref<LocalizedText> _info;
    /// Multiplies every duration.
    float _animationSpeedScale = 1;
    std::string _messageKey;
    /// Where it stands while no dialog is shown.
    glm::vec2 _home{0};
    BOOST_DESCRIBE_CLASS(BossInfo, (Component), (), (), (_bigCloud, _medCloud, _minCloud, _info, _animationSpeedScale))
};

} // namespace Vorsa
