#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Vorsa {

enum class TestDialogListElementType { None = 0, Check = 5, AddRemove = 10, Click = 15 };

/// One row of the testing dialog.
struct TestingDialogListElementData {
    using Action = std::function<void()>;
    using CheckStateDelegate = std::function<bool()>;

    std::string Text;
    TestDialogListElementType testDialogListElementType = TestDialogListElementType::None;
    /// Adds, sets or clicks.
    Action MainAction;
    /// Removes or resets.
    Action AlternativeAction;
    CheckStateDelegate CheckDelegate;
};

using TestingItems = std::vector<TestingDialogListElementData>;

} // namespace Vorsa
