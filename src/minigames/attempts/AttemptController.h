#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class AdsViewController;
class Button;
class LocalizedText;

/// Counts the free starts of one mini-game for the current UTC day and shows how many are left. The day is looked at
/// only when the component is enabled.
class AttemptController : public Component {
public:
    /// The names are part of the stored keys.
    enum class MiniGameType { NONE, RUNNER, ESCAPE, FLY_OR_DIE };
    BOOST_DESCRIBE_NESTED_ENUM(MiniGameType, NONE, RUNNER, ESCAPE, FLY_OR_DIE)

    /// May be negative.
    int64_t GetAttemptsLeft() const { return _maxAttempts - _attempts; }
    void UseAttempt();

    /// Whether the scene is being left or reloaded. A start or restart would then waste an attempt: ignore it.
    static bool IsLeaving();
    /// Asks a player who has no attempts left whether to watch an advert for one.
    static void OfferAdvert(std::function<void()> accepted, std::function<void()> declined = {});

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void UpdateAttemptsCount();
    void UpdateView();
    void OnVideoStateChanged(bool /*available*/) { UpdateView(); }
    std::string Key(std::string_view prefix) const;

    int _maxAttempts = 3;
    MiniGameType _miniGameType = MiniGameType::NONE;
    std::vector<Ref<LocalizedText>> _attemptsTexts;
    std::vector<Ref<AdsViewController>> _adsImages;
    std::vector<Ref<Button>> _buttons;
    int64_t _attempts = 0;

    BOOST_DESCRIBE_CLASS(AttemptController, (Component), (), (),
                         (_maxAttempts, _miniGameType, _attemptsTexts, _adsImages, _buttons))
};

} // namespace Vorsa
