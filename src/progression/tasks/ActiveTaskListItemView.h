#pragma once

#include "progression/tasks/TaskListItemView.h"

#include <functional>

namespace Vorsa {

class Button;
class Label;
class ResizeProgressBar;

/// The row of a task whose prize has not been taken: its progress, or the button that pays it. An open daily task can
/// be swapped for a video.
class ActiveTaskListItemView : public TaskListItemView {
public:
    using Handler = std::function<void(const std::shared_ptr<Task>&)>;

    void Setup(std::shared_ptr<Task> task) override;
    /// Runs after the prize has been granted and the task stored as taken.
    void SetGetHandler(Handler handler) { _onGetClicked = std::move(handler); }
    /// Runs after the video.
    void SetReRollHandler(Handler handler) { _onReRollClicked = std::move(handler); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowVideoState(bool videoReady);
    void OnGetClicked();
    void OnReRollClicked();

    Ref<ResizeProgressBar> _progressBar;
    Ref<Label> _progressText;
    Ref<Button> _getButton;
    Ref<Button> _reRollTaskButton;
    Ref<Image> _reRollImage;
    /// Covers the lit background of a completed task.
    Ref<Image> _backgroundImage;
    Handler _onGetClicked;
    Handler _onReRollClicked;

    BOOST_DESCRIBE_CLASS(ActiveTaskListItemView, (TaskListItemView), (), (),
                         (_progressBar, _progressText, _getButton, _reRollTaskButton, _reRollImage, _backgroundImage))
};

} // namespace Vorsa
