// The control models: a new value is stored, shown, then handled, all before the setter returns;
// the same value again does nothing at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Controls.h"

namespace {

struct Journal {
  std::vector<std::string> evenements;
};

// Comparison comes after clamping: 483 becomes 480 and counts as a move, so the 480 that follows
// finds nothing new; -7 likewise becomes 0 and makes the last call a no-op.
TEST(ScrollBar, ClampsThenStoresShowsAndHandlesOnlyANewPosition) {
  TScrollBar s;
  s.Min = 0;
  s.Max = 480;
  Journal j;
  // Both callbacks read the position back from the bar, so the texts they log also prove that the
  // value was stored before either ran.
  s.Vue = [&] { j.evenements.push_back("vue " + std::to_string(s.Position())); };
  s.OnChange = [&] { j.evenements.push_back("change " + std::to_string(s.Position())); };

  s.SetPosition(483);  // clamped to the maximum
  s.SetPosition(480);  // already there
  s.SetPosition(-7);   // clamped to the minimum
  s.SetPosition(0);

  EXPECT_EQ(j.evenements, (std::vector<std::string>{"vue 480", "change 480", "vue 0", "change 0"}));
}

TEST(ScrollBar, StartPositionRunsNothing) {
  TScrollBar s;
  s.Min = -250;
  s.Max = 0;
  int appels = 0;
  s.OnChange = [&] { ++appels; };
  s.Vue = [&] { ++appels; };
  s.PositionDeDepart(-230);
  EXPECT_EQ(s.Position(), -230);
  EXPECT_EQ(appels, 0);
}

// Handlers run as plain nested calls, not from a queue: b's entry falls between the two of a.
TEST(ScrollBar, HandlerSetOffInsideHandlerRunsBeforeTheSetterReturns) {
  TScrollBar a, b;
  a.Max = b.Max = 10;
  std::vector<std::string> ordre;
  a.OnChange = [&] {
    ordre.push_back("a begins");
    b.SetPosition(a.Position());
    ordre.push_back("a ends");
  };
  b.OnChange = [&] { ordre.push_back("b"); };
  a.SetPosition(4);
  EXPECT_EQ(ordre, (std::vector<std::string>{"a begins", "b", "a ends"}));
}

TEST(CheckBox, OnlyANewStateIsShownAndHandledAndTheHandlerSeesIt) {
  TCheckBox c;
  std::vector<std::string> ordre;
  c.Vue = [&] { ordre.push_back(c.Checked() ? "vue on" : "vue off"); };
  c.OnClick = [&] { ordre.push_back(c.Checked() ? "click on" : "click off"); };
  // A new box is unchecked, so this changes nothing; each Click then flips the state and
  // SetChecked(true) repeats the one already reached.
  c.SetChecked(false);
  c.Click();
  c.SetChecked(true);
  c.Click();
  EXPECT_EQ(ordre, (std::vector<std::string>{"vue on", "click on", "vue off", "click off"}));
}

// A button has no state to compare, so two clicks in a row give two calls.
TEST(Button, ClickRunsItsHandlerEveryTime) {
  TButton b;
  int appels = 0;
  b.Click();  // no handler attached: nothing happens
  b.OnClick = [&] { ++appels; };
  b.Click();
  b.Click();
  EXPECT_EQ(appels, 2);
}

TEST(EditAndLabel, TellTheViewOnlyOfAChange) {
  TEdit e;
  TLabel l;
  // Written straight to the field before the view is attached, so that SetFontColor(clRed) below
  // meets an equal colour and only clBlue counts.
  l.Font.Color = clRed;
  int vuesEdit = 0, vuesLabel = 0;
  e.Vue = [&] { ++vuesEdit; };
  l.Vue = [&] { ++vuesLabel; };
  e.SetText("Période T(ms) = 20");
  e.SetText("Période T(ms) = 20");
  l.SetFontColor(clRed);
  l.SetFontColor(clBlue);
  EXPECT_EQ(e.Text(), "Période T(ms) = 20");
  EXPECT_EQ(l.Font.Color, clBlue);
  EXPECT_EQ(vuesEdit, 1);
  EXPECT_EQ(vuesLabel, 1);
}

}  // namespace
