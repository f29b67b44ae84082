// OptForm, the options dialog: how the main window starts, the conversion options, the printer,
// the three printing fonts and the watermark words; its Visual Basic button opens the programs
// of the Visual Basic versions (VbPathForm). Every change goes into the settings at once; OK
// only checks the fonts against the printer, and Cancel undoes nothing.
#pragma once

#include <string>

#include "platform/printer_fonts.h"
#include "ui/form_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;

namespace quorva {

class OptForm : public FormDialog {
  Q_OBJECT

 public:
  // printerFonts: the fonts the font choices offer and OK checks; printer: the printer that
  // the printer choice sets up.
  OptForm(UiContext& context, PrinterFonts& printerFonts, QPrinter& printer, QWidget* parent);

  // Shows the settings and lets the user change them; returns when the dialog closes.
  void Edit();

  const Controls& Parts() const { return controls_; }

 protected:
  void Activated() override;
  QWidget* PointerTarget() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Words typed but not yet taken (the dialog closed with the focus in their box) are taken.
  void done(int result) override;

 private:
  enum class FontTarget { Code, HeaderFooter, Watermark };

  void Load();
  void ShowFontNames();
  void ChooseFont(FontTarget target);
  void ChoosePrinter();
  void TakeWatermarkWords();
  void CheckFontsAndClose();

  PrinterFonts& printerFonts_;
  QPrinter& printer_;
  Controls controls_;
  QRadioButton* startNormal_ = nullptr;
  QRadioButton* usePrevious_ = nullptr;
  QCheckBox* convertCaptions_ = nullptr;
  QCheckBox* allLabels_ = nullptr;
  QCheckBox* allRects_ = nullptr;
  QLabel* printerName_ = nullptr;
  QLabel* codeFont_ = nullptr;
  QLabel* headerFont_ = nullptr;
  QLabel* watermarkFont_ = nullptr;
  QLineEdit* watermark_ = nullptr;
  QString watermarkTaken_;  // the box's text when its words were last taken
};

}  // namespace quorva
