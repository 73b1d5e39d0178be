// Where the tests find the shipped content, their fixtures, the programs they start and the folder for
// the pictures they save. The paths are set in one small file generated per build folder (TestPaths.cpp
// there), so every other test file compiles the same in every checkout and a compiler cache can share it.
// Included into every test file.
#pragma once

namespace test_paths {
const char* Content();
const char* Fixtures();
const char* GameBinary();
const char* E2eDriver();
const char* BackendBinary();
const char* SaveCrashChild();
// The folder of the running test program, where its pictures go.
const char* ProgramDir();
}  // namespace test_paths

#define DORVELIN_CONTENT_DIR (::test_paths::Content())
#define DORVELIN_FIXTURES_DIR (::test_paths::Fixtures())
#define DORVELIN_BINARY (::test_paths::GameBinary())
#define DORVELIN_E2E_DRIVER (::test_paths::E2eDriver())
#define DORVELIN_BACKEND_EXE (::test_paths::BackendBinary())
#define SAVE_CRASH_CHILD (::test_paths::SaveCrashChild())
#define DORVELIN_UI_OUTPUT_DIR (::test_paths::ProgramDir())
#define DORVELIN_WORLD_OUTPUT_DIR (::test_paths::ProgramDir())
#define DORVELIN_SPRITE_OUTPUT_DIR (::test_paths::ProgramDir())
#define DORVELIN_RUN_OUTPUT_DIR (::test_paths::ProgramDir())
#define DORVELIN_BATTLE_OUTPUT_DIR (::test_paths::ProgramDir())
#define DORVELIN_BOSSROOM_OUTPUT_DIR (::test_paths::ProgramDir())
