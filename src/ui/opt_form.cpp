#include "ui/opt_form.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "basic/text.h"
#include "qtplatform/qt_font_dialog.h"
#include "qtplatform/qt_print_setup.h"
#include "qtplatform/qt_windows1252.h"
#include "settings/option_edits.h"
#include "settings/printer_change.h"
#include "ui/figures.h"
#include "ui/vb_path_form.h"

namespace quorva {

namespace {

constexpr int kWidth = 4920;
constexpr int kHeight = 5085;

// Text colours of the four groups (&HBBGGRR).
constexpr std::uint32_t kDarkRed = 0x000080;
constexpr std::uint32_t kDarkPurple = 0x400040;
constexpr std::uint32_t kPurple = 0x800080;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kDarkBlue = 0x800000;

// The texts the font labels start with, shown while the settings name no usable font.
constexpr std::string_view kInitialCodeFont = "Times New Roman";
constexpr std::string_view kInitialTitleFont = "Arial";

constexpr FontSpec kPrinterFont = {"MS Sans Serif", 8.25f, false};
constexpr FontSpec kWatermarkFont = {"Arial", 8.25f, true};

constexpr ControlSpec kLayout[] = {
    {ControlKind::Label,
     "Label1",
     {165, 45, 615, 195},
     "Startup",
     std::nullopt,
     kCentred | kTransparent},
    {ControlKind::OptionButton, "optStartNorm", {255, 345, 2475, 255}, "Always start normal size"},
    {ControlKind::OptionButton, "optUsePrev", {255, 630, 3105, 255}, "Use previous session size"},
    {ControlKind::Label,
     "Label9",
     {165, 1080, 0, 0},
     "References to controls within code",
     std::nullopt,
     kAutoSize},
    {ControlKind::CheckBox,
     "chkConvertCaptions",
     {240, 1410, 3105, 255},
     "Convert ALL label 'caption' code"},
    {ControlKind::Label, "Label2", {165, 1905, 915, 195}, "3D Effects", std::nullopt, kOneLine},
    {ControlKind::CheckBox, "chkAllLbls", {255, 2235, 4275, 210}, "Add 3D effects to ALL Labels"},
    {ControlKind::CheckBox,
     "chkAllRects",
     {255, 2520, 4365, 255},
     "Add 3D effects to ALL Squares and Rectangles"},
    {ControlKind::Label,
     "Label3",
     {165, 2970, 0, 0},
     "Printing Options (choose printer before font selection)",
     std::nullopt,
     kAutoSize | kTransparent},
    {ControlKind::Label, "Label8", {210, 3345, 0, 0}, "Printer:", std::nullopt, kAutoSize},
    {ControlKind::Label,
     "lblPrinter",
     {870, 3315, 3135, 225},
     "",
     kPrinterFont,
     kCentred | kOneLine},
    {ControlKind::CommandButton, "cmdSelectPrinter", {4065, 3315, 645, 255}, "&Setup"},
    {ControlKind::Label, "Label4", {210, 3675, 900, 195}, "Code font:", std::nullopt, kOneLine},
    {ControlKind::Label,
     "lblCodefnt",
     {2520, 3630, 1485, 225},
     kInitialCodeFont,
     std::nullopt,
     kCentred | kOneLine},
    {ControlKind::CommandButton, "cmdCodefnt", {4065, 3630, 645, 255}, "&Pick"},
    {ControlKind::Label,
     "Label5",
     {210, 3975, 2055, 195},
     "Header and Footer font:",
     std::nullopt,
     kOneLine},
    {ControlKind::Label,
     "lblHdrfnt",
     {2520, 3945, 1485, 225},
     kInitialTitleFont,
     std::nullopt,
     kCentred | kOneLine},
    {ControlKind::CommandButton, "cmdHdrfnt", {4065, 3945, 645, 255}, "P&ick"},
    {ControlKind::Label,
     "Label6",
     {210, 4320, 2280, 195},
     "Watermark (max. 2 words):",
     std::nullopt,
     kOneLine},
    {ControlKind::TextBox, "txtWatermark", {2520, 4305, 2160, 240}, "", kWatermarkFont},
    {ControlKind::Label,
     "Label7",
     {210, 4665, 1380, 195},
     "Watermark font:",
     std::nullopt,
     kOneLine},
    {ControlKind::Label,
     "lblWaterfnt",
     {2520, 4665, 1485, 225},
     kInitialTitleFont,
     std::nullopt,
     kCentred | kOneLine},
    {ControlKind::CommandButton, "cmdWaterfnt", {4065, 4665, 645, 255}, "Pic&k"},
    {ControlKind::CommandButton, "cmdOK", {3510, 270, 1245, 405}, "&OK"},
    {ControlKind::CommandButton, "cmdCancel", {3510, 825, 1245, 405}, "&Cancel"},
    {ControlKind::CommandButton, "cmdHelp", {3510, 1380, 1245, 405}, "&Help"},
    // The programs started with a new project, one per version, in a dialog of their own.
    {ControlKind::CommandButton, "cmdVisualBasic", {3510, 1830, 1245, 285}, "&Visual Basic..."},
};

constexpr ShapeSpec kShapes[] = {
    {"Shape1", {150, 285, 3255, 675}, kDarkRed},
    {"Shape4", {150, 1320, 3255, 450}, kPurple},
    {"Shape2", {150, 2145, 4590, 675}, kBlack},
    {"Shape3", {150, 3225, 4605, 1755}, kDarkBlue},
};

// The text colour of each coloured control.
constexpr std::pair<std::string_view, std::uint32_t> kTextColours[] = {
    {"Label1", kDarkRed},    {"optStartNorm", kDarkRed},      {"optUsePrev", kDarkRed},
    {"Label9", kDarkPurple}, {"chkConvertCaptions", kPurple}, {"Label3", kDarkBlue},
    {"Label8", kDarkBlue},   {"Label4", kDarkBlue},           {"Label5", kDarkBlue},
    {"Label6", kDarkBlue},   {"Label7", kDarkBlue},
};

// Shows a Windows-1252 text on a label kept to one line.
void ShowText(QLabel& label, std::string_view text) {
  label.setText(FromWindows1252(text));
  FitCaption(label);
}

// A focus that leaves for another control of the dialog, not for another window.
bool LeftForAnotherControl(const QFocusEvent& event) {
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace

OptForm::OptForm(UiContext& context, PrinterFonts& printerFonts, QPrinter& printer, QWidget* parent)
    : FormDialog(context, "options", parent), printerFonts_(printerFonts), printer_(printer) {
  setObjectName(QStringLiteral("OptForm"));
  setWindowTitle(QStringLiteral("Quorva (options)"));
  SetTitleButtons(TitleButtons::Close);
  const float tpp = context.TwipsPerPixel();
  FixInnerSize(*this, kWidth, kHeight, tpp);
  controls_ = BuildControls(*this, kLayout, tpp);
  BuildFigures(*this, kShapes, {}, tpp, controls_);
  for (const auto& [name, colour] : kTextColours)
    SetTextColour(*controls_.Get(name), colour);

  startNormal_ = controls_.Get<QRadioButton>("optStartNorm");
  usePrevious_ = controls_.Get<QRadioButton>("optUsePrev");
  convertCaptions_ = controls_.Get<QCheckBox>("chkConvertCaptions");
  allLabels_ = controls_.Get<QCheckBox>("chkAllLbls");
  allRects_ = controls_.Get<QCheckBox>("chkAllRects");
  printerName_ = controls_.Get<QLabel>("lblPrinter");
  codeFont_ = controls_.Get<QLabel>("lblCodefnt");
  headerFont_ = controls_.Get<QLabel>("lblHdrfnt");
  watermarkFont_ = controls_.Get<QLabel>("lblWaterfnt");
  watermark_ = controls_.Get<QLineEdit>("txtWatermark");
  usePrevious_->setChecked(true);

  SetTabOrder(controls_,
              {"cmdOK", "cmdCancel", "cmdHelp", "optStartNorm", "optUsePrev", "cmdSelectPrinter",
               "txtWatermark", "cmdCodefnt", "cmdHdrfnt", "cmdWaterfnt", "chkAllRects",
               "chkAllLbls", "chkConvertCaptions", "cmdVisualBasic"});
  SetFramedControls({controls_.Get("Shape1"), controls_.Get("Shape3"), printerName_, codeFont_,
                     headerFont_, watermark_, watermarkFont_});
  Load();

  Settings& settings = context.app.settings;
  connect(usePrevious_, &QRadioButton::toggled, this,
          [this, &settings] { settings.startNormalSize = !usePrevious_->isChecked(); });
  connect(convertCaptions_, &QCheckBox::toggled, this,
          [&settings](bool checked) { settings.convertCaptionCode = checked; });
  connect(allLabels_, &QCheckBox::toggled, this,
          [&settings](bool checked) { settings.threeDAllLabels = checked; });
  connect(allRects_, &QCheckBox::toggled, this,
          [&settings](bool checked) { settings.threeDAllRects = checked; });
  connect(controls_.Get<QPushButton>("cmdCodefnt"), &QPushButton::clicked, this,
          [this] { ChooseFont(FontTarget::Code); });
  connect(controls_.Get<QPushButton>("cmdHdrfnt"), &QPushButton::clicked, this,
          [this] { ChooseFont(FontTarget::HeaderFooter); });
  connect(controls_.Get<QPushButton>("cmdWaterfnt"), &QPushButton::clicked, this,
          [this] { ChooseFont(FontTarget::Watermark); });
  connect(controls_.Get<QPushButton>("cmdSelectPrinter"), &QPushButton::clicked, this,
          &OptForm::ChoosePrinter);
  connect(controls_.Get<QPushButton>("cmdOK"), &QPushButton::clicked, this,
          &OptForm::CheckFontsAndClose);
  connect(controls_.Get<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
  connect(controls_.Get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
          &FormDialog::ShowHelp);
  connect(controls_.Get<QPushButton>("cmdVisualBasic"), &QPushButton::clicked, this, [this] {
    VbPathForm programs(Context(), this);
    programs.Edit();
  });
}

void OptForm::Load() {
  const Settings& settings = Context().app.settings;
  ShowFontNames();
  watermark_->setText(FromWindows1252(settings.watermarkWord1 + " " + settings.watermarkWord2));
  watermarkTaken_ = watermark_->text();
  ShowText(*printerName_, DescribeCurrentPrinter(printer_));
  if (settings.startNormalSize)
    startNormal_->setChecked(true);
  convertCaptions_->setChecked(settings.convertCaptionCode);
  allLabels_->setChecked(settings.threeDAllLabels);
  allRects_->setChecked(settings.threeDAllRects);
  // Centred across the top of the screen.
  const int screenWidth = screen()->geometry().width();
  move((screenWidth - frameGeometry().width()) / 2, 0);
}

void OptForm::ShowFontNames() {
  const Settings& settings = Context().app.settings;
  // A name too short to be a font's leaves the label as it is: at loading its initial text,
  // after a printer change the font it named before.
  const auto show = [](QLabel& label, const std::string& name) {
    ShowText(label, ShownFontName(name, ToWindows1252(label.text())));
  };
  show(*codeFont_, settings.codeFont);
  show(*headerFont_, settings.headerFont);
  show(*watermarkFont_, settings.watermarkFont);
}

void OptForm::Edit() {
  exec();
}

void OptForm::Activated() {
  controls_.Get("cmdOK")->setFocus();
}

QWidget* OptForm::PointerTarget() {
  return controls_.Get("cmdOK");
}

void OptForm::ChooseFont(FontTarget target) {
  Settings& settings = Context().app.settings;
  // The title's suffix, the setting and the label of each font.
  const char* suffix = " Watermark Font Selection";
  std::string* field = &settings.watermarkFont;
  QLabel* label = watermarkFont_;
  if (target == FontTarget::Code) {
    suffix = " Code Font Selection";
    field = &settings.codeFont;
    label = codeFont_;
  } else if (target == FontTarget::HeaderFooter) {
    suffix = " Header Font Selection";
    field = &settings.headerFont;
    label = headerFont_;
  }
  const auto take = [field, label](const std::string& name) {
    *field = name;
    ShowText(*label, name);
  };
  const std::optional<std::string> chosen = ChoosePrinterFont(
      this, QStringLiteral("Quorva") + QString::fromLatin1(suffix), printerFonts_.Fonts(), *field,
      [this] { ShowHelp(); }, take);
  if (chosen)
    take(*chosen);
}

void OptForm::ChoosePrinter() {
  const std::string before = Trim(DescribeCurrentPrinter(printer_));
  if (!ShowPrintSetup(this, printer_, [this] { ShowHelp(); }))
    return;
  const std::string after = DescribeCurrentPrinter(printer_);
  ShowText(*printerName_, after);
  AdoptPrinterChange(Context().app, printerFonts_, before, after,
                     [this](std::string& error) { return PrintBlankPage(printer_, error); });
  ShowFontNames();
}

void OptForm::TakeWatermarkWords() {
  const std::string shown = SetWatermarkWords(Context().app, ToWindows1252(watermark_->text()));
  watermark_->setText(FromWindows1252(shown));
  watermarkTaken_ = watermark_->text();
}

void OptForm::CheckFontsAndClose() {
  const PrintingFontNames fonts{ToWindows1252(codeFont_->text()),
                                ToWindows1252(headerFont_->text()),
                                ToWindows1252(watermarkFont_->text())};
  if (CheckPrintingFonts(Context().app.platform.dialogs, printerFonts_, fonts))
    accept();
}

bool OptForm::eventFilter(QObject* watched, QEvent* event) {
  // The dialog sees the events of every widget (FormDialog), the box's among them.
  if (watched == watermark_ && event->type() == QEvent::FocusOut &&
      LeftForAnotherControl(*static_cast<QFocusEvent*>(event))) {
    TakeWatermarkWords();
  }
  return FormDialog::eventFilter(watched, event);
}

void OptForm::done(int result) {
  if (watermark_->text() != watermarkTaken_)
    TakeWatermarkWords();
  FormDialog::done(result);
}

}  // namespace quorva
