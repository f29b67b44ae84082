// The help as a program of its own: a help window that stays on screen after Quorva ends (as
// the help opened for quick reference at the end of a conversion must), and that a modal
// dialog of Quorva does not block.
#pragma once

#include <QString>
#include <QUrl>

namespace quorva {

// The command-line option that makes quorva the help viewer, followed by the address.
inline constexpr char kHelpPageOption[] = "--help-page";

// The address of a keyword's topic, which the viewer looks up in its keyword index once it
// has read it ("keyword:" and the keyword); and the keyword of such an address.
QUrl KeywordAddress(const QString& keyword);
bool IsKeywordAddress(const QUrl& address);
QString AddressKeyword(const QUrl& address);

// The viewer: the help window alone, at a page of Quorva's help (a qthelp: address) or at a
// keyword's topic (KeywordAddress); anything else opens the contents. It stays until it is
// closed. Needs a QApplication; returns its exit code.
int RunHelpViewer(const QUrl& address);

}  // namespace quorva
