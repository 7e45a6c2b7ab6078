#pragma once

#include <boost/describe/class.hpp>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Vorsa {

struct Value;

/// The settings of Config/Project.yaml.
struct Project {
    static constexpr std::array Required{"scenes", "layers"};

    static const Project& Current();

    /// The number of a physics layer written as a name or a number.
    static int ReadLayer(const Value& value);

    /// By build index.
    std::vector<std::string> scenes;
    std::map<std::string, int> layers;
};
BOOST_DESCRIBE_STRUCT(Project, (), (scenes, layers))

} // namespace Vorsa
