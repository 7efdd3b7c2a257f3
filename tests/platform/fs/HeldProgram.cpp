// Holds its own executable, prints its module file name (UTF-8) and runs until its standard
// input closes.
#include <unistd.h>

#include <cstdio>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"

int main() {
  lorvane::fs::HoldRunningProgram();
  std::printf("%s\n", lorvane::text::GbkToUtf8(lorvane::fs::ModuleFileName()).c_str());
  std::fflush(stdout);
  char byte = 0;
  while (::read(0, &byte, 1) > 0) {
  }
  return 0;
}
