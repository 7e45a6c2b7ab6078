/*
 * Runs the tests, logging warnings and worse unless `SPDLOG_LEVEL`, read after that default, says
 * otherwise.
 */
#include <gmock/gmock.h>
#include <spdlog/cfg/env.h>
#include <spdlog/spdlog.h>

int main(int argc, char** argv) {
    spdlog::set_level(spdlog::level::warn);
    spdlog::cfg::load_env_levels();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
