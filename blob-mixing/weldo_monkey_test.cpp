// Random clicks, drags, keys and typing on the program's windows.
#include "testing/monkey.h"
#include "weldo_window.h"

namespace {

class WeldoMonkey : public forms::testing::MonkeyTest {};

TEST_F(WeldoMonkey, SurvivesRandomUserActions) {
    for (unsigned seed : {1u, 2u, 3u}) {
        monkey([] { forms::form<weldo::FrmWeldo>().Show(); }, 150, seed);
        EXPECT_TRUE(errors.empty()) << "seed " << seed << ": runtime error "
                                    << (errors.empty() ? 0 : errors[0]);
        errors.clear();
    }
    EXPECT_GT(actions, 400);
}

}  // namespace
