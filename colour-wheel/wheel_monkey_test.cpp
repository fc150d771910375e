// Random clicks, drags, keys and typing on the program's windows.
#include "testing/monkey.h"
#include "wheel_window.h"

namespace {

class PastrevoMonkey : public forms::testing::MonkeyTest {};

TEST_F(PastrevoMonkey, SurvivesRandomUserActions) {
    for (unsigned seed : {1u, 2u, 3u}) {
        monkey([] { forms::form<pastrevo::FrmFarbkreis>().Show(); }, 60, seed,
               {"cmdStop"});  // a held drawing would wait for a click forever
        EXPECT_TRUE(errors.empty()) << "seed " << seed << ": runtime error "
                                    << (errors.empty() ? 0 : errors[0]);
        errors.clear();
    }
    EXPECT_GT(actions, 150);
}

}  // namespace
