#pragma once

#include <boost/describe/class.hpp>

#include <array>
#include <string>

namespace Vorsa {

/// The addresses of the game's store page and of its maker's social pages.
struct Pages {
    static constexpr std::array Required{"Store", "Vk", "Instagram", "Youtube", "Facebook"};

    std::string Store;
    std::string Vk;
    std::string Instagram;
    std::string Youtube;
    std::string Facebook;
};
BOOST_DESCRIBE_STRUCT(Pages, (), (Store, Vk, Instagram, Youtube, Facebook))

} // namespace Vorsa
