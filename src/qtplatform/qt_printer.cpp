#include "qtplatform/qt_printer.h"

#include <QFontDatabase>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QString>
#include <algorithm>
#include <cerrno>

#include "platform/file_error.h"
#include "qtplatform/qt_windows1252.h"

namespace quorva {

namespace {

constexpr double kTwipsPerInch = 1440;
// A printed Tab moves as far as the printed Tab indent.
constexpr int kPrinterTabBlanks = 8;
// Pen widths are printer pixels as they look on a printer of this resolution.
constexpr double kReferenceDotsPerInch = 300;
constexpr int kPdfDotsPerInch = 1200;
// The margin a printer can print within: a quarter of an inch, where Qt's own default for a
// PDF (3.5 mm) is less than most printers leave, so that a printed PDF loses its edges.
constexpr double kPrintableMarginMillimetres = 6.35;

FileError FromQFileError(QFileDevice::FileError error) {
  switch (error) {
    case QFileDevice::NoError:
      return FileError::None;
    case QFileDevice::PermissionsError:
      return FileError::PermissionDenied;
    case QFileDevice::OpenError:
      return errno != 0 ? FileErrorFromErrno(errno) : FileError::PathFileAccessError;
    case QFileDevice::ResourceError:
      return FileError::DiskFull;
    default:
      return FileError::DeviceIoError;
  }
}

}  // namespace

void UseDefaultPrinter(QPrinter& printer) {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (!printers.isEmpty())
      info = printers.front();
  }
  if (info.isNull()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(kPdfDotsPerInch);
    KeepPrintableMargins(printer);
    return;
  }
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setPrinterName(info.printerName());
}

void KeepPrintableMargins(QPrinter& printer) {
  const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
  const auto atLeast = [](double margin) { return std::max(margin, kPrintableMarginMillimetres); };
  printer.setPageMargins(QMarginsF(atLeast(margins.left()), atLeast(margins.top()),
                                   atLeast(margins.right()), atLeast(margins.bottom())),
                         QPageLayout::Millimeter);
}

bool IsPdfPrinter(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat;
}

QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer) {
  SetTabBlanks(kPrinterTabBlanks);
  SetFontName("Arial");
  SetFontBold(false);
  SetForeColor(kBlack);
}

QtPrinter::~QtPrinter() {
  if (begun_)
    FinishDocument();
}

QtSurfaceDrawing& QtPrinter::Drawing() {
  if (!drawing_) {
    const double dotsPerInch = IsPdfPrinter(printer_) ? kPdfDotsPerInch : printer_.resolution();
    drawing_.emplace(dotsPerInch, dotsPerInch / kReferenceDotsPerInch, PrinterPalette());
  }
  return *drawing_;
}

float QtPrinter::ScaleWidth() const {
  return static_cast<float>(printer_.pageLayout().paintRect(QPageLayout::Inch).width() *
                            kTwipsPerInch);
}

float QtPrinter::ScaleHeight() const {
  return static_cast<float>(printer_.pageLayout().paintRect(QPageLayout::Inch).height() *
                            kTwipsPerInch);
}

float QtPrinter::TextWidth(std::string_view text) {
  return Drawing().TextWidth(Font(), text);
}

float QtPrinter::TextHeight(std::string_view) {
  return Drawing().TextHeight(Font());
}

std::vector<std::string> QtPrinter::Fonts() {
  std::vector<std::string> fonts;
  for (const QString& family : QFontDatabase::families())
    fonts.push_back(ToWindows1252(family));
  return fonts;
}

Orientation QtPrinter::SetPortrait() {
  const QPageLayout::Orientation before = printer_.pageLayout().orientation();
  printer_.setPageOrientation(QPageLayout::Portrait);
  return before == QPageLayout::Portrait ? Orientation::Portrait : Orientation::Landscape;
}

