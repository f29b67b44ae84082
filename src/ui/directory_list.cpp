#include "ui/directory_list.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "qtplatform/native_path.h"

namespace quorva {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 8;

std::string WithSlash(std::string directory) {
  if (directory.empty() || directory.back() != '/')
    directory += '/';
  return directory;
}

// The directory itself with every link followed, ending with "/"; as given when it does not
// exist.
std::string Canonical(const std::string& directory) {
  const QString canonical = QFileInfo(FromNativePath(directory)).canonicalFilePath();
  return canonical.isEmpty() ? WithSlash(directory) : WithSlash(NativePath(canonical));
}

// The drive whose directory holds the path (the longest one), as its root and its letter; the
// file system's root, named by Z: as Wine names it, when none does.
std::pair<std::string, char> DriveOf(const std::string& path, const DriveTable& drives) {
  std::string root = "/";
  char letter = 'z';
  for (const auto& [driveLetter, directory] : drives.Entries()) {
    const std::string drive = Canonical(directory);
    if (drive.size() > root.size() && path.compare(0, drive.size(), drive) == 0) {
      root = drive;
      letter = static_cast<char>(driveLetter - 'A' + 'a');
    }
  }
  return {root, letter};
}

// Draws each entry one indent step further in per level.
class IndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem indented = option;
    indented.rect.setLeft(option.rect.left() + index.data(kLevelRole).toInt() * kIndentPixels);
    QStyledItemDelegate::paint(painter, indented, index);
  }
};

}  // namespace

DirectoryList::DirectoryList(const DriveTable& drives, QWidget* parent)
    : QListWidget(parent), drives_(drives) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setItemDelegate(new IndentDelegate(this));
  connect(this, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { SetPath(NativePath(item->data(kPathRole).toString())); });
}

void DirectoryList::SetPath(const std::string& directory) {
  const std::string path = Canonical(directory);
  const bool changed = path != path_;
  path_ = path;
  Fill();
  if (changed)
    emit pathChanged();
}

std::string DirectoryList::Highlighted() const {
  const QListWidgetItem* item = currentItem();
  return item != nullptr ? NativePath(item->data(kPathRole).toString()) : path_;
}

std::string DirectoryList::ShownPath(const std::string& directory) const {
  const std::string path = Canonical(directory);
  const auto [root, letter] = DriveOf(path, drives_);
  std::string shown = std::string(1, letter) + ":\\" + path.substr(root.size());
  if (shown.size() > 3 && shown.back() == '/')
    shown.pop_back();
  std::replace(shown.begin(), shown.end(), '/', '\\');
  return shown;
}

void DirectoryList::Refresh() {
  std::string path = path_;
  while (path.size() > 1 && !QFileInfo(FromNativePath(path)).isDir()) {
    path.pop_back();
    path.erase(path.rfind('/') + 1);
  }
  SetPath(path);
}

void DirectoryList::Fill() {
  const QSignalBlocker quiet(this);
  clear();
  const auto [root, letter] = DriveOf(path_, drives_);
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  const auto add = [this](const QIcon& icon, const QString& text, const std::string& path,
                          int level) {
    auto* item = new QListWidgetItem(icon, text, this);
    item->setData(kPathRole, FromNativePath(path));
    item->setData(kLevelRole, level);
    return item;
  };

  // The way down from the root to the open directory.
  add(open, QString(QChar(letter)) + QStringLiteral(":\\"), root, 0);
  int level = 0;
  std::string at = root;
  QListWidgetItem* openItem = item(0);
  for (std::size_t start = root.size(); start < path_.size();) {
    const std::size_t end = path_.find('/', start);
    const std::string name = path_.substr(start, end - start);
    at += name + "/";
    openItem = add(open, FromNativePath(name), at, ++level);
    start = end + 1;
  }
  // The directories it holds.
  const QStringList children =
      QDir(FromNativePath(path_))
          .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& child : children)
    add(closed, child, path_ + NativePath(child) + "/", level + 1);
  setCurrentItem(openItem);
}

void DirectoryList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete) {
    emit deletePressed();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter opens the highlighted directory, as a click does; it does not press OK.
    if (currentItem() != nullptr && Highlighted() != path_) {
      SetPath(Highlighted());
      return;
    }
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace quorva
