#include "conversion/selection_lists.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "basic/text.h"

namespace quorva {

namespace {

// Sorts a list of two or more entries; refilling the list drops its current entry. The list
// is sorted afterwards whatever its length.
void SortList(Dialogs& dialogs, std::vector<std::string>& list,
              std::optional<std::size_t>& current) {
  if (list.size() < 2)
    return;
  BusyScope busy(dialogs);
  // An entry added to a sorted list only has to find its place.
  if (std::is_sorted(list.begin(), list.end() - 1)) {
    const auto added = list.end() - 1;
    std::rotate(std::upper_bound(list.begin(), added, *added), added, list.end());
  } else {
    SortByCharacterCodes(list);
  }
  current.reset();
}

// Removes the entries of list that the sorted list other also holds; a removed current entry
// leaves none.
void RemoveShared(std::vector<std::string>& list, std::optional<std::size_t>& current,
                  const std::vector<std::string>& other) {
  // A binary search answers a look-up, and for a sorted list one walk along the other list
  // answers them all in order.
  const auto inOther = [&other](const std::string& entry) {
    return std::binary_search(other.begin(), other.end(), entry);
  };
  std::optional<std::string> currentEntry;
  if (current && *current < list.size() && !inOther(list[*current]))
    currentEntry = list[*current];
  if (std::is_sorted(list.begin(), list.end())) {
    auto next = other.begin();
    std::erase_if(list, [&](const std::string& entry) {
      int order = 1;
      while (next != other.end() && (order = next->compare(entry)) < 0)
        ++next;
      return order == 0;
    });
  } else {
    std::erase_if(list, inOther);
  }
  current.reset();
  if (currentEntry) {
    current =
        static_cast<std::size_t>(std::find(list.begin(), list.end(), *currentEntry) - list.begin());
  }
}

void MoveCurrent(Dialogs& dialogs, std::vector<std::string>& from,
                 std::optional<std::size_t>& fromCurrent, std::vector<std::string>& to,
                 std::optional<std::size_t>& toCurrent) {
  if (fromCurrent && *fromCurrent < from.size())
    to.push_back(from[*fromCurrent]);
  SortList(dialogs, to, toCurrent);
  RemoveShared(from, fromCurrent, to);
}

}  // namespace

void LoadInventory(SelectionLists& lists, const std::vector<std::string>& offered) {
  lists = SelectionLists{};
  lists.available = offered;
}

void AddToSelection(Dialogs& dialogs, SelectionLists& lists) {
  MoveCurrent(dialogs, lists.available, lists.availableCurrent, lists.chosen, lists.chosenCurrent);
}

void AddAllToSelection(Dialogs& dialogs, SelectionLists& lists) {
  std::vector<std::string>& available = lists.available;
  if (available.empty())
    return;
  // Adding the first entry takes it and every copy of it from the available list, and of the
  // others those the chosen list holds already: the first entry is added, then each other
  // text once that neither list has had.
  std::vector<std::string> added{available.front()};
  {
    std::unordered_set<std::string_view> had(lists.chosen.begin(), lists.chosen.end());
    had.insert(available.front());
    for (const std::string& entry : available) {
      if (had.insert(entry).second)
        added.push_back(entry);
    }
  }
  lists.chosen.insert(lists.chosen.end(), std::make_move_iterator(added.begin()),
                      std::make_move_iterator(added.end()));
  if (lists.chosen.size() >= 2) {
    BusyScope busy(dialogs);
    SortByCharacterCodes(lists.chosen);
    lists.chosenCurrent.reset();
  }
  available.clear();
  lists.availableCurrent.reset();
}

void RemoveFromSelection(Dialogs& dialogs, SelectionLists& lists) {
  MoveCurrent(dialogs, lists.chosen, lists.chosenCurrent, lists.available, lists.availableCurrent);
}

bool CanAdd(const SelectionLists& lists) {
  return lists.availableCurrent.has_value();
}

bool CanRemove(const SelectionLists& lists) {
  return lists.chosenCurrent.has_value();
}

bool Activate(SelectionLists& lists) {
  if (lists.available.empty() || !lists.chosen.empty())
    return false;
  lists.availableCurrent = 0;
  return true;
}

void AcceptSelection(Application& app, const SelectionLists& lists) {
  app.conversion.selectedControls = lists.chosen;
}

void CancelSelection(Application& app, SelectionLists& lists) {
  lists.available.insert(lists.available.end(), lists.chosen.begin(), lists.chosen.end());
  lists.chosen.clear();
  lists.chosenCurrent.reset();
  app.conversion.selectedControls.clear();
}

}  // namespace quorva
