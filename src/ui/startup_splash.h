// The window shown while the program starts: the program's name on a plain panel.
#pragma once

#include <QSplashScreen>

namespace quorva {

class StartupSplash : public QSplashScreen {
  Q_OBJECT

 public:
  StartupSplash();
};

}  // namespace quorva
