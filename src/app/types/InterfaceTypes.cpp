/*
 * Registers the shared interface types: dialogs, count choosers, counters, lists, motion effects,
 * screen fitting and small widgets. The calls are grouped roughly by folder under `ui`, and the
 * lists for locations and minigames include some of the same headers without naming those types
 * again. `RegisterGameTypes` runs this second, and the whole set is in the registry before scene 0
 * is asked for.
 */
#include "app/GameTypes.h"
#include "core/services/Pages.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/chooser/ChooseCountDialog.h"
#include "ui/chooser/ChooseCountView.h"
#include "ui/chooser/Keyboard.h"
#include "ui/chooser/KeyboardChooseCountView.h"
#include "ui/counters/CountdownTimer.h"
#include "ui/counters/CounterText.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogExtras.h"
#include "ui/dialogs/DialogSource.h"
#include "ui/dialogs/DialogsContainer.h"
#include "ui/dialogs/ScreenCard.h"
#include "ui/dialogs/ThreeButtonDialog.h"
#include "ui/dialogs/Toast.h"
#include "ui/dialogs/ViewVideoDialogController.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/lists/ListView.h"
#include "ui/lists/OptimizedTypedListView.h"
#include "ui/lists/TypedListView.h"
#include "ui/localization/LocalizedImage.h"
#include "ui/motion/IncomeMoneyEffectController.h"
#include "ui/motion/LightEffects.h"
#include "ui/motion/MovingSceneObject.h"
#include "ui/motion/PopIn.h"
#include "ui/motion/Rotator.h"
#include "ui/motion/ScalingSceneObject.h"
#include "ui/motion/SkeletonRandomizer.h"
#include "ui/motion/YoYoEffect.h"
#include "ui/screen/ScreenFitting.h"
#include "ui/settings/ResolveSavesDialog.h"
#include "ui/settings/SelectLanguageDialog.h"
#include "ui/settings/SettingsDialog.h"
#include "ui/widgets/ClickSounds.h"
#include "ui/widgets/CustomUiSlider.h"
#include "ui/widgets/HiddenWhileBlank.h"
#include "ui/widgets/ItemsSlider.h"
#include "ui/widgets/OpaqueClickButton.h"
#include "ui/widgets/Physics2DClickDetector.h"
#include "ui/widgets/ResizeProgressBar.h"
#include "ui/widgets/ScaleTouchButton.h"
#include "ui/widgets/StaysInColour.h"
#include "ui/widgets/Tint2DButton.h"
#include "ui/widgets/ToggleButton.h"
#include "ui/widgets/ViewVideoButton.h"

namespace Vorsa {

void AddInterfaceTypes(TypeRegistry& types) {
    // `DialogSound`, `InterstitialDialog` and the two dialog sources have no header of their own
    // name; they come in through the shared dialog headers.
    types.Add<Dialog, DialogSound, InterstitialDialog, OptimizedDialogSource, TemplateDialogSource, DialogsContainer,
              ScreenCard, ThreeButtonDialog, Toast, ViewVideoDialogController, VorsaDialogsContainer>();
    types.Add<ResolveSavesDialog, SelectLanguageDialog, SettingsDialog>();
    types.Add<ChooseCountDialog, ChooseCountView, Keyboard, KeyboardChooseCountView>();
    types.Add<CountdownTimer, CounterText, DoubleCounterText>();
    // The names stand bare, without template arguments, and that compiles only because
    // `TypedListView` and `OptimizedTypedListView` are ordinary classes. Were one made a class
    // template, this line would have to name each filled-in form.
    types.Add<ListView, OptimizedTypedListView, TypedListView>();
    types.Add<IncomeMoneyEffectController, LaserController, LaserMaterialController, LightWeaponsController,
              MovingSceneObject, PopIn, Rotator, ScalingSceneObject, SkeletonRandomizer, YoYoEffect>();
    // These four have no header of their own name either; `ui/screen/ScreenFitting.h` is the
    // header to read for them.
    types.Add<CamResizer, MapCamResizer, CanvasResizer, SafeAreaTopResizer>();
    // The toggle buttons are listed one by one because `Add` sees only its template arguments: a
    // new variant in `ToggleButton.h` does not reach the registry until it is named here.
    types.Add<ClickSounds, CustomUiSlider, HiddenWhileBlank, ItemsSlider, OpaqueClickButton, Physics2DClickDetector,
              ResizeProgressBar, ScaleTouchButton, StaysInColour, Tint2DButton, CrossToggleButton,
              SpriteSwapToggleButton, ToggleGroupButtonRichTextActivator, ViewVideoButton>();
}

} // namespace Vorsa
