// The preview window (View > Preview): the chosen controls as Visual Basic draws them, the
// generated code's drawing and their difference, zoomed to fit or at their own pixels, with
// the list of the controls, the worst first; choosing one outlines it and brings it into view.
// The window is resizable and remembers its size.
#pragma once

#include <QWidget>
#include <string>

#include "previewqt/preview_sheet.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace quorva {

struct Application;
class PreviewPictures;

class PreviewForm : public QWidget {
  Q_OBJECT

 public:
  // parent: the main window it stays in front of; settingsDirectory: where its size is kept
  // (empty: nowhere).
  PreviewForm(QWidget* parent, std::string settingsDirectory);

  // Draws the preview of the conversion the application holds, the first time only: the
  // conversion does not change once it is executed.
  void Prepare(Application& app);
  bool Prepared() const { return prepared_; }
  // Why the code could not be previewed; empty when it was.
  const QString& Failure() const { return failure_; }
  const previewqt::PreviewImages& Images() const { return images_; }

  // The zoom: to fit the window, or one pixel of the screen per pixel of the pictures.
  void ZoomToFit();
  void ZoomActual();
  bool Fitting() const { return fitting_; }

  // Chooses the list's row (0, the worst control): outlines its control on the pictures and
  // brings it into view; a row outside the list chooses none.
  void ChooseRow(int row);
  PreviewPictures* Pictures() const { return pictures_; }
  QScrollArea* Scroller() const { return scroller_; }
  QTableWidget* List() const { return list_; }

 protected:
  void hideEvent(QHideEvent* event) override;
  // Fits the pictures again when their area changes size (the window or the splitter).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillList();
  void Fit();
  void ShowChosen();
  void SaveSize() const;
  void RestoreSize();

  std::string sizeFile_;
  QLabel* summary_;
  QPushButton* fit_;
  QPushButton* actual_;
  QScrollArea* scroller_;
  PreviewPictures* pictures_;
  QTableWidget* list_;
  QLabel* failureText_;
  previewqt::PreviewImages images_;
  std::vector<std::size_t> rows_;  // the figure of each row, the worst first
  QString failure_;
  bool prepared_ = false;
  bool fitting_ = true;
};

}  // namespace quorva
