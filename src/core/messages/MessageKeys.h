/*
 * Gives messages, and the values that travel with them, their texts as compile-time constants in
 * two groups. `Bundle` compares a key by its characters, so a value is found by the text and not
 * by the constant's name or address. Two values in one bundle therefore need different texts, or
 * the second `Set` replaces the first. `inline` lets all source files that include the header
 * share one definition of each constant.
 */
#pragma once

/// The game's messages and the keys of what they carry. The tutorial has its own, in `TutorialMessageKeys`.
namespace Vorsa::MessageKeys {

// Messages
inline constexpr char ActiveIncomeCollected[] = "MessageKeys_active_income_collected";
inline constexpr char ActiveTimePassed[] = "MessageKeys_active_time_passed";
inline constexpr char BonusPurchased[] = "MessageKeys_bonus_purchased";
inline constexpr char BonusUsed[] = "MessageKeys_bonus_used";
inline constexpr char CapacityBoostRateChanged[] = "MessageKeys_capacity_boost_rate_changed";
inline constexpr char CapacityBoostReceived[] = "MessageKeys_capacity_boost_received";
inline constexpr char ChestOpened[] = "MessageKeys_chest_opened";
inline constexpr char CityUpgraded[] = "MessageKeys_city_upgraded";
inline constexpr char CollectorBagDropped[] = "MessageKeys_collector_bag_dropped";
inline constexpr char ComicsShown[] = "MessageKeys_comics_shown";
inline constexpr char DailyPrizeCollected[] = "MessageKeys_daily_prize_collected";
inline constexpr char DeliveryManBagDropped[] = "MessageKeys_delivery_man_bag_dropped";
inline constexpr char DetailsValueChanged[] = "MessageKeys_details_value_changed";
// The text is also the beginning of the one in `DiamondsUpdatedValue`, which adds `_value`. A
// comparison of whole texts keeps the two apart; one of beginnings would not.
inline constexpr char DiamondsUpdated[] = "MessageKeys_diamonds_updated";
inline constexpr char FarmUpgraded[] = "MessageKeys_farm_upgraded";
inline constexpr char FbPageOpened[] = "MessageKeys_fb_page_opened";
inline constexpr char InstPageOpened[] = "MessageKeys_inst_page_opened";
inline constexpr char LocationButtonPressed[] = "MessageKeys_location_button_pressed";
inline constexpr char LocationInitialized[] = "MessageKeys_location_initialized";
inline constexpr char LocationPurchased[] = "MessageKeys_location_purchased";
inline constexpr char LockRemoved[] = "MessageKeys_lock_removed";
inline constexpr char ManagerChanged[] = "MessageKeys_manager_changed";
inline constexpr char ManagerPurchased[] = "MessageKeys_manager_purchased";
inline constexpr char MinedDiamondsValueChanged[] = "MessageKeys_mined_diamonds_value_changed";
inline constexpr char MoneyUpdated[] = "MessageKeys_money_updated";
inline constexpr char OfferPurchased[] = "MessageKeys_offer_purchased";
inline constexpr char PassiveIncomeCollected[] = "MessageKeys_passive_income_collected";
inline constexpr char PoliceDroneDamaged[] = "MessageKeys_police_drone_damaged";
inline constexpr char PoliceDroneDestroyed[] = "MessageKeys_police_drone_destroyed";
inline constexpr char PremPurchaseCompleted[] = "MessageKeys_prem_purchase_completed";
inline constexpr char RobberBagDropped[] = "MessageKeys_robber_bag_dropped";
inline constexpr char RobberyPurchased[] = "MessageKeys_robbery_purchased";
inline constexpr char RouletteAppeared[] = "MessageKeys_roulette_appeared";
inline constexpr char RouletteOpened[] = "MessageKeys_roulette_opened";
inline constexpr char TaskCompleted[] = "MessageKeys_task_completed";
inline constexpr char TaskRerolled[] = "MessageKeys_task_rerolled";
inline constexpr char TasksChanged[] = "MessageKeys_tasks_changed";
inline constexpr char TutorialCompleted[] = "MessageKeys_tutorial_completed";
inline constexpr char UpgradeDiscountChanged[] = "MessageKeys_upgrade_discount_changed";
inline constexpr char UpgradePurchased[] = "MessageKeys_upgrade_purchased";
inline constexpr char VkPageOpened[] = "MessageKeys_vk_page_opened";
inline constexpr char WantedSearchCompleted[] = "MessageKeys_wanted_search_completed";
inline constexpr char WantedSearchStarted[] = "MessageKeys_wanted_search_started";
inline constexpr char YoutubePageOpened[] = "MessageKeys_youtube_page_opened";
// Here and in the next two the text is the constant's own name, without the `MessageKeys_` prefix
// of the others, so a text cannot be worked out from a name by one rule.
inline constexpr char LocalizationChanged[] = "LocalizationChanged";
inline constexpr char HelicopterStartActivity[] = "HelicopterStartActivity";
inline constexpr char RouletteBonusGifted[] = "RouletteBonusGifted";

// Values in a message's bundle
inline constexpr char ActiveIncomeValue[] = "MessageKeys_active_income_value";
// For this and the other keys of the group, the type used to set a value must be the type used to
// read it. `Set(BonusValue, 5)` holds an `int`, and `Get<int64_t>(BonusValue)` then throws.
inline constexpr char BonusValue[] = "MessageKeys_bonus_value";
// This key and `CapacityBoostTypeKey` end in `_key` where most of the group end in `_value`. With
// `CapacityBoostRateValue` they are three separate entries, which one bundle can hold side by
// side.
inline constexpr char CapacityBoostKey[] = "MessageKeys_capacity_boost_key";
inline constexpr char CapacityBoostRateValue[] = "MessageKeys_capacity_boost_rate_value";
inline constexpr char CapacityBoostTypeKey[] = "MessageKeys_capacity_boost_type_key";
inline constexpr char ChestValue[] = "MessageKeys_chest_value";
inline constexpr char ComicsTypeValue[] = "MessageKeys_comics_type_value";
inline constexpr char DailyPrizeValue[] = "MessageKeys_daily_prize_value";
// Reading a key that was not set gives the type's default, so with `Get<int64_t>` a missing change
// and a change of 0 look the same.
inline constexpr char DiamondsChangeValue[] = "MessageKeys_diamonds_change_value";
inline constexpr char DiamondsUpdatedValue[] = "MessageKeys_diamonds_updated_value";
/// A change that was announced before is repeated, only so that the counters on screen follow it.
inline constexpr char DisplayOnlyValue[] = "MessageKeys_display_only_value";
inline constexpr char DurationValue[] = "MessageKeys_duration_value";
// Where a key carries a pointer to a record, a missing key and a null pointer both read as null,
// so the reader has to test for null before using it.
inline constexpr char LocationValue[] = "MessageKeys_location_value";
inline constexpr char LockTypeValue[] = "MessageKeys_lock_type_value";
inline constexpr char ManagerValue[] = "MessageKeys_manager_value";
// Independent of `MoneyUpdatedValue`: setting one of them leaves the other missing, and neither is
// worked out from the other.
inline constexpr char MoneyChangeValue[] = "MessageKeys_money_change_value";
inline constexpr char MoneyUpdatedValue[] = "MessageKeys_money_updated_value";
inline constexpr char OfferValue[] = "MessageKeys_offer_value";
inline constexpr char PassiveIncomeValue[] = "MessageKeys_passive_income_value";
inline constexpr char PoliceDroneValue[] = "MessageKeys_police_drone_value";
// Repeats the text of `PremPurchaseCompleted` with `_value` added, but is written out by itself,
// so a change to the one text does not carry over to the other.
inline constexpr char PremPurchaseCompletedValue[] = "MessageKeys_prem_purchase_completed_value";
inline constexpr char RobberyPurchasedValue[] = "MessageKeys_robbery_purchased_value";
inline constexpr char TaskRerolledValue[] = "MessageKeys_task_rerolled_value";
inline constexpr char TaskValue[] = "MessageKeys_task_value";
inline constexpr char UpgradeDiscountValue[] = "MessageKeys_upgrade_discount_value";
inline constexpr char UpgradeInfoValue[] = "MessageKeys_upgrade_info_value";
// The one text in this group that ends in neither `_value` nor `_key`.
inline constexpr char ValueUpdateDelay[] = "MessageKeys_value_update_delay";
inline constexpr char WantedPersonValue[] = "MessageKeys_wanted_person_value";
inline constexpr char WorkplaceValue[] = "MessageKeys_workplace_value";

} // namespace Vorsa::MessageKeys
