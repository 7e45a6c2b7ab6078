#include "app/GameTypes.h"
#include "engine/content/Blueprint.h"
#include "engine/content/ContentLibrary.h"
#include "support/EngineTest.h"
#include "support/Sources.h"
#include "ui/localization/TextHelper.h"

namespace Vorsa {
namespace {

/// A label shows an unknown key as it stands, so only a test can notice one.
class TextKeys : public EngineTest {
protected:
    TextKeys() { _english.SetLocale("en"); }

    /// Words without an underscore, such as "x10" or "YouTube", are meant to be shown as they are.
    void ExpectKnown(const std::string& key, const std::string& place) {
        if (key.find('_') == std::string::npos) return;
        ++checked;
        EXPECT_TRUE(_english.Table().contains(key)) << place << " names the unknown text " << key;
    }

    void Check(const Value& value, bool holdsKeys = false) {
        const Value* from = value.Find("from");
        if (from && (from->text.starts_with("Templates/") || from->text.starts_with("Dialogs/")))
            return Check(Blueprint::Of(value));

        holdsKeys = holdsKeys || HoldsKeys(value.key);
        if (holdsKeys && value.IsText()) ExpectKnown(value.text, *value.file + ":" + std::to_string(value.line));
        for (const Value& item : value.items) Check(item, holdsKeys);
    }

    void Check(const Blueprint& blueprint) {
        for (const Blueprint::Part& part : blueprint.components) Check(part.fields);
        for (const Blueprint& child : blueprint.children) Check(child);
    }

    int checked = 0;

private:
    static bool HoldsKeys(const std::string& field) {
        return field.ends_with("Key") || field.ends_with("Keys") || field.ends_with("key") || field == "title" ||
               field == "RobberyName" || field.starts_with("StatsDialog") || field.starts_with("_timeFormat");
    }

    TextHelper _english{ContentFolder()};
};

TEST_F(TextKeys, ThatContentNamesAreInTheTables) {
    RegisterGameTypes();
    ContentLibrary& library = PerRun<ContentLibrary>();
    for (const std::string& name : ContentLibrary::List("Config")) Check(library.File(name));
    for (const char* folder : {"Scenes", "Dialogs", "Templates"})
        for (const std::string& name : ContentLibrary::List(folder)) Check(Blueprint::Of(library.File(name)));
    EXPECT_GT(checked, 0);
}

TEST_F(TextKeys, ThatTheCodeNamesAreInTheTables) {
    // The prize dialog is left out: it does not show the keys that it is given.
    const std::regex call(R"(\b(?:[SG]etText|SetTitle|SetMessage|Say|ShowToast|Show(?!GetPrize)\w+Dialog)\(([^()]*))");
    const std::regex wholeKey(R"re("([^\W_]\w*)"(?!\s*\+))re");
    ForEachLiteralInCalls(call, wholeKey,
                          [this](const std::string& key, const std::string& file) { ExpectKnown(key, file); });
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace Vorsa
