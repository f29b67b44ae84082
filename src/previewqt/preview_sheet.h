// The preview as one picture: the controls, the code's drawing and their difference side by
// side, each under a caption.
#pragma once

#include <QImage>
#include <QString>

#include "preview/preview.h"

namespace quorva::previewqt {

// The three pictures of a preview as images, with the share of differing pixels.
struct PreviewImages {
  QImage controls;
  QImage code;
  QImage difference;
  double differentShare = 0;  // from 0 to 1
};
PreviewImages ToImages(const preview::PreviewPictures& pictures);

// "pixel difference: 1.23%" for a share from 0 to 1.
QString DifferenceText(double share);

// The three pictures side by side under the captions "Controls", "Generated code" and
// "Difference: N.NN%".
QImage PreviewSheet(const PreviewImages& images);

}  // namespace quorva::previewqt
