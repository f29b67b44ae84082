/*
 * Builds one fixed-size dialog from measurements in twips and shows it in two ways: ShowAtStart
 * paints it without waiting, ShowAbout runs it modally. The scale is measured in the initializer
 * list, before the constructor body sizes the window and places its parts with it.
 */
#include "ui/splash.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "qtplatform/twips_per_pixel.h"
#include "ui/figures.h"
#include "ui/program_pictures.h"
#include "ui/window_helpers.h"

namespace quorva {

namespace {

constexpr int kWidth = 5355;
constexpr int kHeight = 5160;
constexpr std::uint32_t kGreen = 0x008000;
// Red is in the low byte, as in Visual Basic's colours, the reverse of the order in a QRgb.
constexpr std::uint32_t kRed = 0x0000FF;

constexpr TwipsRect kPicture = {810, 540, 3720, 2280};

constexpr ControlSpec kLayout[] = {
    {ControlKind::Label,
     "Label1",
     {120, 3480, 5115, 900},
     "Labels, lines and shapes of Visual Basic 3 forms,\nturned into the code that draws them",
     std::nullopt,
     kCentred | kTransparent},
    {ControlKind::CommandButton,
     "cmdOK",
     {2055, 4650, 1245, 405},
     "&OK",
     std::nullopt,
     kDefaultButton},
};

constexpr LineSpec kLines[] = {{"Line1", 120, 3300, 5235, 3300, kRed}};

}  // namespace

std::string_view ProgramVersion() {
  return QUORVA_VERSION;
}

Splash::Splash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      twipsPerPixel_(MeasureTwipsPerPixel(*this)) {
  setObjectName(QStringLiteral("Splash"));
  setWindowTitle(QStringLiteral("Quorva ") +
                 QString::fromLatin1(ProgramVersion().data(), ProgramVersion().size()));
  setFont(FontOf(DefaultWindowFont()));
  SetTextColour(*this, kGreen);
  FixInnerSize(*this, kWidth, kHeight, twipsPerPixel_);
  controls_ = BuildControls(*this, kLayout, twipsPerPixel_);
  // OK gets black text of its own, apart from the green set on the dialog.
  SetTextColour(*controls_.Get("cmdOK"), 0x000000);
  BuildFigures(*this, {}, kLines, twipsPerPixel_, controls_);
  auto* about = controls_.Get<QLabel>("Label1");
  about->setText(
      about->text() + QStringLiteral("\n\nVersion ") +
      QString::fromLatin1(ProgramVersion().data(), static_cast<int>(ProgramVersion().size())));

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Image1"));
  const QRect at = TwipsToPixels(kPicture, twipsPerPixel_);
  picture->setGeometry(at);
  picture->setPixmap(DrawWelcomePicture(at.size()));
  controls_.Add("Image1", picture);

  controls_.Get("cmdOK")->hide();
  connect(controls_.Get<QPushButton>("cmdOK"), &QPushButton::clicked, this, &QDialog::accept);
  CenterWindow(*this);
}

void Splash::ShowAtStart() {
  controls_.Get("cmdOK")->hide();
  setModal(false);
  show();
  // repaint draws at once; an update would wait for the event loop, which may not run while the
  // start goes on.
  repaint();
}

void Splash::ShowAbout() {
  controls_.Get("cmdOK")->show();
  controls_.Get("cmdOK")->setFocus();
  exec();
}

void Splash::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  // The label is painted over its parent, so the frame shows only where it lies outside Image1.
  DrawSunkenFrame(painter, *controls_.Get("Image1"));
}

}  // namespace quorva
