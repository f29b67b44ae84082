// Entry point of quorva-convert, the batch front end.
#include <iostream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "platform/interrupt_handling.h"

int main(int argc, char** argv) {
  // Interrupted, a run removes what it had not finished; a closed pipe ends nothing.
  quorva::UnfinishedFiles& unfinished = quorva::ProcessUnfinishedFiles();
  quorva::InstallInterruptHandling(unfinished);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quorva::RunBatch(args, std::cout, std::cerr, &unfinished);
}
