// Reading PDF files in tests with poppler's tools.
#pragma once

#include <string>

namespace quorva::testing {

// The text of the PDF file (pdftotext, in reading order); empty when it cannot be read.
std::string PdfText(const std::string& pdf);
// The number of pages of the PDF file (pdfinfo); 0 when it cannot be read.
int PdfPages(const std::string& pdf);
// Renders the pages as PNG files named prefix-N.png (pdftoppm); true when it succeeded.
bool PdfToPng(const std::string& pdf, const std::string& prefix, int dotsPerInch);

}  // namespace quorva::testing
