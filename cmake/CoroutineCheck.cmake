# Stops configure at once when the C++ compiler miscompiles C++20 coroutines (g++ 12 frees
# the temporaries of a co_await full-expression twice), instead of a build that crashes at
# run time. The probe is built and run once per build folder.
option(FORKFALL_SKIP_COROUTINE_CHECK "Build even with a compiler that fails the coroutine probe" OFF)
if(NOT FORKFALL_SKIP_COROUTINE_CHECK AND NOT CMAKE_CROSSCOMPILING)
  try_run(forkfall_coroutine_run forkfall_coroutine_built
          ${CMAKE_BINARY_DIR}/coroutine_probe ${CMAKE_CURRENT_LIST_DIR}/coroutine_probe.cpp
          CMAKE_FLAGS -DCMAKE_CXX_STANDARD=20 -DCMAKE_CXX_STANDARD_REQUIRED=ON
          COMPILE_OUTPUT_VARIABLE forkfall_coroutine_log)
  if(NOT forkfall_coroutine_built OR NOT forkfall_coroutine_run EQUAL 0)
    # The leading space keeps CMake from wrapping the message: it stays one line.
    message(FATAL_ERROR " ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} miscompiles C++20 coroutines: "
                        "configure with the preset (cmake --preset default) or with clang "
                        "(cmake -B build -DCMAKE_CXX_COMPILER=clang++).")
  endif()
endif()
