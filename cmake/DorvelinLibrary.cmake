# dorvelin_library(NAME [DEPS targets...])
# One static library per folder: every .cpp below the calling folder, headers included
# from the project root ("engine/scene/GameObject.h", "src/core/Updater.h").
function(dorvelin_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# dorvelin_test(NAME SOURCES... LIBS targets...)
# One GoogleTest program; its cases are listed to ctest at test time so that ctest -j runs them in parallel.
# The test paths (tests/TestPaths.h) in every file of a target, their values from the build folder's
# generated TestPaths.cpp.
function(dorvelin_uses_test_paths name)
  target_link_libraries(${name} PRIVATE dorvelin_test_paths)
  target_compile_options(${name} PRIVATE "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/TestPaths.h")
endfunction()

function(dorvelin_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  # Every program fails the test in which a class registry refuses a second class under a taken name.
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS} ${PROJECT_SOURCE_DIR}/tests/RefusedRegistrations.cpp)
  # The tests of a layer's folder (tests/battle/...) link nothing above that layer, like the layer itself,
  # but for the folders cmake/Layers.cmake lets reach higher.
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" folder "${rel}")
  dorvelin_layer_rank("${folder}" rank)
  list(FILTER DORVELIN_TESTS_REACHING_UP INCLUDE REGEX "^${folder}:")
  if(rank GREATER_EQUAL 0 AND NOT DORVELIN_TESTS_REACHING_UP)
    foreach(lib ${ARG_LIBS})
      dorvelin_layer_rank(${lib} libRank)
      if(libRank GREATER rank)
        message(FATAL_ERROR "${name} in tests/${folder} links ${lib}, which is above its layer (see cmake/Layers.cmake)")
      endif()
    endforeach()
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} engine_base GTest::gtest GTest::gtest_main GTest::gmock)
  dorvelin_uses_test_paths(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    # A data folder inside the build, so that tests which use the default one (the drawn-atlas cache) never
    # write into the home folder.
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data")
endfunction()

# Adds every folder below the calling one (two levels deep) that has a CMakeLists.txt, so that a
# new subsystem folder joins the build by existing.
function(dorvelin_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt ${CMAKE_CURRENT_SOURCE_DIR}/*/*/CMakeLists.txt)
  list(SORT children)
  foreach(child ${children})
    get_filename_component(dir ${child} DIRECTORY)
    # a folder whose parent already has a CMakeLists.txt is that parent's business
    get_filename_component(parent ${dir} DIRECTORY)
    if(NOT parent STREQUAL CMAKE_CURRENT_SOURCE_DIR AND EXISTS ${parent}/CMakeLists.txt)
      continue()
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()
