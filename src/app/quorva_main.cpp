// Entry point of quorva. The main window is not built yet; the program says what it is.
#include <cstdio>

int main() {
  std::printf(
      "Quorva %s - replaces the label, line and shape controls of a Visual Basic 3 form with\n"
      "generated Basic code that draws the same picture at paint time.\n"
      "This version holds the engine's foundation (form file reader, property values); the\n"
      "main window comes in a later version.\n",
      QUORVA_VERSION);
  return 0;
}
