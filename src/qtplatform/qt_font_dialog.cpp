#include "qtplatform/qt_font_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <algorithm>

#include "qtplatform/dialog_help.h"
#include "qtplatform/qt_printer_fonts.h"
#include "qtplatform/qt_windows1252.h"

namespace quorva {

namespace {

// The dialog's list of font families: the first of its three lists.
QListView* FamilyList(const QFontDialog& dialog) {
  const QList<QListView*> lists = dialog.findChildren<QListView*>();
  return lists.isEmpty() ? nullptr : lists.front();
}

QStringList OfferedFonts(const std::vector<std::string>& fonts) {
  QStringList offered;
  for (const std::string& font : fonts) {
    const QString name = FamilyName(FromWindows1252(font));
    if (QFontDatabase::hasFamily(name) && !QFontDatabase::isSmoothlyScalable(name))
      continue;  // a bitmap font does not scale to the printer
    if (!offered.contains(name))
      offered << name;
  }
  std::sort(offered.begin(), offered.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  return offered;
}

}  // namespace

std::unique_ptr<QFontDialog> BuildPrinterFontDialog(QWidget* parent, const QString& title,
                                                    const std::vector<std::string>& fonts,
                                                    const std::string& current,
                                                    std::function<void()> help,
                                                    std::function<void(const std::string&)> apply) {
  auto dialog = std::make_unique<QFontDialog>(parent);
  dialog->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
  dialog->setWindowTitle(title);
  dialog->setCurrentFont(QFont(FromWindows1252(current)));
  // One character set only: the writing-system choice, which would list every font of the
  // system again, is not offered.
  for (QComboBox* combo : dialog->findChildren<QComboBox*>())
    combo->hide();
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    if (label->buddy() != nullptr && qobject_cast<QComboBox*>(label->buddy()) != nullptr)
      label->hide();
  }

  QListView* list = FamilyList(*dialog);
  if (list != nullptr) {
    list->setObjectName(QStringLiteral("fontFamilyList"));
    if (auto* model = qobject_cast<QStringListModel*>(list->model())) {
      const QStringList offered = OfferedFonts(fonts);
      model->setStringList(offered);
      const int row =
          static_cast<int>(std::max<qsizetype>(0, offered.indexOf(FromWindows1252(current))));
      if (!offered.isEmpty())
        list->setCurrentIndex(model->index(row));
    }
  }
  if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
    QPushButton* applyButton = buttons->addButton(QDialogButtonBox::Apply);
    QFontDialog* raw = dialog.get();
    QObject::connect(applyButton, &QPushButton::clicked, raw, [raw, apply] {
      const std::string name = HighlightedFontName(*raw);
      if (!name.empty() && apply)
        apply(name);
    });
  }
  AddDialogHelp(*dialog, std::move(help));
  return dialog;
}

std::string HighlightedFontName(const QFontDialog& dialog) {
  const QListView* list = FamilyList(dialog);
  if (list == nullptr || !list->currentIndex().isValid())
    return {};
  return ToWindows1252(list->currentIndex().data().toString());
}

std::optional<std::string> ChoosePrinterFont(QWidget* parent, const QString& title,
                                             const std::vector<std::string>& fonts,
                                             const std::string& current, std::function<void()> help,
                                             std::function<void(const std::string&)> apply) {
  const std::unique_ptr<QFontDialog> dialog =
      BuildPrinterFontDialog(parent, title, fonts, current, std::move(help), std::move(apply));
  if (dialog->exec() != QDialog::Accepted)
    return std::nullopt;
  const std::string name = HighlightedFontName(*dialog);
  if (name.empty())
    return std::nullopt;
  return name;
}

}  // namespace quorva
