// The selection dialog's lists: moving entries, keeping the lists sorted, the commands'
// enabled states, and the selection that accepting or cancelling leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "conversion/selection_lists.h"
#include "support/test_platform.h"

namespace quorva {
namespace {

using Entries = std::vector<std::string>;

// Dialogs that log every change of the pointer and the main window.
struct BusyLog : ScriptedDialogs {
  // Calls in the order they arrive, so a test can check the sequence as well as the end state. The
  // overrides still pass each call on to ScriptedDialogs, which keeps the state that BusyPointer()
  // and MainWindowEnabled() report.
  std::vector<std::string> calls;
  void SetBusyPointer(bool busy) override {
    calls.push_back(busy ? "hourglass" : "pointer");
    ScriptedDialogs::SetBusyPointer(busy);
  }
  void SetMainWindowEnabled(bool enabled) override {
    calls.push_back(enabled ? "enabled" : "disabled");
    ScriptedDialogs::SetMainWindowEnabled(enabled);
  }
};

// Starts with four available entries and none chosen. app is built from t.platform and window, so
// those two must stay declared before it. The constructor body runs once the members exist, so
// offered is filled when LoadInventory reads it.
struct ListsFixture {
  ListsFixture() { LoadInventory(lists, offered); }

  // Makes the named available entry current and adds it.
  void Add(const std::string& entry) {
    lists.availableCurrent = Position(lists.available, entry);
    AddToSelection(dialogs, lists);
  }
  void Remove(const std::string& entry) {
    lists.chosenCurrent = Position(lists.chosen, entry);
    RemoveFromSelection(dialogs, lists);
  }
  static std::size_t Position(const Entries& list, const std::string& entry) {
    const auto found = std::find(list.begin(), list.end(), entry);
    EXPECT_NE(found, list.end()) << entry;
    return static_cast<std::size_t>(found - list.begin());
  }

