// Random clicks, drags, keys and typing on the program's windows.
#include "cube_window.h"
#include "testing/monkey.h"

namespace {

class NelbatMonkey : public forms::testing::MonkeyTest {};

TEST_F(NelbatMonkey, SurvivesRandomUserActions) {
    for (unsigned seed : {1u, 2u, 3u}) {
        monkey([] { forms::form<nelbat::Form1>().Show(); }, 150, seed);
        EXPECT_TRUE(errors.empty()) << "seed " << seed << ": runtime error "
                                    << (errors.empty() ? 0 : errors[0]);
        errors.clear();
    }
    EXPECT_GT(actions, 400);
}

}  // namespace
