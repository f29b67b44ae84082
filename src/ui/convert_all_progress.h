// The progress of File > Convert All Forms: form N of M, with Cancel, and the summary at the end.
#pragma once

#include <QProgressDialog>
#include <memory>

#include "platform/dialogs.h"
#include "rewrite/all_forms.h"

class QWidget;

namespace quorva {

class ConvertAllProgress : public FormsProgress {
 public:
  ConvertAllProgress(QWidget* parent, Dialogs& dialogs);
  ~ConvertAllProgress() override;

  void Started(std::size_t number, std::size_t count, const std::string& entry) override;
  void Done(std::size_t number, std::size_t count, const std::string& entry, std::size_t converted,
            bool failed) override;
  // Pending events run first, so that a click on Cancel counts.
  bool Cancelled() override;
  // Closes the progress and shows what became of the forms.
  void Finished(const FormsSummary& summary) override;

  QProgressDialog& Dialog() { return *dialog_; }

 private:
  Dialogs& dialogs_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace quorva
