// Configure-time probe: does this compiler build correct C++20 coroutines? g++ 12 frees the
// temporaries of a full-expression that holds co_await together with an aggregate twice.
#include <coroutine>
#include <cstdlib>
#include <string>

struct Task {
    struct promise_type {
        Task get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::abort(); }
    };
};

static int g_live = 0;
struct Counted {
    Counted() { ++g_live; }
    Counted(const Counted&) { ++g_live; }
    ~Counted() { --g_live; }
};

struct Awaiter {  // an aggregate with a member that has a destructor
    Counted counted;
    std::string text;
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    std::size_t await_resume() const noexcept { return text.size(); }
};

static std::size_t g_result = 0;
Task Run() {
    g_result = co_await Awaiter{Counted{}, std::string("a text long enough to live on the heap")};
}

int main() {
    Run();
    return g_live == 0 && g_result == 38 ? 0 : 1;
}
