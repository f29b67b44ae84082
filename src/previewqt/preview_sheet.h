// The preview as one picture: the controls, the code's drawing and their difference side by
// side, each under a caption.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

#include "preview/preview.h"

namespace quorva::previewqt {

// The three pictures of a preview as images, with the share of differing pixels.
struct PreviewImages {
  QImage controls;
  QImage code;
  QImage difference;
  double differentShare = 0;  // from 0 to 1
  std::vector<preview::ControlFigure> figures;
};
PreviewImages ToImages(const preview::PreviewPictures& pictures);

// "pixel difference: 1.23%" for a share from 0 to 1.
QString DifferenceText(double share);

// The share above which a control is outlined on the difference picture.
inline constexpr double kOutlinedShare = 0.01;

// The three pictures side by side under the captions "Controls", "Generated code" and
// "Difference: N.NN%"; on the difference picture each control whose figure is above
// kOutlinedShare is outlined and named.
QImage PreviewSheet(const PreviewImages& images);

// Outlines the box on a picture that lies in area, with the name (when given) above the box
// or, where the picture has no room above it, inside it.
void OutlineBox(QPainter& painter, const QRect& box, const QString& name, const QRect& area);

}  // namespace quorva::previewqt
