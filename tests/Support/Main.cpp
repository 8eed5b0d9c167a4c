#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    using namespace fenceline;
    // A logged error is an exception that the frame swallowed, and fails whichever test is running.
    Log::Redirect([](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            ADD_FAILURE() << "logged error: " << message;
        else
            fmt::print(stderr, "{}\n", message);
    });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
