// The help as a program of its own: a help window that stays on screen after Quorva ends, as
// the help opened for quick reference at the end of a conversion must.
#pragma once

#include <QStringList>
#include <QUrl>

namespace quorva {

class QtHelp;

// The command-line option that makes quorva the help viewer, followed by the page's address.
inline constexpr char kHelpPageOption[] = "--help-page";

// When the help window is on screen, starts the viewer at the page it shows (this program,
// detached, with an argument vector); true when it was started.
bool HandHelpOver(const QtHelp& help);

// The viewer: the help window alone at a page of Quorva's help (a qthelp: address; anything
// else opens the contents), until it is closed. Needs a QApplication; returns its exit code.
int RunHelpViewer(const QUrl& page);

}  // namespace quorva
