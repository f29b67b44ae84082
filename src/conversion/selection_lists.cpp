#include "conversion/selection_lists.h"

#include <algorithm>

#include "basic/text.h"

namespace quorva {

namespace {

// Sorts a list of two or more entries; refilling the list drops its current entry.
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

// Removes the entries of list that other also holds; a removed current entry leaves none.
void RemoveShared(std::vector<std::string>& list, std::optional<std::size_t>& current,
                  const std::vector<std::string>& other) {
  // Both lists are kept sorted: a binary search answers a look-up, and one walk along the
  // other list answers them all in order.
  const bool sorted =
      std::is_sorted(other.begin(), other.end()) && std::is_sorted(list.begin(), list.end());
  const auto inOther = [&other, sorted](const std::string& entry) {
    return sorted ? std::binary_search(other.begin(), other.end(), entry)
                  : std::find(other.begin(), other.end(), entry) != other.end();
  };
  std::optional<std::string> currentEntry;
  if (current && *current < list.size() && !inOther(list[*current]))
    currentEntry = list[*current];
  if (sorted) {
    auto next = other.begin();
    std::erase_if(list, [&](const std::string& entry) {
      while (next != other.end() && *next < entry)
        ++next;
      return next != other.end() && *next == entry;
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
