// (Named *_test.cpp so the test binary picks it up; it holds no tests.)
// Sanitizer builds: the screenshot test runs llvmpipe, which leaves a few allocations
// behind from code it generated at run time that no suppression can name. Leak checking
// is off for this binary only; ASan's other checks stay on.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
