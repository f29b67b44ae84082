// The pictures the program draws for its small windows: the welcome picture of the splash and
// About window, and the two pictures of the technical-support window.
#pragma once

#include <QPixmap>
#include <QSize>

namespace quorva {

// The program's name over a form whose label, line and circle become lines of code.
QPixmap DrawWelcomePicture(QSize size);

// A help book with a question mark: the help that comes with the program.
QPixmap DrawHelpPicture(QSize size);

// A page of text: the README that comes with the program's sources.
QPixmap DrawReadmePicture(QSize size);

}  // namespace quorva