bool QtPrinter::Begin() {
  if (begun_)
    return true;
  if (failed_)
    return false;
  fileError_ = FileError::None;
  if (IsPdfPrinter(printer_)) {
    copies_ = std::max(1, printer_.copyCount());
    file_ = std::make_unique<QFile>(printer_.outputFileName());
    errno = 0;
    if (printer_.outputFileName().isEmpty() ||
        !file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      fileError_ = printer_.outputFileName().isEmpty() ? FileError::BadFileName
                                                       : FromQFileError(file_->error());
      file_.reset();
      failed_ = true;
      return false;
    }
    KeepPrintableMargins(printer_);  // whatever a dialog made of the page since
    pdf_ = std::make_unique<QPdfWriter>(file_.get());
    pdf_->setResolution(kPdfDotsPerInch);
    pdf_->setPageLayout(printer_.pageLayout());
    pdf_->setCreator("Quorva");
    pdf_->setTitle(printer_.docName());
    begun_ = painter_.begin(pdf_.get());
  } else {
    copies_ = 1;
    begun_ = painter_.begin(&printer_);
  }
  if (!begun_) {
    failed_ = true;
    if (fileError_ == FileError::None)
      fileError_ = FileError::DeviceUnavailable;
    pdf_.reset();
    file_.reset();
    return false;
  }
  pages_.assign(1, {});
  for (; pendingPages_ > 0; --pendingPages_)
    StartNextPage();
  return true;
}

void QtPrinter::Draw(const Operation& operation) {
  if (!Begin())
    return;
  operation(painter_);
  if (copies_ > 1)
    pages_.back().push_back(operation);
}

void QtPrinter::DrawText(std::string_view text, float x, float y) {
  if (!QtSurfaceDrawing::Visible(text))
    return;
  const SurfaceFont font = Font();
  const BasicColor color = ForeColor();
  const std::string kept(text);
  const int tabBlanks = TabBlanks();
  QtSurfaceDrawing& drawing = Drawing();
  Draw([&drawing, font, color, kept, x, y, tabBlanks](QPainter& painter) {
    drawing.DrawText(painter, font, color, kept, x, y, tabBlanks);
  });
}

void QtPrinter::DrawLine(float x1, float y1, float x2, float y2, BasicColor color) {
  const int width = DrawWidth();
  QtSurfaceDrawing& drawing = Drawing();
  Draw([&drawing, color, width, x1, y1, x2, y2](QPainter& painter) {
    drawing.DrawLine(painter, color, width, DrawMode::CopyPen, x1, y1, x2, y2);
  });
}

void QtPrinter::StartNextPage() {
  if (!begun_) {
    ++pendingPages_;
    return;
  }
  if (pdf_)
    pdf_->newPage();
  else
    printer_.newPage();
  if (copies_ > 1)
    pages_.emplace_back();
}

void QtPrinter::EndPainting() {
  if (painter_.isActive())
    painter_.end();
  pdf_.reset();
  begun_ = false;
  pendingPages_ = 0;
  pages_.clear();
  // The next document measures at the resolution the printer has then.
  drawing_.reset();
}

FileError QtPrinter::FinishDocument() {
  if (failed_) {
    failed_ = false;
    pendingPages_ = 0;
    return fileError_;
  }
  if (!begun_) {
    // Nothing visible was drawn: there is no document to print.
    pendingPages_ = 0;
    return FileError::None;
  }
  // The further copies of the PDF printer, page by page.
  for (int copy = 1; copy < copies_; ++copy) {
    for (const std::vector<Operation>& page : pages_) {
      pdf_->newPage();
      for (const Operation& operation : page)
        operation(painter_);
    }
  }
  const bool ended = painter_.end();
  EndPainting();
  FileError error = ended ? FileError::None : FileError::DeviceIoError;
  if (file_) {
    if (!file_->flush() && error == FileError::None)
      error = FromQFileError(file_->error());
    file_->close();
    if (error == FileError::None && file_->error() != QFileDevice::NoError)
      error = FromQFileError(file_->error());
    file_.reset();
  }
  return error;
}

bool QtPrinter::AbortDocument() {
  if (!begun_) {
    failed_ = false;
    pendingPages_ = 0;
    return true;
  }
  bool aborted = true;
  if (pdf_) {
    EndPainting();
    // A cancelled PDF document leaves no file behind.
    file_->close();
    file_->remove();
    file_.reset();
  } else {
    aborted = printer_.abort();
    EndPainting();
  }
  return aborted;
}

}  // namespace quorva
