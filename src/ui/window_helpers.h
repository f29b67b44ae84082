// The helpers every window of the program shares: centring, sunken frames, placing the mouse
// pointer on a control, and the help keywords that F1 opens.
#pragma once

#include <QPoint>
#include <string>
#include <string_view>

class QEvent;
class QObject;
class QPainter;
class QWidget;

namespace quorva {

// The caption allowances of PointMouseAt, in twips: caption and menu bar of the main window,
// the caption of a dialog.
inline constexpr int kMainWindowCaptionAllowance = 600;
inline constexpr int kDialogCaptionAllowance = 300;

// Centres the window on its screen.
void CenterWindow(QWidget& window);

// Draws a one-pixel sunken border just outside the control, with painter on the widget that
// holds it: dark grey along the top and left, white along the right and bottom.
void DrawSunkenFrame(QPainter& painter, const QWidget& control);

// The screen point, in pixels, that PointMouseAt moves the pointer to: the control's centre
// (its position inside the window's inner area, in twips) plus the window's position plus 60
// twips across and the caption allowance down, divided by the twips per pixel.
QPoint MousePointFor(const QWidget& control, const QWidget& window, int captionAllowance,
                     float twipsPerPixel);

// Moves the mouse pointer onto the control.
void PointMouseAt(const QWidget& control, const QWidget& window, int captionAllowance,
                  float twipsPerPixel);

// Enter (Return or the keypad's Enter) pressed on an enabled command button clicks that button,
// as in Windows: true when the event was such a key and the button was clicked. Elsewhere Enter
// is left to the window, whose default button it presses.
bool PressFocusedButton(QObject* watched, QEvent* event);

// The help keyword a control carries (its tag), in Windows-1252.
void SetHelpTag(QWidget& control, std::string_view keyword);
std::string HelpTag(const QWidget& control);

// The keyword F1 opens over the focused control: its tag, trimmed; "Contents" when the tag is
// empty or nothing has the focus.
std::string HelpKeywordFor(const QWidget* focused);

}  // namespace quorva
