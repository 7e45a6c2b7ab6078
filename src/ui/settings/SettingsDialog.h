#pragma once

#include "engine/content/Config.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

class Label;
class Slider;
class Toggle;
struct Pages;

/// Volumes, reminders, language, the cloud copy, signing in and the game's pages. Every change is stored at once.
class SettingsDialog : public Dialog {
public:
    /// It never stays open over the bonuses dialog.
    void Show(Node& parentTransform) override;

    /// In decibels; below -38 is mute.
    static void ChangeMusicVolume(float volume);
    static void ChangeSFxVolume(float volume);
    static void OnServicesActionCompleted(bool success);

private:
    void OnStart() override;
    void ConnectVolumes();
    void ConnectNotifications();
    void ConnectPages();
    void UpdateLanguage(const std::string& localeKey);
    void UpdateTexts();
    void UpdateNotificationText();

    Config<Pages> _pages;
    Ref<Slider> _musicVolume;
    Ref<Slider> _SFxVolume;
    Ref<Button> _saveButton;
    Ref<Button> _loadButton;
    Ref<Button> _servicesButton;
    Ref<Button> _feedbackButton;
    Ref<Button> _vkButton;
    Ref<Button> _instaButton;
    Ref<Button> _youtubeButton;
    Ref<Button> _facebookButton;
    Ref<Button> _nextLocaleButton;
    Ref<Button> _prevLocaleButton;
    Ref<Toggle> _notificationToggle;
    Ref<Label> _notificationText;
    Ref<Button> _gdprText;
    BOOST_DESCRIBE_CLASS(SettingsDialog, (Dialog), (), (),
                         (_pages, _musicVolume, _SFxVolume, _saveButton, _loadButton, _servicesButton, _feedbackButton,
                          _vkButton, _instaButton, _youtubeButton, _facebookButton, _nextLocaleButton,
                          _prevLocaleButton, _notificationToggle, _notificationText, _gdprText))
};

} // namespace Vorsa
