// The font dialog that picks a printing font: Qt's font dialog restricted to the printer's
// fonts.
#pragma once

#include <QFontDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// A font dialog titled title that lists exactly the fonts named (Windows-1252; in alphabetical
// order, letter case ignored; a font this system knows to be a bitmap font is left out), with
// current highlighted when it is one of them, no choice of writing system, a Help button and F1
// calling help, and an Apply button handing the highlighted name to apply.
std::unique_ptr<QFontDialog> BuildPrinterFontDialog(QWidget* parent, const QString& title,
                                                    const std::vector<std::string>& fonts,
                                                    const std::string& current,
                                                    std::function<void()> help,
                                                    std::function<void(const std::string&)> apply);

// The name highlighted in the dialog's list of fonts (Windows-1252); empty when none is.
std::string HighlightedFontName(const QFontDialog& dialog);

// Shows the dialog built as above; the font name chosen, or nothing when it was cancelled.
std::optional<std::string> ChoosePrinterFont(QWidget* parent, const QString& title,
                                             const std::vector<std::string>& fonts,
                                             const std::string& current, std::function<void()> help,
                                             std::function<void(const std::string&)> apply);

}  // namespace quorva
