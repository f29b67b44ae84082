// The Qt drawing surfaces: the window's canvas (an image, or a list of drawing without the
// memory for one), the printer writing PDF files, Windows-1252 texts and the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <string>

#include "qtplatform/qt_canvas_surface.h"
#include "qtplatform/qt_clipboard.h"
#include "qtplatform/qt_printer.h"
#include "qtplatform/qt_surface_drawing.h"
#include "qtplatform/qt_windows1252.h"
#include "support/pdf_tools.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

TEST(Windows1252, TextsCrossTheBoundaryBothWays) {
  const std::string bytes = "Caf\xE9 \x80 \x93x\x94 \x9F";
  const QString unicode = QString::fromUtf8("Café € “x” Ÿ");
  EXPECT_EQ(FromWindows1252(bytes), unicode);
  EXPECT_EQ(ToWindows1252(unicode), bytes);
  EXPECT_EQ(ToWindows1252(QString::fromUtf8("Ж 😀")), "? ?");
  EXPECT_EQ(DisplayText("a\n\rb\r\nc\n\n\rd"), QString("a\nb\nc\n\nd"));
}

TEST(QtClipboard, PutsTheTextWithNewlines) {
  QtClipboard clipboard;
  clipboard.Clear();
  clipboard.SetText("Sub QUORVA_PAINT ()\n\r\tx = 1 '\xE9t\xE9\n\rEnd Sub\n\r");
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QString::fromUtf8("Sub QUORVA_PAINT ()\n\tx = 1 'été\nEnd Sub\n"));
}

// The number of pixels of the column at x that are not the background.
int MarkedRows(const QImage& image, int x, QRgb background) {
  int rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    if (image.pixel(x, y) != background)
      ++rows;
  }
  return rows;
}

TEST(QtSurfaceDrawing, PenWidthsLookAsOnA300DotPrinter) {
  struct Case {
    double dotsPerInch;
    int drawWidth;
    int rows;
  };
  for (const Case& c : {Case{300, 1, 1}, Case{300, 7, 7}, Case{1200, 7, 28}, Case{1200, 1, 4}}) {
    QtSurfaceDrawing drawing(c.dotsPerInch, c.dotsPerInch / 300, PrinterPalette());
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A horizontal rule through the middle, in twips at this resolution.
    const float y = static_cast<float>(50.5 * drawing.TwipsPerDot());
    drawing.DrawLine(painter, kBlack, c.drawWidth, DrawMode::CopyPen, 0, y,
                     static_cast<float>(199 * drawing.TwipsPerDot()), y);
    painter.end();
    EXPECT_EQ(MarkedRows(image, 100, qRgb(255, 255, 255)), c.rows)
        << c.dotsPerInch << " " << c.drawWidth;
  }
}

TEST(QtCanvasSurface, MeasuresInTwipsAndKeepsTheDrawingInAnImage) {
  QtCanvasSurface surface(QSize(400, 300), 15, kWhite, QPalette());
  std::string error;
  ASSERT_TRUE(surface.KeepDrawing(error));
  EXPECT_FLOAT_EQ(surface.ScaleWidth(), 6000);
  EXPECT_FLOAT_EQ(surface.ScaleHeight(), 4500);
  const float ab = surface.TextWidth("ab");
  EXPECT_GT(ab, 0);
  EXPECT_FLOAT_EQ(surface.TextWidth("\ta\n\rb"), ab) << "Tabs and line breaks measure nothing";
  EXPECT_GT(surface.TextHeight("T"), 0);
  EXPECT_EQ(surface.TextHeight(""), surface.TextHeight("T"));

  int changes = 0;
  surface.changed = [&changes](const QRect&) { ++changes; };
  surface.SetForeColor(kDarkGreen);
  surface.SetCurrentY(1500);
  surface.Print("'comment");
  EXPECT_FLOAT_EQ(surface.CurrentY(), 1500 + surface.TextHeight("'comment"));
  EXPECT_EQ(changes, 1);
  const QImage& image = surface.Image();
  int green = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(0, 0x80, 0)) {
        ++green;
        EXPECT_GE(y, 100) << "below CurrentY";
        EXPECT_LE(y, 100 + surface.TextHeight("T") / 15);
      }
    }
  }
  EXPECT_GT(green, 10);
  surface.Cls();
  EXPECT_EQ(surface.CurrentY(), 0);
  for (int y = 0; y < image.height(); y += 7) {
    for (int x = 0; x < image.width(); x += 7)
      ASSERT_EQ(surface.Image().pixel(x, y), qRgb(255, 255, 255));
  }
}

TEST(QtCanvasSurface, WithoutMemoryForTheImageDrawingIsKeptUntilItIsCleared) {
  QtCanvasSurface surface(QSize(400, 300), 15, kWhite, QPalette());
  std::string error;
  EXPECT_FALSE(surface.KeepDrawing(error, 1000));
  EXPECT_EQ(error, "Out of memory");
  EXPECT_FALSE(surface.KeepsDrawing());
  surface.SetForeColor(kBlack);
  surface.Line(0, 1500, 6000, 1500);
  QImage window(400, 300, QImage::Format_RGB32);
  window.fill(Qt::white);
  {
    QPainter painter(&window);
    surface.PaintOn(painter, window.rect());
  }
  EXPECT_EQ(window.pixel(200, 100), qRgb(0, 0, 0));
  surface.Cls();
  window.fill(Qt::white);
  {
    QPainter painter(&window);
    surface.PaintOn(painter, window.rect());
  }
  EXPECT_EQ(window.pixel(200, 100), qRgb(255, 255, 255));
}

