/*
 * Lets the governor announce removed locks and, on the map, prepares an introduction to a side
 * game. Lock messages and dialog counts both feed it: news that arrives under an open dialog is
 * held back and replayed when the count falls to zero. Map hints come from a table and are marked
 * in saved data as they are chosen. The two kinds of speech share the one panel and its one
 * action.
 */
#include "story/hints/GovernorTutorialController.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/Bundle.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "engine/scene/Find.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "location/map/LoadSceneButton.h"
#include "location/map/LocationButton.h"
#include "story/locks/LockUtils.h"
#include "story/pointers/TutorialArrow.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

namespace {

struct MapHint {
    const char* flag;
    LockType lock;
    const char* textKey;
    const char* scene;
};

// Order is priority: the first row that is unlocked and not yet flagged wins.
constexpr MapHint MapHints[] = {
    {"GovernorTutorialController_governor_escape_tutorial", LockType::EscapeGame, "governor_escape_tutorial_text",
     "Escape"},
    {"GovernorTutorialController_governor_runner_tutorial", LockType::Runner, "governor_runner_tutorial_text",
     "RunnerScene"},
    {"GovernorTutorialController_governor_fly_or_die_tutorial", LockType::FlyOrDieGame,
     "governor_fly_or_die_tutorial_text", "FlyOrDieScene"},
};

void GoToMap() {
    Node* button = FindWithTag("LocationButton");
    if (!button) return;
    button->Require<LoadSceneButton>().LoadMapScene();
    if (auto* hand = button->GetInChildren<TutorialArrow>()) hand->DisableClickHand();
}

} // namespace

void GovernorTutorialController::OnCreated() {
    SpeakerPanel::OnCreated();
    Messenger::AddListener(MessageKeys::LockRemoved, this, [this](const Bundle& message) {
        OnLockRemoved(message.Get<LockType>(MessageKeys::LockTypeValue));
    });
}

void GovernorTutorialController::OnStart() {
    if (auto* dialogs = Find<VorsaDialogsContainer>())
        dialogs->AddCountChangeListener(this, [this](int count) { OnDialogsCountChanged(count); });
    // With a hint prepared the panel is left on, as Prepare does not switch it; otherwise it goes
    // off until there is news.
    if (!ChooseMapHint()) GetNode().SetActive(false);
}

void GovernorTutorialController::OnDialogsCountChanged(int count) {
    // Must be stored before the held news is replayed, because OnLockRemoved reads it and would
    // hold the news back again.
    _dialogsCount = count;
    if (count != 0) return;
    if (_heldBack) OnLockRemoved(*_heldBack);
    ChooseMapHint();
}

void GovernorTutorialController::OnLockRemoved(LockType lock) {
    // News of the city is spoken even over an open dialog. For other locks a later one replaces
    // the one held, so a single piece of news waits at most.
    if (_dialogsCount > 0 && lock != LockType::CityScene) {
        _heldBack = lock;
        return;
    }
    // Without this the same news would be spoken again each time the last dialog closes.
    _heldBack.reset();
    switch (lock) {
    case LockType::Runner:
    case LockType::WantedPersons:
    case LockType::EscapeGame:
    case LockType::FlyOrDieGame: return Say("governor_location_unlocked_tutorial_text");
    case LockType::CityScene: return Say("governor_city_location_unlocked_tutorial_text", GoToMap);
    default: return;
    }
}

bool GovernorTutorialController::ChooseMapHint() {
    if (PerRun<Scenes>().Current() != "MapScene") return false;
    DataHelper& data = Context::DataHelper();
    for (const MapHint& hint : MapHints) {
        // If the escape game is already flagged and the runner is still locked, both rows are
        // skipped and the third is tried.
        if (data.GetLong(hint.flag) != 0 || !LockUtils::IsAvailable(hint.lock)) continue;
        // Counted as given when prepared, not when the button is tapped, so putting the panel away
        // does not bring the hint back.
        data.SetLong(hint.flag, 1);
        // Captures a pointer to a string literal from the table, which outlives the panel, so it
        // is still valid when the button is tapped later.
        Prepare(hint.textKey, [scene = hint.scene] {
            if (auto* marker = LocationButton::ForScene(scene)) marker->StartLoadLevel();
        });
        return true;
    }
    return false;
}

} // namespace Vorsa
