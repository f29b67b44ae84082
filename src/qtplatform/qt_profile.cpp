#include "qtplatform/qt_profile.h"

#include <QPrinterInfo>

#include "platform/config_directory.h"

namespace quorva {

std::string QtProfile::DefaultPrinterDescription() {
  QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) {
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty())
      return std::string(kPdfPrinterDescription);
    printer = printers.front();
  }
  return DescribePrinter(printer);
}

std::string DescribePrinter(const QPrinterInfo& printer) {
  const QString location = printer.location().trimmed();
  // The engine holds Windows-1252 texts; printer names outside it lose their other letters.
  const QByteArray name = printer.printerName().toLatin1();
  const QByteArray port = location.isEmpty() ? QByteArray("CUPS") : location.toLatin1();
  return name.toStdString() + " on " + port.toStdString();
}

std::string QtProfile::SettingsDirectory() {
  return UserConfigDirectory();
}

}  // namespace quorva