struct PdfPrinter {
  explicit PdfPrinter(const std::string& file) {
    UsePdf();
    printer.setOutputFileName(QString::fromStdString(file));
  }
  void UsePdf() {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  }
  QPrinter printer{QPrinter::HighResolution};
};

TEST(QtPrinter, WritesTheDocumentToThePdfFile) {
  testing::TempDir dir;
  const std::string file = dir.Path() + "out.pdf";
  PdfPrinter pdf(file);
  QtPrinter printer(pdf.printer);
  // A4 less 10 mm on each side: 190 x 277 mm, as near as Qt's page sizes in points come.
  EXPECT_NEAR(printer.ScaleWidth(), 190 / 25.4 * 1440, 30);
  EXPECT_NEAR(printer.ScaleHeight(), 277 / 25.4 * 1440, 30);
  printer.SetFontName("DejaVu Sans");
  printer.SetFontSize(12);
  printer.Print("First page \x80");
  EXPECT_EQ(printer.Page(), 1);
  printer.NewPage();
  EXPECT_EQ(printer.Page(), 2);
  printer.SetCurrentX(1440);
  printer.Print("\tSecond page");
  EXPECT_EQ(printer.EndDoc(), FileError::None);
  EXPECT_EQ(printer.Page(), 1);
  EXPECT_EQ(testing::PdfPages(file), 2);
  const std::string text = testing::PdfText(file);
  EXPECT_NE(text.find("First page \xE2\x82\xAC"), std::string::npos) << text;
  EXPECT_NE(text.find("Second page"), std::string::npos) << text;
}

TEST(QtPrinter, ThePdfPrinterMakesTheCopiesItself) {
  testing::TempDir dir;
  const std::string file = dir.Path() + "copies.pdf";
  PdfPrinter pdf(file);
  pdf.printer.setCopyCount(3);
  QtPrinter printer(pdf.printer);
  printer.Print("Page A");
  printer.NewPage();
  printer.Print("Page B");
  EXPECT_EQ(printer.EndDoc(), FileError::None);
  EXPECT_EQ(testing::PdfPages(file), 6);
  const std::string text = testing::PdfText(file);
  std::size_t at = 0;
  for (int copy = 0; copy < 3; ++copy) {
    for (const char* page : {"Page A", "Page B"}) {
      at = text.find(page, at);
      ASSERT_NE(at, std::string::npos) << "copy " << copy << " " << page << "\n" << text;
      ++at;
    }
  }
}

TEST(QtPrinter, ABlankDocumentPrintsNothingAndAnAbortedOneLeavesNoFile) {
  testing::TempDir dir;
  const std::string file = dir.Path() + "blank.pdf";
  PdfPrinter pdf(file);
  QtPrinter printer(pdf.printer);
  printer.Print(" ");
  EXPECT_EQ(printer.EndDoc(), FileError::None);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file)));
  printer.Print("Started");
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(file)));
  EXPECT_TRUE(printer.AbortDoc());
  EXPECT_EQ(printer.EndDoc(), FileError::None) << "an aborted document ends nothing";
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file)));
}

TEST(QtPrinter, AFileThatCannotBeWrittenFailsTheEndOfTheDocument) {
  testing::TempDir dir;
  PdfPrinter pdf(dir.Path() + "missing/out.pdf");
  QtPrinter printer(pdf.printer);
  printer.Print("text");
  EXPECT_EQ(printer.EndDoc(), FileError::FileNotFound);
  // The next document tries again.
  pdf.printer.setOutputFileName(QString::fromStdString(dir.Path() + "out.pdf"));
  printer.Print("text");
  EXPECT_EQ(printer.EndDoc(), FileError::None);
}

TEST(QtPrinter, ReportsAndTurnsTheOrientation) {
  testing::TempDir dir;
  PdfPrinter pdf(dir.Path() + "o.pdf");
  pdf.printer.setPageOrientation(QPageLayout::Landscape);
  QtPrinter printer(pdf.printer);
  const float landscapeWidth = printer.ScaleWidth();
  EXPECT_EQ(printer.SetPortrait(), Orientation::Landscape);
  EXPECT_EQ(printer.SetPortrait(), Orientation::Portrait);
  EXPECT_LT(printer.ScaleWidth(), landscapeWidth);
}

TEST(UseDefaultPrinter, IsThePdfPrinterWithoutSystemPrinters) {
  QPrinter printer(QPrinter::HighResolution);
  UseDefaultPrinter(printer);
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    EXPECT_TRUE(IsPdfPrinter(printer));
    // Margins a printer can print within, not Qt's 3.5 mm.
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    for (const double margin : {margins.left(), margins.top(), margins.right(), margins.bottom()})
      EXPECT_NEAR(margin, 6.35, 0.01);
  } else {
    EXPECT_FALSE(IsPdfPrinter(printer));
  }
}

TEST(KeepPrintableMargins, WidensOnlyTheMarginsBelowAQuarterInch) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageMargins(QMarginsF(3.5, 10, 2, 6.35), QPageLayout::Millimeter);
  KeepPrintableMargins(printer);
  const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
  EXPECT_NEAR(margins.left(), 6.35, 0.01);
  EXPECT_NEAR(margins.top(), 10, 0.01);
  EXPECT_NEAR(margins.right(), 6.35, 0.01);
  EXPECT_NEAR(margins.bottom(), 6.35, 0.01);
}

}  // namespace
}  // namespace quorva

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
