#include "app/GameTypes.h"
#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/adverts/AdsViewController.h"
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
#include "core/services/ServicesHelper.h"
#include "core/startup/GameController.h"
#include "core/startup/LogoController.h"
#include "engine/content/TypeRegistry.h"
#include "ui/localization/LocaleHelper.h"
#include "ui/localization/LocalizedImage.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void AddCoreTypes(TypeRegistry& types) {
    types.Add<Context, DataHelper, LocaleHelper, LocalizedText, LocalizedImage, AudioMixerController, MusicPlayer,
              SoundPlayer, PointAudioSource, SceneData, SceneObject, DelayedCallback, TimeRewindController, AdsHelper,
              AdsViewController, InterstitialButton, AnalyticsHelper, ServicesHelper, SavingHelper,
              NotificationScheduler, GameController, LogoController>();
}

} // namespace Vorsa
