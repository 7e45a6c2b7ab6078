#pragma once

#include "economy/prizes/ChestType.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "progression/tasks/TasksContainer.h"

#include <functional>

namespace Vorsa {

class Button;
class CountdownTimer;
class Group;
class PrizesView;
class ResizeProgressBar;

/// The head of a daily or weekly list: the progress of all its tasks, the chest for finishing them, and the time left.
class AllTasksCompleteListItemView : public Component {
public:
    void Setup(TaskTimeSpan timeSpan, const TaskList& tasks, ChestType chestType, int64_t startTime);
    /// Runs after the chest has been granted.
    void SetPrizeCollectHandler(std::function<void(TaskTimeSpan)> handler) { _onPrizeCollected = std::move(handler); }

private:
    void OnCreated() override;
    void PlaceDividers(size_t tasksCount);

    /// The first grants the chest; the second only pictures it on the button.
    Ref<PrizesView> _prizesView1;
    Ref<PrizesView> _prizesView2;
    Ref<ResizeProgressBar> _progressBar;
    Ref<Button> _getButton;
    Ref<CountdownTimer> _timer;
    /// Its pivot is its left edge.
    Ref<Node> _linesParent;
    Template _line;
    Ref<Group> _content;

    TaskTimeSpan _timeSpan = TaskTimeSpan::NONE;
    std::vector<Ref<Node>> _allLines;
    std::function<void(TaskTimeSpan)> _onPrizeCollected;

    BOOST_DESCRIBE_CLASS(AllTasksCompleteListItemView, (Component), (), (),
                         (_prizesView1, _prizesView2, _progressBar, _getButton, _timer, _linesParent, _line, _content))
};

} // namespace Vorsa
