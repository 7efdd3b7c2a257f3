/*
 * Runs the sqlcipher client on a file, sending the key and then the statements through standard
 * input.
 */
#include "tests/support/SqlcipherCli.h"

namespace lorvane::test {

ProgramResult SqlcipherCli(const std::filesystem::path& file, const std::string& password,
                           const std::string& sql) {
  std::string quoted;
  // Doubles single quotes to keep the password inside its SQL literal: a'b becomes a''b.
  for (char c : password) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return RunProgram("/usr/bin/sqlcipher", {"-batch", "-bail", file.string()}, {},
                    "PRAGMA key = '" + quoted + "';\n" + sql + "\n");
}

}  // namespace lorvane::test
