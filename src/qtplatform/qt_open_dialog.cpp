#include "qtplatform/qt_open_dialog.h"

#include <QFileInfo>

#include "qtplatform/dialog_help.h"
#include "qtplatform/native_path.h"

namespace quorva {

std::unique_ptr<QFileDialog> BuildOpenProjectDialog(QWidget* parent, const QString& directory,
                                                    std::function<void()> help) {
  auto dialog =
      std::make_unique<QFileDialog>(parent, QStringLiteral("Choose which Project..."), directory);
  // Qt's own dialog, so that it has the Help button and behaves the same on every desktop.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::ReadOnly);  // no new folders, no renaming from here
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  // Names are matched without regard to letter case, so *.mak shows PROJ.MAK too; Visual
  // Basic 3 projects (.mak) and Visual Basic 4 to 6 projects (.vbp) are offered together. A
  // form opened alone is a project of its folder that lists it alone.
  dialog->setNameFilters({QStringLiteral("Project Files  (*.mak *.vbp)"),
                          QStringLiteral("Form Files without a project  (*.frm)")});
  dialog->setDefaultSuffix(QStringLiteral("MAK"));
  AddDialogHelp(*dialog, std::move(help));
  return dialog;
}

std::optional<ChosenProject> ChosenProjectOf(const QFileDialog& dialog, int result) {
  const QStringList files = dialog.selectedFiles();
  if (result != QDialog::Accepted || files.isEmpty())
    return std::nullopt;
  const QFileInfo file(files.front());
  return ChosenProject{NativePath(file.absoluteFilePath()), NativePath(file.fileName())};
}

}  // namespace quorva
