/*
 * Names the messages and bundle entries through which the game and the tutorial talk, so that
 * sender and listener can share a constant instead of a literal. TutorialDelegates subscribes to
 * one of these keys at a time and, for most kinds of step, tests an entry of the bundle before it
 * ends the step.
 */
#pragma once

/// The messages with which the game reports to the tutorial, and the tutorial to the game.
namespace Vorsa::TutorialMessageKeys {

inline constexpr char TutorialComplete[] = "TutorialMessageKeys.TutorialComplete";
// Ends a ComicsWatched step if the ComicsType entry equals the step's comicsType.
inline constexpr char TutorialComicsShownKey[] = "TutorialMessageKeys.TutorialComicsShownKey";
// Its StageNumber is read as an int, while the interaction, work and upgrade messages have theirs
// read as int64_t.
inline constexpr char TutorialStagePurchased[] = "TutorialMessageKeys.TutorialStagePurchased";
inline constexpr char TutorialRobberyInteracted[] = "TutorialMessageKeys.TutorialRobberyInteracted";
inline constexpr char TutorialCollectorInteracted[] = "TutorialMessageKeys.TutorialCollectorInteracted";
inline constexpr char TutorialDeliveryInteracted[] = "TutorialMessageKeys.TutorialDeliveryInteracted";
inline constexpr char TutorialRobberyWorkComplete[] = "TutorialMessageKeys.TutorialRobberyWorkComplete";
inline constexpr char TutorialCollectingWorkComplete[] = "TutorialMessageKeys.TutorialCollectingWorkComplete";
inline constexpr char TutorialDeliveringWorkComplete[] = "TutorialMessageKeys.TutorialDeliveringWorkComplete";
// Ends a DialogOpen step if ClassName is among the step's targetDialogTypes.
inline constexpr char TutorialDialogOpen[] = "TutorialMessageKeys.TutorialDialogOpen";
// Ends a StageUpgrade step for any floor when the step asks for AnyWorkplace, and otherwise only
// for its own.
inline constexpr char TutorialStageUpgraded[] = "TutorialMessageKeys.TutorialStageUpgraded";
inline constexpr char TutorialBonusesDialogShowed[] = "TutorialMessageKeys.TutorialBonusesDialogShowed";
inline constexpr char TutorialChestDialogShowed[] = "TutorialMessageKeys.TutorialChestDialogShowed";
inline constexpr char TutorialTasksDialogShowed[] = "TutorialMessageKeys.TutorialTasksDialogShowed";
inline constexpr char TutorialApplyBoostBonus[] = "TutorialMessageKeys.TutorialApplyBoostBonus";
inline constexpr char TutorialApplyChest[] = "TutorialMessageKeys.TutorialApplyChest";
// The three helper keys are matched without a look at the bundle, so the key alone decides.
inline constexpr char HelperActivationRobberySnoop[] = "TutorialMessageKeys.HelperActivationRobberySnoop";
inline constexpr char HelperActivatioLift[] = "TutorialMessageKeys.HelperActivatioLift";
inline constexpr char HelperActivationBully[] = "TutorialMessageKeys.HelperActivationBully";

} // namespace Vorsa::TutorialMessageKeys

/// What those messages carry.
namespace Vorsa::TutorialBundleKeys {

inline constexpr char TutorialID[] = "TutorialBundleKeys.TutorialID";   ///< a TUTOR_NAME_ID
inline constexpr char ComicsType[] = "TutorialBundleKeys.ComicsType";   ///< a ComicsType
inline constexpr char StageNumber[] = "TutorialBundleKeys.StageNumber"; ///< a workplace's number
inline constexpr char ClassName[] = "TutorialBundleKeys.ClassName";     ///< a dialog's class

} // namespace Vorsa::TutorialBundleKeys
