/*
 * Hands the registry the game's basic types, from the context and saving to sound, adverts and
 * localization. It is the first list that `RegisterGameTypes` runs, and it keeps no state: the
 * types are template arguments and the results go to the registry passed in. A type that is
 * renamed in its header but not here stops the build.
 */
#include "app/GameTypes.h"
#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/adverts/AdsViewController.h"
#include "core/adverts/HouseAdvertPresenter.h"
#include "core/adverts/HouseAdvertView.h"
#include "core/adverts/InterstitialButton.h"
#include "core/audio/AudioMixerController.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/PointAudioSource.h"
#include "core/audio/SoundPlayer.h"
#include "core/cloud/SavingHelper.h"
#include "core/data/DataHelper.h"
#include "core/notifications/NotificationScheduler.h"
#include "core/scenes/DelayedCallback.h"
#include "core/scenes/SceneData.h"
#include "core/scenes/SceneObject.h"
#include "core/scenes/TimeRewindController.h"
#include "core/services/AnalyticsHelper.h"
#include "core/services/Pages.h"
#include "core/services/ServicesHelper.h"
#include "core/startup/GameController.h"
#include "core/startup/LogoController.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "progression/profile/AchievementView.h"
#include "progression/profile/LeaderboardView.h"
#include "ui/localization/LocaleHelper.h"
#include "ui/localization/LocalizedImage.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void AddCoreTypes(TypeRegistry& types) {
    types.Add<Context, DataHelper, SavingHelper, AnalyticsHelper, ServicesHelper, NotificationScheduler>();
    types.Add<LogoController, GameController, SceneData, SceneObject, DelayedCallback, TimeRewindController>();
    types.Add<AudioMixerController, MusicPlayer, SoundPlayer, PointAudioSource>();
    types.Add<AdsHelper, AdsViewController, InterstitialButton, HouseAdvertPresenter, HouseAdvertView>();
    types.Add<AchievementView, LeaderboardView>();
    // Declared under `ui/localization` but registered from this list. `AddInterfaceTypes` includes
    // `LocalizedImage.h` too and does not name the type, so an entry taken out here is not made
    // good there.
    types.Add<LocaleHelper, LocalizedText, LocalizedImage>();
}

} // namespace Vorsa
