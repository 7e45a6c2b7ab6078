#include "engine/render/Picture.h"

#include "engine/content/ContentLibrary.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

namespace Vorsa {
namespace {

std::filesystem::path IndexOf(std::string_view sheet) { return BakedFolder() / fmt::format("{}.index", sheet); }

/// The pieces of every sheet asked for so far. The baker writes an index with a line for each piece:
/// its name, its bounds, its borders, the number of its opaque rectangles and the rectangles, the number of its
/// parts and their rectangles, and the number of its outline's corners and the corners.
class PictureLibrary {
public:
    const PictureInfo* Find(std::string_view name) {
        const std::string_view sheet = name.substr(0, name.rfind('/'));
        if (!_sheets.contains(sheet)) ReadIndex(*_sheets.emplace(sheet).first);
        const auto found = _pictures.find(name);
        return found == _pictures.end() ? nullptr : &found->second;
    }

private:
    void ReadIndex(const std::string& sheet) {
        std::ifstream index(IndexOf(sheet));
        PictureInfo info;
        for (std::string piece; index >> piece;) {
            for (glm::vec2* pair : {&info.bounds.min, &info.bounds.max, &info.sliceMin, &info.sliceMax})
                index >> pair->x >> pair->y;
            for (std::vector<Rect>* rects : {&info.opaque, &info.parts}) {
                size_t count = 0;
                index >> count;
                rects->resize(count);
                for (Rect& rect : *rects) index >> rect.min.x >> rect.min.y >> rect.max.x >> rect.max.y;
            }
            size_t corners = 0;
            index >> corners;
            info.outline.resize(corners);
            for (glm::vec2& corner : info.outline) index >> corner.x >> corner.y;
            info.name = fmt::format("{}/{}", sheet, piece);
            info.id = _pictures.size();
            _pictures.emplace(info.name, info);
        }
    }

    std::set<std::string, std::less<>> _sheets;
    std::map<std::string, PictureInfo, std::less<>> _pictures;
};

} // namespace

Picture::Picture(std::string_view name) : _info(PerRun<PictureLibrary>().Find(name)) {
    if (!_info) throw std::invalid_argument(fmt::format("unknown picture '{}'", name));
}

Picture Picture::Find(std::string_view name) {
    Picture picture;
    picture._info = PerRun<PictureLibrary>().Find(name);
    return picture;
}

bool Picture::SheetExists(std::string_view sheet) { return std::filesystem::exists(IndexOf(sheet)); }

void Read(const Value& value, Picture& out, Node*) {
    out = value.IsNone() ? Picture() : Picture::Find(value.AsText());
    if (!out && !value.IsNone()) value.Fail(fmt::format("unknown picture '{}'", value.text));
}

} // namespace Vorsa
