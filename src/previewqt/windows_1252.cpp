#include "previewqt/windows_1252.h"

#include <QStringDecoder>

namespace quorva::previewqt {

namespace {

// 0x80 to 0x9F; the rest of the code page is Latin-1. Unassigned bytes stay as themselves.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QString FromWindows1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text.append(byte >= 0x80 && byte <= 0x9F ? QChar(kHigh[byte - 0x80]) : QChar(byte));
  }
  return text;
}

namespace {

// The code page Windows draws a character set's bytes in; nullptr for Windows-1252's own.
const char* CodePageOfCharset(int charset) {
  switch (charset) {
    case 128:
      return "Shift_JIS";
    case 129:
      return "windows-949";
    case 134:
      return "GBK";
    case 136:
      return "Big5";
    case 161:
      return "windows-1253";
    case 162:
      return "windows-1254";
    case 163:
      return "windows-1258";
    case 177:
      return "windows-1255";
    case 178:
      return "windows-1256";
    case 186:
      return "windows-1257";
    case 204:
      return "windows-1251";
    case 222:
      return "windows-874";
    case 238:
      return "windows-1250";
    case 255:
      return "IBM437";
    default:
      return nullptr;
  }
}

}  // namespace

QString FromCharsetBytes(std::string_view bytes, int charset) {
  const char* codePage = CodePageOfCharset(charset);
  if (!codePage)
    return FromWindows1252(bytes);
  QStringDecoder decoder(codePage);
  if (!decoder.isValid())
    return FromWindows1252(bytes);
  return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace quorva::previewqt
