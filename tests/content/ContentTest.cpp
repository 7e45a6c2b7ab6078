#include "app/GameTypes.h"
#include "engine/content/TreeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "support/EngineTest.h"

namespace Vorsa {
namespace {

class Content : public EngineTest {
protected:
    /// Builds the nodes and reads all their fields, without letting any component take a step.
    void Build(const Value& node) {
        TreeBuilder({&Blueprint::Of(node), 1}, nullptr).First().Destroy();
        Frame();
    }

    /// Templates written in place inside fields are not built with the node that holds them.
    void BuildTemplatesInFields(const Value& value) {
        const Value* from = value.Find("from");
        if (from && (from->text.starts_with("Templates/") || from->text.starts_with("Dialogs/"))) return Build(value);
        for (const Value& item : value.items) BuildTemplatesInFields(item);
    }

    void BuildTemplatesInFields(const Blueprint& blueprint) {
        for (const Blueprint::Part& part : blueprint.components) BuildTemplatesInFields(part.fields);
        for (const Blueprint& child : blueprint.children) BuildTemplatesInFields(child);
    }

    template <class Check> static void Checked(const std::string& name, Check check) {
        try {
            check();
        } catch (const std::exception& error) {
            ADD_FAILURE() << name << ": " << error.what();
        }
    }
};

TEST_F(Content, EveryFileLoads) {
    RegisterGameTypes();
    ContentLibrary& library = PerRun<ContentLibrary>();
    const auto& checks = PerRun<TypeRegistry>().FileChecks();
    std::vector<std::string> unchecked;

    for (const std::string& name : ContentLibrary::List("")) {
        const auto check =
            std::ranges::find_if(checks, [&](const auto& entry) { return name.starts_with(entry.first); });
        if (check != checks.end())
            Checked(name, [&] { check->second(name); });
        else if (name.starts_with("Scenes/") || name.starts_with("Templates/") || name.starts_with("Dialogs/"))
            Checked(name, [&] {
                Build(library.File(name));
                BuildTemplatesInFields(Blueprint::Of(library.File(name)));
            });
        else if (!name.starts_with("Sounds/"))
            unchecked.push_back(name);
        if (name.starts_with("Config/")) Checked(name, [&] { BuildTemplatesInFields(library.File(name)); });
    }
    for (const std::string& name : unchecked)
        EXPECT_TRUE(library.WasUsed(library.File(name)))
            << name << " is named by no field and no AddConfig, so nothing checks it";
}

} // namespace
} // namespace Vorsa
