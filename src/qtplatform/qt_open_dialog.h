// The Open dialog of Pick Project ("Choose which Project...").
#pragma once

#include <QFileDialog>
#include <functional>
#include <memory>
#include <optional>

#include "conversion/picking_dialogs.h"

namespace quorva {

// The dialog as Pick Project shows it: its title, the project filter (which matches .MAK in any
// letter case), the default extension, an existing file only, and a Help button and F1 that call
// help; it opens in directory.
std::unique_ptr<QFileDialog> BuildOpenProjectDialog(QWidget* parent, const QString& directory,
                                                    std::function<void()> help);

// The project the dialog's answer names, or nothing when it was cancelled.
std::optional<ChosenProject> ChosenProjectOf(const QFileDialog& dialog, int result);

}  // namespace quorva
