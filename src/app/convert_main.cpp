// Entry point of quorva-convert, the batch front end.
#include <iostream>
#include <string>
#include <vector>

#include "batch/batch_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quorva::RunBatch(args, std::cout, std::cerr);
}
