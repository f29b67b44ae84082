// Entry point of quorva-convert, the batch front end.
#include <malloc.h>

#include <iostream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "platform/interrupt_handling.h"

int main(int argc, char** argv) {
  // Interrupted, a run removes what it had not finished; a closed pipe ends nothing.
  quorva::UnfinishedFiles& unfinished = quorva::ProcessUnfinishedFiles();
  quorva::InstallInterruptHandling(unfinished);
  // A run reads and writes the form several times over, a buffer of its size each time: kept
  // in the heap and reused, such buffers are not mapped and faulted in afresh for every pass.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quorva::RunBatch(args, std::cout, std::cerr, &unfinished);
}
