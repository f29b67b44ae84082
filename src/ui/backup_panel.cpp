#include "ui/backup_panel.h"

#include <QPainter>

namespace quorva {

namespace {

constexpr FontSpec kPlainFont = {"MS Sans Serif", 8.25f, false};

constexpr ControlSpec kLayout[] = {
    {ControlKind::Label,
     "Label2",
     {150, 30, 3345, 255},
     "Make backup copy of project?",
     std::nullopt,
     kCentred | kTransparent},
    {ControlKind::Label,
     "Label1",
     {150, 330, 1785, 420},
     "Make new subdirectory and copy project into it",
     kPlainFont,
     kCentred | kTransparent},
    {ControlKind::CommandButton, "cmdMakeProj", {2340, 390, 1200, 300}, "Yes"},
    {ControlKind::CommandButton, "cmdClose", {2340, 840, 600, 300}, "No"},
    {ControlKind::CommandButton, "cmdHelp2", {2940, 840, 600, 300}, "Help"},
};

// The arrow from the text to Yes (Line1 to Line3), in twips.
constexpr int kArrow[3][4] = {
    {1965, 540, 2280, 540}, {2190, 480, 2280, 540}, {2190, 600, 2280, 540}};

}  // namespace

BackupPanel::BackupPanel(QWidget* parent, float twipsPerPixel)
    : QWidget(parent), twipsPerPixel_(twipsPerPixel) {
  setObjectName(QStringLiteral("Picture2"));
  setFont(FontOf(DefaultWindowFont()));
  setGeometry(TwipsToPixels(TwipsRect{3870, 660, 3735, 1215}, twipsPerPixel));
  controls_ = BuildControls(*this, kLayout, twipsPerPixel);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackupPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Shape1: a rounded rectangle with a teal border around the panel.
  painter.setPen(QPen(QColor(0x00, 0x80, 0x80), 1));
  painter.setBrush(Qt::NoBrush);
  const qreal radius = TwipsToPixels(150, twipsPerPixel_);
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  for (const auto& line : kArrow) {
    painter.drawLine(TwipsToPixels(line[0], twipsPerPixel_), TwipsToPixels(line[1], twipsPerPixel_),
                     TwipsToPixels(line[2], twipsPerPixel_),
                     TwipsToPixels(line[3], twipsPerPixel_));
  }
}

}  // namespace quorva
