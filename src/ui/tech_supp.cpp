/*
 * Builds a fixed-size window of three texts, two drawn pictures and OK, and runs it modally. The
 * constructor measures the scale, stores it in the shared application record and lays out the
 * parts with it. Activation and the pointer's target both lead to OK.
 */
#include "ui/tech_supp.h"

#include <QLabel>
#include <QPushButton>

#include "qtplatform/twips_per_pixel.h"
#include "ui/program_pictures.h"
#include "ui/splash.h"
#include "ui/window_helpers.h"

namespace quorva {

namespace {

constexpr int kWidth = 9450;
constexpr int kHeight = 5775;

constexpr FontSpec kTextFont = {"MS Sans Serif", 9.75f, false};
constexpr FontSpec kNameFont = {"MS Sans Serif", 13.5f, true};
constexpr FontSpec kButtonFont = {"MS Sans Serif", 8.25f, true};

// Both pictures end at 360 + 1440 = 1800, which leaves 360 twips before the labels at 2160; their
// tops, 360 and 2280, match those of Label1 and Label3.
constexpr TwipsRect kHelpPicture = {360, 360, 1440, 1440};
constexpr TwipsRect kReadmePicture = {360, 2280, 1440, 1440};

constexpr ControlSpec kLayout[] = {
    {ControlKind::Label, "Label1", {2160, 360, 6900, 480}, "Quorva", kNameFont},
    {ControlKind::Label,
     "Label2",
     {2160, 960, 6900, 1200},
     "Help on every window and every step is in Quorva's help: Help > Contents opens it, and F1 "
     "opens the topic of the control you are on. Its topic \"Common Questions\" answers the "
     "questions asked most often."},
    {ControlKind::Label,
     "Label3",
     {2160, 2280, 6900, 1440},
     "The README that comes with Quorva's sources tells how to build, install and run it, how to "
     "run Visual Basic 3 under Wine, and how to use the batch front end; \"quorva --help\" and the "
     "manual page quorva-convert(1) describe the command lines."},
    {ControlKind::CommandButton,
     "cmdOK",
     {6750, 4140, 1245, 405},
     "&OK",
     kButtonFont,
     kDefaultButton},
};

}  // namespace

TechSupp::TechSupp(UiContext& context, QWidget* parent) : FormDialog(context, "contents", parent) {
  setObjectName(QStringLiteral("TechSupp"));
  setWindowTitle(QStringLiteral("Quorva  (tech support)"));
  setFont(FontOf(kTextFont));
  // The scale goes into the application record that all windows share, so building this window
  // also renews it for them. It must be stored before tpp is read from the context.
  context.app.twipsPerPixel = MeasureTwipsPerPixel(*this);
  const float tpp = context.TwipsPerPixel();
  FixInnerSize(*this, kWidth, kHeight, tpp);
  controls_ = BuildControls(*this, kLayout, tpp);
  // The table is fixed at compile time, so the version is joined to the heading here.
  controls_.Get<QLabel>("Label1")->setText(
      QStringLiteral("Quorva ") +
      QString::fromLatin1(ProgramVersion().data(), static_cast<int>(ProgramVersion().size())));
  const std::pair<const char*, TwipsRect> pictures[] = {{"Image1", kHelpPicture},
                                                        {"Image2", kReadmePicture}};
  for (const auto& [name, rect] : pictures) {
    auto* picture = new QLabel(this);
    picture->setObjectName(QString::fromLatin1(name));
    const QRect at = TwipsToPixels(rect, tpp);
    picture->setGeometry(at);
    // One side is a string_view, so the texts are compared; two plain char pointers would compare
    // addresses.
    picture->setPixmap(name == std::string_view("Image1") ? DrawHelpPicture(at.size())
                                                          : DrawReadmePicture(at.size()));
    controls_.Add(name, picture);
  }
  connect(controls_.Get<QPushButton>("cmdOK"), &QPushButton::clicked, this, &QDialog::accept);
  CenterWindow(*this);
}

void TechSupp::ShowSupport() {
  exec();
}

void TechSupp::Activated() {
  // With the focus on OK, the keyboard alone can close the window.
  controls_.Get("cmdOK")->setFocus();
}

QWidget* TechSupp::PointerTarget() {
  return controls_.Get("cmdOK");
}

}  // namespace quorva
