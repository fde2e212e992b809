// The screen of TVA and TVB when the week has nothing to enter.
#include "console/nothing_to_enter_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen_helpers.h"
#include "support/scripted_program.h"

namespace talvora {
namespace {

using namespace test_support;

// Runs the screen on scripted keys for a pool set to week 7, then checks the text, frame and bell
// count left behind.
class NothingToEnterScreenTest : public ScriptedProgram {
 protected:
  NothingToEnterScreenTest() {
    data.pool.PoolParameters[parameter::poolNumber] = 3;
    data.pool.PoolParameters[parameter::currentWeek] = 7;
  }

  // Shows the screen until Esc; says whether Esc ended it before the keys ran out.
  bool ShowUntilEsc(const KeyScript& keys) {
    Keys(keys);
    try {
      ShowNothingToEnter(context, " ENTER PLAYER PICKS ", REASON);
    } catch (const KeyScriptExhausted&) {
      // Running out of keys is an expected end: an empty script leaves the screen as drawn, ready
      // to be checked.
      return false;
    }
    return true;
  }

  static constexpr const char* REASON = "WEEK 7 HAS NO GAMES: THERE ARE NO PICKS TO ENTER";
  ProgramContext context{data, console, Devices(), ErrorHandlerVariant::SIBLING_MAIN};
};

TEST_F(NothingToEnterScreenTest, TheReasonStandsFramedInTheMiddleUntilEsc) {
  EXPECT_FALSE(ShowUntilEsc({}));
  const std::string message = std::string(" ") + REASON + " ";
  const int column = CentredColumn(static_cast<int>(message.size()));
  EXPECT_TRUE(ShowsAt(1, CentredColumn(20), " ENTER PLAYER PICKS "));
  // The frame's side stands two columns left of the message, with a space between. The message is
  // 50 characters, so from column c the right side falls at c + 51, where row 14 has its corner.
  EXPECT_TRUE(ShowsAt(12, column - 2, "\xBA" + std::string(" ") + message + " \xBA"));
  EXPECT_TRUE(ShowsAt(10, column - 2, "\xC9"));
  EXPECT_TRUE(ShowsAt(14, column + static_cast<int>(message.size()) + 1, "\xBC"));
  EXPECT_TRUE(ShowsAt(BOTTOM_LINE_ROW, 71, "ESC=EXIT"));
  EXPECT_EQ(terminal.bellCount(), 1) << "the alert sounds when the screen is shown";
}

TEST_F(NothingToEnterScreenTest, EveryKeyButEscSoundsTheAlert) {
  EXPECT_TRUE(ShowUntilEsc(Typed("1") + ENTER + Pressed(scan::F10) + ESC));
  // One bell for showing the screen and one each for 1, Enter and F10 make 4; Esc adds none.
  EXPECT_EQ(terminal.bellCount(), 4);
  EXPECT_FALSE(terminal.HasKeysLeft());
}

}  // namespace
}  // namespace talvora
