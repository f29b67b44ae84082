#include "ui/twips_layout.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "qtplatform/qt_windows1252.h"

namespace quorva {

namespace {

// The caption bar of a dialog and its one-pixel border, in twips at 15 twips per pixel.
constexpr int kCaptionTwips = 300;
constexpr int kBorderTwips = 15;

QWidget* MakeControl(QWidget& parent, const ControlSpec& spec) {
  const QString caption = FromWindows1252(spec.caption);
  switch (spec.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(caption, &parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment((spec.style & kCentred) ? Qt::AlignHCenter | Qt::AlignTop
                                                  : Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(!(spec.style & kAutoSize));
      if (!(spec.style & kTransparent))
        label->setAutoFillBackground(true);
      return label;
    }
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(caption, &parent);
      // The windows press the focused button on Enter themselves (PressFocusedButton), so
      // that the default button stays the one the layout names.
      button->setAutoDefault(false);
      button->setDefault(spec.style & kDefaultButton);
      return button;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(&parent);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setUniformItemSizes(true);
      return list;
    }
    case ControlKind::CheckBox:
      return new QCheckBox(caption, &parent);
    case ControlKind::OptionButton:
      return new QRadioButton(caption, &parent);
    case ControlKind::TextBox:
      return new QLineEdit(caption, &parent);
    case ControlKind::Frame:
      return new QGroupBox(caption, &parent);
    case ControlKind::PictureBox:
      return new QWidget(&parent);
    case ControlKind::VScrollBar:
      return new QScrollBar(Qt::Vertical, &parent);
    case ControlKind::HScrollBar:
      return new QScrollBar(Qt::Horizontal, &parent);
  }
  return new QWidget(&parent);
}

}  // namespace

int TwipsToPixels(int twips, float twipsPerPixel) {
  return static_cast<int>(std::lround(static_cast<float>(twips) / twipsPerPixel));
}

QRect TwipsToPixels(const TwipsRect& rect, float twipsPerPixel) {
  return {TwipsToPixels(rect.left, twipsPerPixel), TwipsToPixels(rect.top, twipsPerPixel),
          TwipsToPixels(rect.width, twipsPerPixel), TwipsToPixels(rect.height, twipsPerPixel)};
}

QFont FontOf(const FontSpec& spec) {
  QFont font(FromWindows1252(spec.name));
  font.setPointSizeF(spec.size > 1.0f ? spec.size : 1.0f);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  return font;
}

FontSpec DefaultWindowFont() {
  return {"MS Sans Serif", 8.25f, true};
}

void InstallFontSubstitutes() {
  // The condensed face comes closest to the narrow Windows screen fonts the layouts were made for.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("DejaVu Sans Condensed"),
                              QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  QFont::insertSubstitutions(QStringLiteral("Small Fonts"),
                             {QStringLiteral("DejaVu Sans Condensed"),
                              QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  QFont::insertSubstitutions(QStringLiteral("MS Serif"),
                             {QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")});
}

Controls BuildControls(QWidget& parent, std::span<const ControlSpec> table, float twipsPerPixel) {
  Controls controls;
  for (const ControlSpec& spec : table) {
    QWidget* widget = MakeControl(parent, spec);
    widget->setObjectName(QString::fromLatin1(spec.name.data(), spec.name.size()));
    if (spec.font)
      widget->setFont(FontOf(*spec.font));
    QRect rect = TwipsToPixels(spec.rect, twipsPerPixel);
    if (spec.kind == ControlKind::Label && (spec.style & kAutoSize)) {
      widget->adjustSize();
      rect.setSize(widget->size());
    }
    const bool boxed = spec.kind == ControlKind::ListBox || spec.kind == ControlKind::TextBox;
    if (boxed && parent.height() > 0 && rect.bottom() > parent.height() - 3)
      rect.setBottom(parent.height() - 3);
    if (boxed && (spec.style & kWhiteBackground)) {
      QPalette palette = widget->palette();
      palette.setColor(QPalette::Base, Qt::white);
      widget->setPalette(palette);
    }
    widget->setGeometry(rect);
    if (spec.kind == ControlKind::Label && (spec.style & kOneLine))
      FitCaption(*static_cast<QLabel*>(widget));
    controls.Add(spec.name, widget);
  }
  return controls;
}

void SetTabOrder(const Controls& controls, std::initializer_list<std::string_view> names) {
  QWidget* previous = nullptr;
  for (const std::string_view name : names) {
    QWidget* widget = controls.Get(name);
    if (previous != nullptr && widget != nullptr)
      QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void PlaceFixedDialog(QWidget& dialog, const TwipsRect& outer, float twipsPerPixel) {
  const QSize inner(TwipsToPixels(outer.width - 2 * kBorderTwips, twipsPerPixel),
                    TwipsToPixels(outer.height - kCaptionTwips - kBorderTwips, twipsPerPixel));
  dialog.setFixedSize(inner);
  dialog.move(TwipsToPixels(outer.left, twipsPerPixel), TwipsToPixels(outer.top, twipsPerPixel));
}

void FitCaption(QLabel& label) {
  QFont font = label.font();
  font.setLetterSpacing(QFont::PercentageSpacing, 100);
  label.setWordWrap(false);
  const int wanted = QFontMetrics(font).horizontalAdvance(label.text());
  const int room = label.width() - 2;
  if (wanted > room && wanted > 0) {
    const double percent = std::max(80.0, std::floor(100.0 * room / wanted));
    font.setLetterSpacing(QFont::PercentageSpacing, percent);
  }
  label.setFont(font);
}

void FixInnerSize(QWidget& window, int widthTwips, int heightTwips, float twipsPerPixel) {
  window.setFixedSize(TwipsToPixels(widthTwips, twipsPerPixel),
                      TwipsToPixels(heightTwips, twipsPerPixel));
}

}  // namespace quorva
