#pragma once

#include "engine/content/Config.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "story/comics/ComicsType.h"

#include <map>

namespace Vorsa {

class Bundle;
class ComicsController;
struct BonusesSetup;

/// Tells the story in a location or on the map: decides which strip is due, and what follows each one's end.
class ComicsesController : public Component {
public:
    /// Shows a strip, seen before or not. While another is on screen the request is dropped.
    void PresentComics(ComicsType type);
    /// Enters the opening story at its last strip.
    void ShowStartComics();
    bool IsShowing() const { return static_cast<bool>(_currentComics); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;
    void OnRobberyPurchased(const Bundle& message);
    void OnComicsContinue(ComicsType type);
    void HideCurrentComics();
    void ShowIfUnseen(ComicsType type);
    void ShowDecisionDialog(ComicsType next);
    /// Pays the prize of a strip that was left before the prize was collected.
    void CheckComicsRewards() const;

    std::map<ComicsType, Template> _comicses;
    Config<BonusesSetup> _bonusesSetup;
    Ref<ComicsController> _currentComics;
    BOOST_DESCRIBE_CLASS(ComicsesController, (Component), (), (), (_comicses, _bonusesSetup))
};

} // namespace Vorsa
