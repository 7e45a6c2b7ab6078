#pragma once

#include "engine/content/Config.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Vorsa {

class Image;
class LocalizedText;
class PrizesView;
class TaskIconsContainer;
struct Task;

/// The row of a task: its icon, description and prize. As it stands it serves the tasks whose prize was taken.
class TaskListItemView : public Component {
public:
    virtual void Setup(std::shared_ptr<Task> task);

protected:
    Ref<PrizesView> _prizesView;
    std::shared_ptr<Task> _task;

private:
    Ref<Image> _iconImage;
    Ref<LocalizedText> _descriptionText;
    Config<TaskIconsContainer> _iconsContainer;

    BOOST_DESCRIBE_CLASS(TaskListItemView, (Component), (), (_prizesView),
                         (_iconImage, _descriptionText, _iconsContainer))
};

} // namespace Vorsa
