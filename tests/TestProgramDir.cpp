/*
 * Resolves the folder of the running test program through /proc/self/exe, once per process, and
 * falls back to the current folder when the link cannot be read.
 */
#include <unistd.h>

#include <climits>
#include <string>

#include "tests/TestPaths.h"

namespace test_paths {

const char* ProgramDir() {
  static const std::string dir = [] {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) return std::string(".");
    // readlink writes no terminating zero, so its returned length bounds the string.
    const std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string(".") : exe.substr(0, slash);
  }();
  return dir.c_str();
}

}  // namespace test_paths
