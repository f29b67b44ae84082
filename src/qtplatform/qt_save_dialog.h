// The Save dialog of Save Code As, on Qt's file dialog.
#pragma once

#include <QFileDialog>
#include <functional>
#include <memory>
#include <string_view>

#include "output/save_dialog.h"

namespace quorva {

// The dialog a request describes: title, filters and the one chosen, default extension,
// proposed name and directory, the overwrite question, and a Help button and F1 calling help
// with the request's keyword when it asks for one.
std::unique_ptr<QFileDialog> BuildSaveDialog(QWidget* parent, const SaveDialogRequest& request,
                                             std::function<void(std::string_view)> help);

class QtSaveDialog : public SaveDialog {
 public:
  QtSaveDialog(QWidget* parent, std::function<void(std::string_view)> help)
      : parent_(parent), help_(std::move(help)) {}
  std::optional<std::string> ShowSave(const SaveDialogRequest& request) override;

 private:
  QWidget* parent_;
  std::function<void(std::string_view)> help_;
};

}  // namespace quorva
