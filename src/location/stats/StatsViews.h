#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class LocalizedText;
class ManagerCard;
class ManagersViewSetup;
struct Manager;
struct Workplace;
struct WorkplaceSetup;
struct WorkplacesViewSetup;

/// The head of one stage of the money's road in the statistics.
class StatsTitleView : public Component {
public:
    virtual void Setup(const std::string& titleKey, const std::string& incomeKey, double incomePerSecond);

private:
    Ref<LocalizedText> _titleText;
    Ref<LocalizedText> _incomeText;
    Ref<LocalizedText> _incomePerSecondText;
    BOOST_DESCRIBE_CLASS(StatsTitleView, (Component), (), (), (_titleText, _incomeText, _incomePerSecondText))
};

/// A workplace's level and its manager, or a note that it has none.
class WorkplaceStatsView : public Component {
public:
    /// Comes before `Setup`.
    void Init(const WorkplacesViewSetup& workplacesViewSetup, const ManagersViewSetup& managersViewSetup);
    virtual void Setup(const WorkplaceSetup& setup, Workplace& workplace, const Manager* manager);

protected:
    const WorkplacesViewSetup* _workplacesViewSetup = nullptr;

private:
    const ManagersViewSetup* _managersViewSetup = nullptr;
    Ref<LocalizedText> _workplaceLevel;
    Ref<ManagerCard> _managerInfoParent;
    Ref<Node> _noManagerText;
    BOOST_DESCRIBE_CLASS(WorkplaceStatsView, (Component), (), (), (_workplaceLevel, _managerInfoParent, _noManagerText))
};

class DeliveringStatsView : public WorkplaceStatsView {
    BOOST_DESCRIBE_CLASS(DeliveringStatsView, (WorkplaceStatsView), (), (), ())
};

class CollectingStatsView : public WorkplaceStatsView {
    BOOST_DESCRIBE_CLASS(CollectingStatsView, (WorkplaceStatsView), (), (), ())
};

/// A floor also shows its number and its own income.
class RobberyStatsView : public WorkplaceStatsView {
public:
    void Setup(const WorkplaceSetup& setup, Workplace& workplace, const Manager* manager) override;

private:
    Ref<LocalizedText> _numberText;
    Ref<LocalizedText> _incomeText;
    BOOST_DESCRIBE_CLASS(RobberyStatsView, (WorkplaceStatsView), (), (), (_numberText, _incomeText))
};

} // namespace Vorsa
