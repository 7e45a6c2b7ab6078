/*
 * Connects each control to what it changes when the dialog starts. The volume and reminder
 * controls are first filled from the preferences, and their handlers then write each change back,
 * so there is no separate step to confirm. Cloud, sign-in and page buttons hand over to other
 * services, and the language buttons refresh the texts in place.
 */
#include "ui/settings/SettingsDialog.h"

#include "core/Context.h"
#include "core/audio/AudioMixerController.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/services/AnalyticsUtils.h"
#include "core/services/Pages.h"
#include "core/services/ServicesHelper.h"
#include "core/startup/UserConsentManager.h"
#include "engine/render/Label.h"
#include "engine/scene/Find.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "location/bonuses/BonusesDialog.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/localization/LocaleHelper.h"
#include "ui/settings/CloudActions.h"

namespace Vorsa {

namespace {

constexpr char NotificationPref[] = "notification_value";
constexpr float QuietestLevel = -38;

Preferences& Prefs() { return Platform::Current().Preferences(); }

// A level of exactly -38 is kept, while -38.5 becomes MuteLevel. Applying it twice changes
// nothing, so stored values can pass through it again.
float Audible(float volume) { return volume < QuietestLevel ? MuteLevel : volume; }

void SignIn() {
    // A player who is already signed in gets a notice instead of a second sign-in.
    if (Context::ServicesHelper().IsAuthenticated())
        VorsaDialogsContainer::Current().ShowOneButtonDialog("services_error_title",
                                                             "services_already_connected_message");
    else
        Context::ServicesHelper().Authenticate();
}

void ShowPrivacy() {
    UserConsentManager::Instance().ShowGdprWithoutConsent();
    // The consent step has no window on this platform, so the button would otherwise seem dead.
    VorsaDialogsContainer::Current().ShowOneButtonDialog("SettingsDialog_privacy", "SettingsDialog_privacy_message");
}

} // namespace

void SettingsDialog::OnStart() {
    Dialog::OnStart();
    ConnectVolumes();
    ConnectNotifications();
    ConnectPages();
    _saveButton->Clicked.Add(this, CloudActions::SaveGame);
    // Loading from here stores the consent after a success, whatever it was before;
    // ResolveSavesDialog passes on the stored answer instead.
    _loadButton->Clicked.Add(this, [this] { CloudActions::LoadGame(*this, true); });
    _servicesButton->Clicked.Add(this, SignIn);
    _gdprText->Clicked.Add(this, ShowPrivacy);
    _nextLocaleButton->Clicked.Add(this, [this] { UpdateLanguage(Context::LocaleHelper().GetNextLocaleKey()); });
    _prevLocaleButton->Clicked.Add(this, [this] { UpdateLanguage(Context::LocaleHelper().GetPrevLocaleKey()); });
}

void SettingsDialog::Show(Node& parentTransform) {
    Dialog::Show(parentTransform);
    // The base shows the dialog first, so that Hide closes one that is already open.
    if (Find<BonusesDialog>()) Hide();
}

void SettingsDialog::ConnectVolumes() {
    // Both values are set before the handlers are added, so filling the sliders does not run them
    // and write the preferences again.
    _musicVolume->SetValue(Audible(Prefs().GetFloat(AudioMixerController::MusicVolumePref)));
    _SFxVolume->SetValue(Audible(Prefs().GetFloat(AudioMixerController::SfxVolumePref)));
    _musicVolume->Changed.Add(this, ChangeMusicVolume);
    _SFxVolume->Changed.Add(this, ChangeSFxVolume);
}

void SettingsDialog::ConnectNotifications() {
    // Without a stored choice reminders count as on, and that default is written down at once.
    if (!Prefs().HasKey(NotificationPref)) Prefs().SetInt(NotificationPref, 1);
    // The toggle is set before the text is built, because UpdateNotificationText reads the toggle
    // and not the preference.
    _notificationToggle->SetOn(Prefs().GetInt(NotificationPref) == 1);
    UpdateNotificationText();
    _notificationToggle->Changed.Add(this, [this](bool on) {
        Prefs().SetInt(NotificationPref, on ? 1 : 0);
        UpdateNotificationText();
    });
}

void SettingsDialog::ConnectPages() {
    _feedbackButton->Clicked.Add(this, [this] {
        Platform::Current().Desktop().OpenUrl(_pages->Store);
        AnalyticsUtils::SendRateOpened();
    });
    const auto connect = [this](Button& button, const std::string& address, const char* message) {
        // The handler outlives this call, so it copies the address. Of the message it keeps only
        // the pointer, which must therefore point to a lasting constant.
        button.Clicked.Add(this, [address, message] {
            Platform::Current().Desktop().OpenUrl(address);
            Messenger::Broadcast(message);
        });
    };
    connect(*_vkButton, _pages->Vk, MessageKeys::VkPageOpened);
    connect(*_instaButton, _pages->Instagram, MessageKeys::InstPageOpened);
    connect(*_youtubeButton, _pages->Youtube, MessageKeys::YoutubePageOpened);
    connect(*_facebookButton, _pages->Facebook, MessageKeys::FbPageOpened);
}

void SettingsDialog::ChangeMusicVolume(float volume) {
    Context::AudioMixerController().SetMixerGroupVolume(MasterMixerGroup::MUSIC, Audible(volume));
    // The limited level is what gets stored: -40 mutes the group and saves MuteLevel, so the next
    // opening shows mute too.
    Prefs().SetFloat(AudioMixerController::MusicVolumePref, Audible(volume));
}

void SettingsDialog::ChangeSFxVolume(float volume) {
    // One slider drives both effect groups; button clicks play in SFXCONST, so leaving it out
    // would keep them at their old volume.
    for (const MasterMixerGroup group : {MasterMixerGroup::SFX, MasterMixerGroup::SFXCONST})
        Context::AudioMixerController().SetMixerGroupVolume(group, Audible(volume));
    Prefs().SetFloat(AudioMixerController::SfxVolumePref, Audible(volume));
}

void SettingsDialog::OnServicesActionCompleted(bool success) {
    // A success passes without a message.
    if (!success)
        VorsaDialogsContainer::Current().ShowOneButtonDialog("services_error_title", "services_error_message");
}

void SettingsDialog::UpdateLanguage(const std::string& localeKey) {
    // The locale changes before the broadcast, so that listeners already read texts in the new
    // language.
    Context::LocaleHelper().SetLocale(localeKey);
    Messenger::Broadcast(MessageKeys::LocalizationChanged);
    UpdateTexts();
}

void SettingsDialog::UpdateTexts() {
    LocalizedText::ReloadAll();
    // This label is put together in code from two texts, so it is rebuilt separately after the
    // reload.
    UpdateNotificationText();
}

void SettingsDialog::UpdateNotificationText() {
    const LocaleHelper& texts = Context::LocaleHelper();
    _notificationText->SetText(texts.GetText("Notifications") + " " +
                               texts.GetText(_notificationToggle->IsOn() ? "shorts_for_on" : "shorts_for_off"));
}

} // namespace Vorsa