  // Already in sorted order, which respects letter case: the capital P of Picture1 comes before
  // the small l of lblA.
  const Entries offered{"Label Picture1.X", "Label lblA", "Line Line1", "Shape Shape1(2)"};
  BusyLog dialogs;
  testing::TestPlatform t;
  NoMainWindow window;
  Application app{t.platform, window};
  SelectionLists lists;
};

TEST(SelectionLists, AddingInAnyOrderKeepsTheChosenListSorted) {
  ListsFixture f;
  f.Add("Shape Shape1(2)");
  // A single entry is not sorted, so the pointer stays as it is.
  EXPECT_TRUE(f.dialogs.calls.empty());
  // The second entry makes a list of two that has to be sorted. The log holds a single round, so
  // taking the entry out of the available list sorts nothing.
  f.Add("Label lblA");
  EXPECT_EQ(f.dialogs.calls, (Entries{"hourglass", "disabled", "pointer", "enabled"}));
  f.Add("Label Picture1.X");
  EXPECT_EQ(f.lists.chosen, (Entries{"Label Picture1.X", "Label lblA", "Shape Shape1(2)"}));
  EXPECT_EQ(f.lists.available, (Entries{"Line Line1"}));
  // Line Line1 is still available, but a move leaves no entry current, and the commands depend on
  // that.
  EXPECT_FALSE(CanAdd(f.lists));
  EXPECT_FALSE(CanRemove(f.lists));
}

TEST(SelectionLists, RemovingReturnsTheEntryToItsPlaceInTheAvailableList) {
  ListsFixture f;
  f.Add("Label lblA");
  f.Add("Label Picture1.X");
  f.Remove("Label lblA");
  EXPECT_EQ(f.lists.available, (Entries{"Label lblA", "Line Line1", "Shape Shape1(2)"}));
  EXPECT_EQ(f.lists.chosen, (Entries{"Label Picture1.X"}));
  EXPECT_FALSE(CanAdd(f.lists));
  EXPECT_FALSE(CanRemove(f.lists));
  EXPECT_FALSE(f.dialogs.BusyPointer());
  EXPECT_TRUE(f.dialogs.MainWindowEnabled());
}

// Add uses up the current entry, so the two direct calls find none in either list and leave both
// as they are.
TEST(SelectionLists, MovesNothingWithoutACurrentEntry) {
  ListsFixture f;
  f.Add("Line Line1");
  AddToSelection(f.dialogs, f.lists);
  RemoveFromSelection(f.dialogs, f.lists);
  EXPECT_EQ(f.lists.chosen, (Entries{"Line Line1"}));
  EXPECT_EQ(f.lists.available, (Entries{"Label Picture1.X", "Label lblA", "Shape Shape1(2)"}));
}

TEST(SelectionLists, CommandsFollowTheCurrentEntries) {
  ListsFixture f;
  EXPECT_FALSE(CanAdd(f.lists));
  // Index 2 is Line Line1. The list was just as full before this, so a filled list alone does not
  // enable adding.
  f.lists.availableCurrent = 2;
  EXPECT_TRUE(CanAdd(f.lists));
  EXPECT_FALSE(CanRemove(f.lists));
  f.Add("Line Line1");
  f.lists.chosenCurrent = 0;
  EXPECT_TRUE(CanRemove(f.lists));
}

// Activate returns true where it highlights an entry; a chosen entry or an empty available list
// makes it return false and leaves nothing current.
TEST(SelectionLists, ActivationHighlightsTheFirstEntryOnlyWhileNothingIsChosen) {
  ListsFixture f;
  EXPECT_TRUE(Activate(f.lists));
  EXPECT_EQ(f.lists.availableCurrent, 0u);
  EXPECT_TRUE(CanAdd(f.lists));

  f.Add("Label lblA");
  EXPECT_FALSE(Activate(f.lists));
  EXPECT_FALSE(f.lists.availableCurrent.has_value());

  SelectionLists empty;
  EXPECT_FALSE(Activate(empty));
  EXPECT_FALSE(empty.availableCurrent.has_value());
}

TEST(SelectionLists, AcceptingSelectsTheChosenEntriesInListOrder) {
  ListsFixture f;
  f.Add("Shape Shape1(2)");
  f.Add("Label lblA");
  AcceptSelection(f.app, f.lists);
  EXPECT_EQ(f.app.conversion.selectedControls, (Entries{"Label lblA", "Shape Shape1(2)"}));

  ListsFixture none;
  // An earlier selection must be replaced even when nothing is chosen, not kept as if accepting
  // had done nothing.
  none.app.conversion.selectedControls = {"Label Old"};
  AcceptSelection(none.app, none.lists);
  EXPECT_TRUE(none.app.conversion.selectedControls.empty());
}

TEST(SelectionLists, CancellingReturnsTheChosenEntriesToTheEndUnsorted) {
  ListsFixture f;
  f.Add("Label lblA");
  f.Add("Label Picture1.X");
  f.app.conversion.selectedControls = {"Label lblA"};
  CancelSelection(f.app, f.lists);
  // The chosen list was already sorted as Label Picture1.X, Label lblA, and goes in that order
  // behind the two remaining entries.
  EXPECT_EQ(f.lists.available,
            (Entries{"Line Line1", "Shape Shape1(2)", "Label Picture1.X", "Label lblA"}));
  EXPECT_TRUE(f.lists.chosen.empty());
  EXPECT_FALSE(CanRemove(f.lists));
  EXPECT_TRUE(f.app.conversion.selectedControls.empty());
}

TEST(SelectionLists, LoadingANewInventoryEmptiesBothLists) {
  ListsFixture f;
  f.Add("Label lblA");
  // Index 0 would also fit the new list, so CanAdd is false below only if loading drops the
  // current entry.
  f.lists.availableCurrent = 0;
  LoadInventory(f.lists, {"Line Line2"});
  EXPECT_EQ(f.lists.available, (Entries{"Line Line2"}));
  EXPECT_TRUE(f.lists.chosen.empty());
  EXPECT_FALSE(CanAdd(f.lists));
}

// Uses repeated single adds as the model for AddAllToSelection: from the same start both must end
// with equal lists, order included, and equal current entries.
TEST(SelectionLists, AddingAllAtOnceEndsAsAddingTheFirstEntryUntilNoneIsLeft) {
  struct Case {
    const char* what;
    Entries available;
    Entries chosen;
    std::optional<std::size_t> chosenCurrent;
  };
  const Case cases[] = {
      {"a sorted list", {"Label A", "Line B", "Shape C"}, {}, std::nullopt},
      {"an unsorted list", {"Shape C", "Label A", "Line B"}, {}, std::nullopt},
      {"the same text twice", {"Label A", "Line B", "Label A", "Line B"}, {}, std::nullopt},
      {"texts chosen already", {"Line B", "Label A", "Shape C"}, {"Shape C", "Label A"}, 1},
      {"the first text chosen already", {"Label A", "Line B"}, {"Label A"}, 0},
      {"an unsorted chosen list", {"Line B"}, {"Shape C", "Label A"}, 0},
      {"one entry, nothing chosen", {"Label A", "Label A"}, {}, 0},
      {"nothing available", {}, {"Label A"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BusyLog oneByOneDialogs;
    SelectionLists oneByOne{c.available, c.chosen, std::nullopt, c.chosenCurrent};
    // Each add takes one entry out, so the loop ends; the index is set again every time because
    // the add clears it. With nothing available it never runs, and chosenCurrent must then keep
    // its starting value.
    while (!oneByOne.available.empty()) {
      oneByOne.availableCurrent = 0;
      AddToSelection(oneByOneDialogs, oneByOne);
    }
    BusyLog allDialogs;
    SelectionLists all{c.available, c.chosen, std::nullopt, c.chosenCurrent};
    AddAllToSelection(allDialogs, all);
    EXPECT_EQ(all.chosen, oneByOne.chosen);
    EXPECT_EQ(all.available, oneByOne.available);
    EXPECT_EQ(all.chosenCurrent, oneByOne.chosenCurrent);
    EXPECT_EQ(all.availableCurrent, oneByOne.availableCurrent);
    // The hourglass shows while a list of two or more is sorted, once for all of them.
    EXPECT_EQ(allDialogs.calls.empty(), oneByOneDialogs.calls.empty());
  }
}

}  // namespace
}  // namespace quorva
