# Before project(): with no compiler chosen (no -DCMAKE_CXX_COMPILER, no CXX in the
# environment), take clang when it is installed, as the presets do; Debian's default g++ 12
# miscompiles C++20 coroutines (CoroutineCheck.cmake stops a build that picks it).
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(FORKFALL_CLANGXX NAMES clang++ clang++-14)
  find_program(FORKFALL_CLANG NAMES clang clang-14)
  if(FORKFALL_CLANGXX AND FORKFALL_CLANG)
    message(STATUS "No compiler chosen: using ${FORKFALL_CLANGXX}")
    set(CMAKE_CXX_COMPILER ${FORKFALL_CLANGXX})
    if(NOT DEFINED CMAKE_C_COMPILER AND NOT DEFINED ENV{CC})
      set(CMAKE_C_COMPILER ${FORKFALL_CLANG})
    endif()
  endif()
endif()
