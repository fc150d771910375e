// Random clicks, drags, keys and typing on the program's windows.
#include "testing/monkey.h"
#include "triangle_window.h"

namespace {

class KelmoraMonkey : public forms::testing::MonkeyTest {};

TEST_F(KelmoraMonkey, SurvivesRandomUserActions) {
    for (unsigned seed : {1u, 2u, 3u}) {
        monkey([] { forms::form<kelmora::FrmKelmora>().Show(); }, 150, seed);
        EXPECT_TRUE(errors.empty()) << "seed " << seed << ": runtime error "
                                    << (errors.empty() ? 0 : errors[0]);
        errors.clear();
    }
    EXPECT_GT(actions, 400);
}

}  // namespace
