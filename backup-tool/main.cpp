// Vostal: backs the back-end database file up into a stamped folder and restores it.
#include "backup-tool/VostalApp.h"

int main(int argc, char** argv) {
  lorvane::vostal::VostalApp app;
  return app.Run(argc, argv);
}
