#include "ui/preview_form.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>
#include <algorithm>
#include <numeric>

#include "conversion/application.h"
#include "preview/control_figures.h"
#include "previewqt/preview_window.h"
#include "previewqt/windows_1252.h"
#include "ui/preview_pictures.h"

namespace quorva {

namespace {

constexpr QSize kFirstSize(960, 560);

QTableWidgetItem* Cell(const QString& text, bool number = false) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  if (number)
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

PreviewForm::PreviewForm(QWidget* parent, std::string settingsDirectory)
    : QWidget(parent, Qt::Window),
      sizeFile_(settingsDirectory.empty() ? std::string() : settingsDirectory + "Preview.ini"),
      summary_(new QLabel),
      fit_(new QPushButton(tr("Zoom to &fit"))),
      actual_(new QPushButton(tr("&1:1"))),
      scroller_(new QScrollArea),
      pictures_(new PreviewPictures(nullptr)),
      list_(new QTableWidget(0, 5)),
      failureText_(new QLabel) {
  setObjectName(QStringLiteral("frmPreview"));
  setWindowTitle(tr("Quorva - Preview"));
  summary_->setObjectName(QStringLiteral("lblPreviewSummary"));
  fit_->setObjectName(QStringLiteral("cmdZoomFit"));
  actual_->setObjectName(QStringLiteral("cmdZoomActual"));
  for (QPushButton* button : {fit_, actual_})
    button->setCheckable(true);
  fit_->setChecked(true);
  connect(fit_, &QPushButton::clicked, this, &PreviewForm::ZoomToFit);
  connect(actual_, &QPushButton::clicked, this, &PreviewForm::ZoomActual);

  scroller_->setObjectName(QStringLiteral("scrPreview"));
  scroller_->setWidget(pictures_);
  scroller_->setWidgetResizable(false);
  scroller_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroller_->viewport()->installEventFilter(this);

  list_->setObjectName(QStringLiteral("lstPreviewControls"));
  list_->setHorizontalHeaderLabels(
      {tr("Control"), tr("Kind"), tr("Style"), tr("Difference"), tr("Box (pixels)")});
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setStretchLastSection(true);
  connect(list_, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { ChooseRow(row); });

  failureText_->setObjectName(QStringLiteral("lblPreviewFailure"));
  failureText_->setWordWrap(true);
  failureText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  failureText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  failureText_->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(summary_, 1);
  buttons->addWidget(fit_);
  buttons->addWidget(actual_);
  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->setObjectName(QStringLiteral("splPreview"));
  splitter->addWidget(scroller_);
  splitter->addWidget(list_);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter, 1);
  layout->addWidget(failureText_, 1);
  RestoreSize();
  // The pictures take most of the height; the list shows a few rows and scrolls.
  splitter->setSizes({height() * 7 / 10, height() * 3 / 10});
}

void PreviewForm::Prepare(Application& app) {
  if (prepared_)
    return;
  prepared_ = true;
  const previewqt::WindowPreview preview = previewqt::PreviewForWindow(app);
  if (!preview.ok) {
    failure_ = preview.error;
    failureText_->setText(tr("The generated code could not be previewed:") + "\n\n" + failure_);
    failureText_->show();
    for (QWidget* part : {static_cast<QWidget*>(scroller_), static_cast<QWidget*>(list_),
                          static_cast<QWidget*>(fit_), static_cast<QWidget*>(actual_)})
      part->hide();
    return;
  }
  images_ = preview.images;
  pictures_->SetImages(images_);
  summary_->setText(tr("pixel difference: ") +
                    QString::fromStdString(preview::PercentText(images_.differentShare)) +
                    tr(" of the form; each control's difference inside its box:"));
  FillList();
  Fit();
}

void PreviewForm::FillList() {
  rows_.resize(images_.figures.size());
  std::iota(rows_.begin(), rows_.end(), std::size_t{0});
  std::stable_sort(rows_.begin(), rows_.end(), [this](std::size_t a, std::size_t b) {
    return images_.figures[a].share > images_.figures[b].share;
  });
  list_->setRowCount(static_cast<int>(rows_.size()));
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const preview::ControlFigure& f = images_.figures[rows_[row]];
    const int r = static_cast<int>(row);
    list_->setItem(r, 0, Cell(previewqt::FromWindows1252(f.name)));
    list_->setItem(r, 1, Cell(QString::fromStdString(f.kind)));
    list_->setItem(r, 2, Cell(QString::fromStdString(f.style)));
    list_->setItem(r, 3, Cell(QString::fromStdString(preview::PercentText(f.share)), true));
    list_->setItem(r, 4,
                   Cell(QStringLiteral("%1 x %2 at %3, %4")
                            .arg(f.box.Width())
                            .arg(f.box.Height())
                            .arg(f.box.left)
                            .arg(f.box.top)));
  }
  list_->resizeColumnsToContents();
}

void PreviewForm::ZoomToFit() {
  fitting_ = true;
  fit_->setChecked(true);
  actual_->setChecked(false);
  Fit();
}

void PreviewForm::ZoomActual() {
  fitting_ = false;
  fit_->setChecked(false);
  actual_->setChecked(true);
  pictures_->SetZoom(1);
  ShowChosen();
}

void PreviewForm::Fit() {
  if (!fitting_ || images_.controls.isNull())
    return;
  // The captions and margins keep their size; the pictures take what is left.
  const QSize natural = pictures_->NaturalSize();
  const QSize frame =
      natural - QSize(images_.controls.width() + images_.code.width() + images_.difference.width(),
                      std::max({images_.controls.height(), images_.code.height(),
                                images_.difference.height()}));
  const QSize room = scroller_->viewport()->size() - frame;
  const double across = static_cast<double>(room.width()) / (natural.width() - frame.width());
  const double down = static_cast<double>(room.height()) / (natural.height() - frame.height());
  pictures_->SetZoom(std::max(0.05, std::min(across, down)));
  ShowChosen();
}

void PreviewForm::ChooseRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) {
    pictures_->Choose(std::nullopt);
    return;
  }
  if (list_->currentRow() != row)
    list_->setCurrentCell(row, 0);
  pictures_->Choose(rows_[static_cast<std::size_t>(row)]);
  ShowChosen();
}

void PreviewForm::ShowChosen() {
  const std::optional<std::size_t> chosen = pictures_->Chosen();
  if (!chosen)
    return;
  // Into view on the difference, where the outlines are.
  const QRect on = pictures_->BoxOnPicture(2, images_.figures[*chosen].box);
  scroller_->ensureVisible(on.center().x(), on.center().y(), on.width() / 2 + 16,
                           on.height() / 2 + 16);
}

bool PreviewForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroller_->viewport() && event->type() == QEvent::Resize)
    Fit();
  return QWidget::eventFilter(watched, event);
}

void PreviewForm::hideEvent(QHideEvent* event) {
  SaveSize();
  QWidget::hideEvent(event);
}

void PreviewForm::SaveSize() const {
  if (sizeFile_.empty())
    return;
  QSettings settings(QString::fromStdString(sizeFile_), QSettings::IniFormat);
  settings.setValue(QStringLiteral("size"), size());
}

void PreviewForm::RestoreSize() {
  QSize size = kFirstSize;
  if (!sizeFile_.empty()) {
    QSettings settings(QString::fromStdString(sizeFile_), QSettings::IniFormat);
    size = settings.value(QStringLiteral("size"), kFirstSize).toSize();
  }
  resize(size.expandedTo(minimumSizeHint()));
}

}  // namespace quorva
