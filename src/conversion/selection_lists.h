// The two lists of the selection dialog and the moves between them, apart from any window.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "conversion/application.h"
#include "platform/dialogs.h"

namespace quorva {

// The entries still available and those chosen, each list with at most one current
// (highlighted) entry. The window sets a current entry when the user clicks one; a
// double-click in the available list is AddToSelection.
struct SelectionLists {
  std::vector<std::string> available;
  std::vector<std::string> chosen;
  std::optional<std::size_t> availableCurrent;
  std::optional<std::size_t> chosenCurrent;
};

// Empties both lists and fills the available list with the offered entries, in their order.
void LoadInventory(SelectionLists& lists, const std::vector<std::string>& offered);

// Moves the current available entry, if any, to the chosen list, then sorts a chosen list of
// two or more entries (under the hourglass, main window disabled), which drops its current
// entry. The available list is left without a current entry.
void AddToSelection(Dialogs& dialogs, SelectionLists& lists);

// Adds every available entry, as making the first one current and adding it until the list
// is empty does (sorting the chosen list once, under the hourglass).
void AddAllToSelection(Dialogs& dialogs, SelectionLists& lists);

// Moves the current chosen entry, if any, back to the available list, then sorts an available
// list of two or more entries the same way. The chosen list is left without a current entry.
void RemoveFromSelection(Dialogs& dialogs, SelectionLists& lists);

// Whether the Add command is enabled: the available list has a current entry.
bool CanAdd(const SelectionLists& lists);
// Whether the Remove command is enabled: the chosen list has a current entry.
bool CanRemove(const SelectionLists& lists);

// On the dialog's activation, makes the first available entry current when there are
// available entries and none chosen; true when it did (the window then points the mouse at
// the available list).
bool Activate(SelectionLists& lists);

// Selects the chosen entries in list order (none when the list is empty).
void AcceptSelection(Application& app, const SelectionLists& lists);

// Returns every chosen entry to the end of the available list, unsorted, and selects nothing.
void CancelSelection(Application& app, SelectionLists& lists);

}  // namespace quorva
