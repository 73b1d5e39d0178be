#include "engine/base/Log.h"

int main(int argc, char** argv) {
  engine::Log::Info("Dorvelin");
  return 0;
}
