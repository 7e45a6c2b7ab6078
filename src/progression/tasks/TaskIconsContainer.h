#pragma once

#include "engine/render/Picture.h"
#include "progression/tasks/TaskSetup.h"

#include <boost/describe/class.hpp>

#include <array>
#include <map>
#include <string>

namespace Vorsa {

/// The picture for each `IconFile` of the task catalogue.
class TaskIconsContainer {
public:
    static constexpr std::array Required{"_iconsAtlas"};

    Picture GetIcon(const TaskSetup& taskSetup) const { return _iconsAtlas.at(std::string(taskSetup.IconFile)); }

private:
    std::map<std::string, Picture> _iconsAtlas;
    BOOST_DESCRIBE_CLASS(TaskIconsContainer, (), (), (), (_iconsAtlas))
};

} // namespace Vorsa
