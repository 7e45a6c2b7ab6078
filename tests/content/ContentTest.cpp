#include "app/GameTypes.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/ManagersViewSetup.h"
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

    template <class Check> void Checked(const std::string& name, Check check) {
        try {
            check();
        } catch (const std::exception& error) {
            errors.push_back(name + ": " + error.what());
        }
    }

    /// Loads every file as the game would, and gives the names of those that nothing loads.
    std::vector<std::string> LoadEveryFile() {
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
        std::erase_if(unchecked, [&](const std::string& name) { return library.WasUsed(library.File(name)); });
        return unchecked;
    }

    /// Each names the file that was being loaded, then what went wrong.
    std::vector<std::string> errors;
};

TEST_F(Content, EveryFileLoads) {
    for (const std::string& name : LoadEveryFile())
        ADD_FAILURE() << name << " is named by no field and no AddConfig, so nothing checks it";
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Content, AnEmptyFileIsAnErrorThatNamesIt) {
    EXPECT_THAT([] { PerRun<ContentLibrary>().Define("Scenes/Blank", "# wiped\n"); },
                testing::ThrowsMessage<ContentError>("Scenes/Blank: the file is empty"));
}

TEST_F(Content, AnAliasIsCopiedWhereItIsUsedUnlessItHoldsItselfOrGrowsWithoutEnd) {
    const Value shared = Value::Parse("a: &a [1, {b: 2}]\nc: *a\n", "Test");
    EXPECT_EQ(shared["c"].items.size(), 2u);
    EXPECT_EQ(shared["c"].items[1]["b"].text, "2");

    // Ten lines of ten aliases each to the line before: ten billion values from a kilobyte.
    std::string growing = "l0: &l0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int line = 1; line < 10; ++line)
        growing +=
            fmt::format("l{0}: &l{0} [{1}]\n", line, fmt::join(std::vector(10, fmt::format("*l{}", line - 1)), ", "));
    const std::pair<std::string, std::string> damaged[]{
        {"x: &a [*a]\n", "Test:1: an alias stands for a value that holds it"},
        {"top:\n  x: &a\n    y: [1, *a]\n", "Test:3: an alias stands for a value that holds it"},
        {growing, "aliases make the file more than 100000 values long"},
    };
    for (const auto& [text, message] : damaged)
        EXPECT_THAT([&] { Value::Parse(text, "Test"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
            << text;
}

TEST_F(Content, AConfigurationWithoutWhatTheRulesNeedNamesTheFileAndLine) {
    ContentLibrary& library = PerRun<ContentLibrary>();
    library.Define("Config/Test/Catalogue", "# Bonuses\nBonusesData: []\nBonusesSetData: [{PriceInDiamonds: 1}]\n");
    library.Define("Config/Test/Looks", "_viewsProperties: [{SkinName: boss}]\n");
    library.Define("Config/Test/MoreLooks", "\nfrom: Config/Test/Looks\n");
    EXPECT_THAT([] { LoadConfig<BonusesSetup>("Config/Test/Catalogue"); },
                testing::ThrowsMessage<ContentError>("Config/Test/Catalogue:2: BonusesSetup: 'BonusesData' is empty"));
    EXPECT_THAT([] { LoadConfig<ManagersViewSetup>("Config/Test/MoreLooks"); },
                testing::ThrowsMessage<ContentError>("Config/Test/MoreLooks:2: ManagersViewSetup: '_bonusSprites' is "
                                                     "missing, here and in Config/Test/Looks"));
}

/// Whatever loads a configuration file that has lost its content stops at it, however well the defaults would do.
class EmptiedConfigFile : public Content, public testing::WithParamInterface<std::string> {};

TEST_P(EmptiedConfigFile, IsAnErrorThatNamesIt) {
    // Parsed past the library's own refusal of empty files, so that what each configuration needs is what is tested.
    const std::string shown = "content/" + GetParam() + ".yaml";
    PerRun<ContentLibrary>().Adopt({{GetParam(), std::make_shared<const Value>(Value::Parse("# none\n", shown))}});
    ASSERT_TRUE(PerRun<ContentLibrary>().File(GetParam()).IsNone());

    LoadEveryFile();
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(": " + shown + ": ")));
    // Files that are built on it fail at themselves, but say where they looked.
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Content, EmptiedConfigFile, testing::ValuesIn(ContentLibrary::List("Config")),
                         [](const auto& info) {
                             std::string name = info.param.substr(std::string_view("Config/").size());
                             std::ranges::replace(name, '/', '_');
                             return name;
                         });

} // namespace
} // namespace Vorsa
