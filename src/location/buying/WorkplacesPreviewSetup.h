#pragma once

#include "engine/render/Picture.h"

#include <boost/describe/class.hpp>

#include <array>
#include <string>
#include <vector>

namespace Vorsa {

struct WorkplacePreview {
    Picture PreviewSkin;
};
BOOST_DESCRIBE_STRUCT(WorkplacePreview, (), (PreviewSkin))

/// How a location presents a floor that is for sale.
struct WorkplacesPreviewSetup {
    static constexpr std::array Required{"PreviewTitle", "WorkplacesPreview"};

    /// With "_title" after it, the text key of the dialog's title.
    std::string PreviewTitle;
    /// By the floor's skin number.
    std::vector<WorkplacePreview> WorkplacesPreview;
};
BOOST_DESCRIBE_STRUCT(WorkplacesPreviewSetup, (), (PreviewTitle, WorkplacesPreview))

} // namespace Vorsa
