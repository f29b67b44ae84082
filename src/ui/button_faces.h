// The faces of the main window's six bitmap buttons, drawn by the program: a raised grey face
// with an icon above the caption, whose access letter is underlined, and a greyed variant in
// which icon and caption are etched.
#pragma once

#include <QPixmap>
#include <QSize>

namespace quorva {

enum class ButtonFace { PickProject, PickForm, PickControls, Execute, Exit, Help };

// The face at the given size in pixels (78 x 53 for the steps, 96 x 53 for Execute at 15
// twips per pixel).
QPixmap DrawButtonFace(ButtonFace face, bool greyed, QSize size);

}  // namespace quorva
