#include "qtplatform/qt_save_dialog.h"

#include <QFileInfo>

#include "qtplatform/dialog_help.h"
#include "qtplatform/native_path.h"
#include "qtplatform/qt_windows1252.h"

namespace quorva {

namespace {

// "Basic Code|*.BAS|Text File|*.TXT" as Qt writes filters: "Basic Code (*.BAS)", ...
QStringList NameFilters(const std::string& filter) {
  const QStringList parts = FromWindows1252(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters << parts[i].trimmed() + QStringLiteral(" (") + parts[i + 1].trimmed() + ")";
  return filters;
}

}  // namespace

std::unique_ptr<QFileDialog> BuildSaveDialog(QWidget* parent, const SaveDialogRequest& request,
                                             std::function<void(std::string_view)> help) {
  auto dialog = std::make_unique<QFileDialog>(parent, FromWindows1252(request.title),
                                              FromNativePath(request.directory));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  const QStringList filters = NameFilters(request.filter);
  dialog->setNameFilters(filters);
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog->selectNameFilter(filters[request.filterIndex - 1]);
  QString extension = FromWindows1252(request.defaultExtension);
  while (extension.startsWith(QLatin1Char('*')) || extension.startsWith(QLatin1Char('.')))
    extension.remove(0, 1);
  dialog->setDefaultSuffix(extension);
  dialog->selectFile(FromNativePath(request.fileName));
  if (request.showHelp && help) {
    const std::string keyword = request.helpKeyword;
    AddDialogHelp(*dialog, [help, keyword] { help(keyword); });
  }
  return dialog;
}

std::optional<std::string> QtSaveDialog::ShowSave(const SaveDialogRequest& request) {
  const std::unique_ptr<QFileDialog> dialog = BuildSaveDialog(parent_, request, help_);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
    return std::nullopt;
  return NativePath(QFileInfo(dialog->selectedFiles().front()).absoluteFilePath());
}

}  // namespace quorva
