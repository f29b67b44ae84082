// The user's three picking steps: the project, the form and the controls to convert.
#pragma once

#include "conversion/application.h"
#include "conversion/picking_dialogs.h"
#include "conversion/selection_lists.h"

namespace quorva {

// The state the main window starts in: only Pick Project and the open-project menu command
// enabled, the backup question hidden, and the advice to start by picking a project.
void EnterStartState(Application& app);

// Lets the user choose a project file and reads its form lines; true when a project is picked.
bool PickProject(Application& app, PickingDialogs& dialogs, SelectionLists& lists);

// Lets the user choose a form of the project, brings it into the project directory, reads its
// drawing properties, makes its work copy and builds the inventory of convertible controls;
// true when the form is picked.
bool PickForm(Application& app, PickingDialogs& dialogs, SelectionLists& lists);

// The rest of PickForm once formFile names the chosen form in the project directory: checks
// it, reads its drawing properties, makes its work copy and builds the inventory; true when
// the form can be converted.
bool PrepareChosenForm(Application& app, SelectionLists& lists);

// Lets the user choose the controls to convert; true when at least one is chosen.
bool PickControls(Application& app, PickingDialogs& dialogs, SelectionLists& lists);

// The user declined the backup copy (or cancelled it): the question is hidden and the advice
// points at Pick Form.
void DeclineBackup(Application& app);

}  // namespace quorva
