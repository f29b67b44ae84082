#include "ui/preview_panel.h"

#include <QLabel>

#include "conversion/application.h"
#include "previewqt/preview_sheet.h"
#include "previewqt/preview_window.h"

namespace quorva {

PreviewPanel::PreviewPanel(QWidget* parent) : QScrollArea(parent), content_(new QLabel) {
  setObjectName(QStringLiteral("picPreview"));
  setFrameShape(QFrame::NoFrame);
  setBackgroundRole(QPalette::Window);
  content_->setObjectName(QStringLiteral("lblPreview"));
  content_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  content_->setMargin(8);
  content_->setWordWrap(true);
  content_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  setWidget(content_);
  setWidgetResizable(true);
}

void PreviewPanel::Prepare(Application& app) {
  if (prepared_)
    return;
  prepared_ = true;
  const previewqt::WindowPreview preview = previewqt::PreviewForWindow(app);
  if (!preview.ok) {
    failure_ = preview.error;
    content_->setText(QStringLiteral("The generated code could not be previewed:\n\n") + failure_);
    return;
  }
  sheet_ = previewqt::PreviewSheet(preview.images);
  content_->setWordWrap(false);
  content_->setPixmap(QPixmap::fromImage(sheet_));
  // The pictures keep their pixels; the panel scrolls over them.
  setWidgetResizable(false);
  content_->adjustSize();
}

}  // namespace quorva
