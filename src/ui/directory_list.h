// A directory list box: the directories from the root of the drive down to the open one, each
// one step further in, then the directories the open one holds. The root is shown by its drive
// letter from the Wine drive table ("c:\"), as Visual Basic shows it. One click opens a
// directory; the arrow keys only highlight.
#pragma once

#include <QListWidget>
#include <string>

#include "platform/dos_paths.h"

namespace quorva {

class DirectoryList : public QListWidget {
  Q_OBJECT

 public:
  DirectoryList(const DriveTable& drives, QWidget* parent);

  // Opens the directory (native): lists it and its way up to the drive's root, and reports
  // pathChanged when it is another directory than before.
  void SetPath(const std::string& directory);
  // The open directory, native, ending with "/".
  const std::string& Path() const { return path_; }
  // The highlighted directory (native, ending with "/"); the open one when no other is.
  std::string Highlighted() const;
  // A directory (native) as the list names it: its drive's letter and the way down from the
  // drive's root, with backslashes ("c:\\vb\\projects"; "z:\\" for the file system's root
  // where no drive holds it).
  std::string ShownPath(const std::string& directory) const;
  // Lists the open directory again; when it is gone, its nearest directory that still exists
  // is opened.
  void Refresh();

 signals:
  void pathChanged();
  // The Delete key was pressed in the list.
  void deletePressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill();

  const DriveTable& drives_;
  std::string path_;
};

}  // namespace quorva
