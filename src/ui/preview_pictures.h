// The preview window's pictures: the controls as Visual Basic draws them, the generated code's
// drawing and their difference, side by side under their captions, at a zoom; the controls
// that differ are outlined on the difference, the chosen control on all three.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "previewqt/preview_sheet.h"

namespace quorva {

class PreviewPictures : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewPictures(QWidget* parent);

  void SetImages(const previewqt::PreviewImages& images);
  // Pixels of the screen per pixel of the pictures.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }
  // The size of the pictures with their captions at a zoom of 1.
  QSize NaturalSize() const;
  // Outlines the figure (an index into the images' figures) on all three pictures; nullopt
  // outlines none.
  void Choose(std::optional<std::size_t> figure);
  std::optional<std::size_t> Chosen() const { return chosen_; }
  // Where a box of the pictures lies in this widget: on the picture of that index (0 controls,
  // 1 code, 2 difference).
  QRect BoxOnPicture(int picture, const preview::PixelRect& box) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect PictureRect(int picture) const;

  previewqt::PreviewImages images_;
  double zoom_ = 1;
  std::optional<std::size_t> chosen_;
};

}  // namespace quorva
