// The faces that stand in for Visual Basic's fonts: fontconfig's match for each font name
// (MS Sans Serif, Small Fonts, Arial...), so that every picture draws a name with one face.
#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "preview/canvas.h"

namespace quorva::previewqt {

// The family fontconfig gives for a font name (cached; the name itself when fontconfig
// gives nothing).
QString MatchedFamily(const std::string& fontName);

// The Qt font of a canvas font: the matched family at the pixel size, without smoothing or
// kerning, as a Windows 3.1 screen shows text.
QFont QtFont(const preview::FontSpec& font);

}  // namespace quorva::previewqt
