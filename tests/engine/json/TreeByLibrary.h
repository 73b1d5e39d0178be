// The library's reading of a JSON text, the reference JsonTree is held to; declared here without the
// library so that the tree's tests do not parse the library's header.
#pragma once
#include <gtest/gtest.h>

#include <string>

// Whether JsonTree reads the text as the library's parser does, kind for kind and key for key (both
// refusing it when it is not JSON); a failure says where the two part.
::testing::AssertionResult ReadsAsTheLibrary(const std::string& text);
