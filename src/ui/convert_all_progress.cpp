#include "ui/convert_all_progress.h"

#include <QCoreApplication>
#include <QPushButton>

#include "qtplatform/qt_windows1252.h"

namespace quorva {

ConvertAllProgress::ConvertAllProgress(QWidget* parent, Dialogs& dialogs)
    : dialogs_(dialogs), dialog_(std::make_unique<QProgressDialog>(parent)) {
  dialog_->setObjectName(QStringLiteral("ConvertAllProgress"));
  dialog_->setWindowTitle(QStringLiteral("Quorva"));
  dialog_->setLabelText(QStringLiteral("Converting the forms of the project..."));
  dialog_->setCancelButtonText(QStringLiteral("Cancel"));
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setMinimumDuration(0);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
}

ConvertAllProgress::~ConvertAllProgress() = default;

void ConvertAllProgress::Started(std::size_t number, std::size_t count, const std::string& entry) {
  dialog_->setRange(0, static_cast<int>(count));
  dialog_->setValue(static_cast<int>(number - 1));
  dialog_->setLabelText(
      QStringLiteral("Form %1 of %2: %3").arg(number).arg(count).arg(FromWindows1252(entry)));
  dialog_->show();
  dialogs_.DoEvents();
}

void ConvertAllProgress::Done(std::size_t number, std::size_t, const std::string&, std::size_t,
                              bool) {
  dialog_->setValue(static_cast<int>(number));
  dialogs_.DoEvents();
}

bool ConvertAllProgress::Cancelled() {
  dialogs_.DoEvents();
  return dialog_->wasCanceled();
}

void ConvertAllProgress::Finished(const FormsSummary& summary) {
  dialog_->hide();
  dialogs_.Message(FormsSummaryMessage(summary));
}

}  // namespace quorva
