// Pictures of the windows the tests show, saved under the build's screenshots folder.
#pragma once

#include <QString>

class QWidget;

namespace quorva::testing {

// Saves what the widget shows as NAME.png; the path saved to.
QString SaveScreenshot(QWidget& widget, const QString& name);

}  // namespace quorva::testing
